#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"

namespace vyx {

class TerminalWriter;

// A dump file to import: its name in the folder ("nazwa") and its page number ("numer").
struct PlikStronyTerminala {
    QString nazwa;
    int numer = 0;
};

// Imports terminal pages from their dump files ("data/<controller>_<page>.txt") in the
// order listed: the first line of each file gives the page, parsed as a page read from
// the terminal with the row's page number as both log positions, and committed on its
// own through the process store, so importing pages already stored adds nothing. A file
// whose first line is not exactly one page (PageFileLine.h), or whose page fails, is
// passed over and added to `pominiete` as "<file>: <why>". `postep` is called once per
// page parsed, `zdarzenia` after each file (the window's events).
// rekord.WynikOdczytu: 0, or the first page's failure (the import goes on).
// Returns the pages committed.
int ImportujStronyTerminala(TerminalFamily rodzina, const QString& typUrzadzenia, TRekordOdczytu& rekord,
                            const std::function<void()>& postep, const QList<PlikStronyTerminala>& pliki,
                            const QString& folder, TerminalWriter& magazyn, const std::function<void()>& zdarzenia = {},
                            QStringList* pominiete = nullptr);

int ImportujStronyKEV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete = nullptr);
int ImportujStronyRAV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete = nullptr);
int ImportujStronyFYN120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete = nullptr);

}  // namespace vyx
