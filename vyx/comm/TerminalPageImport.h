#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "vyx/comm/TRekordOdczytu.h"
#include "vyx/comm/TerminalLogPage.h"

class MagazynStronTerminala;

// A dump file to import: its name in the folder ("nazwa") and its page number ("numer").
struct PlikStronyTerminala {
    QString nazwa;
    int numer = 0;
};

// Imports terminal pages from their dump files ("data/<controller>_<page>.txt") in the
// order listed: the first line of each file gives the page, parsed as a page read from
// the terminal with the row's page number as both log positions, and committed on its
// own through the process store, so importing pages already stored adds nothing. A file
// whose first line holds less than a whole page (790 characters or fewer) is passed
// over. `postep` is called once per page, `zdarzenia` after it (the window's events).
// rekord.WynikOdczytu: 0, or the first page's failure (the import goes on).
void ImportujStronyTerminala(TerminalFamily rodzina, const QString& typUrzadzenia, TRekordOdczytu& rekord,
                             const std::function<void()>& postep, const QList<PlikStronyTerminala>& pliki,
                             const QString& folder, MagazynStronTerminala& magazyn,
                             const std::function<void()>& zdarzenia = {});

void ImportujStronyKEV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn);
void ImportujStronyRAV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn);
void ImportujStronyFYN120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn);
