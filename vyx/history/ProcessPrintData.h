#pragma once

#include <array>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "vyx/core/history/ProcessList.h"

namespace vyx {

// What the table and chart printouts read of the current process and the settings, taken
// at once so the reports are built without the database.
struct DaneWydrukuProcesu {
    QString typ;  // DEVICETYPE
    QString idProces, sterownik, start, koniec, program, produkt, operatorStr;
    QString formatTemperatury;
    std::array<QString, 13> kanaly;                // channel names 1..13
    std::array<QString, 13> jednostki;             // channel units 1..13
    QString kanalWykres;                           // MY_STRINGS KANAL_WYKRES
    std::array<QString, 8> nazwyId;                // MY_STRINGS KEV120_ID1_NAME..
    std::array<std::array<QString, 8>, 8> czesci;  // [n-1][k-1]: part k of identifier n
    QList<WierszIdentyfikatora> identyfikatory;    // RxMemoryData1
    QByteArray naglowek, stopka, stopkaWykresu;    // MY_BLOB HEADER, FOOTER, FOOTER_CHART
    QByteArray uwagi;                              // the process remarks
    QString tytulProgramu, wersja;
    QDate dzis;
};

// Reads the current row of the list, its controller's channel names, the settings rows and
// the stored texts. An empty list gives empty process fields. What the database gives (all
// but the list's row) is read on `watek` while the window waits; false when that wait was
// cancelled. Database errors reach the caller.
bool zbierzDaneWydruku(ProcessList& lista, DaneWydrukuProcesu& d, DatabaseWorker& watek);
// What the printouts read from the database alone, on a (worker's) module:
// the settings rows, the stored texts, the controller's channels (`idLogger` above 0) and the
// remarks of process `idProces` (above 0).
void czytajDaneWydruku(Tdm1& dm, int idLogger, int idProces, DaneWydrukuProcesu& d);

// The footer line of the printouts: "<title> ver. <version>   Дата:  <date>".
QString tekstStopki(const QString& tytulProgramu, const QString& wersja, const QDate& dzis);

}  // namespace vyx
