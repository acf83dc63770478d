/*
 * Reads the next record of the controller's ring and stores it with the new read position.
 * RunDevice opens the process store, supplies the bus read, hex dump, progress and debug output as
 * callbacks, and lets czytajRekordTKR do the work from the position in the read record. The
 * outcome stays in przebieg_ for the caller and is reduced to one result code.
 */
#include "vyx/comm/workers/TThreadVYXReadlogTKR023.h"

#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/TDataModule1.h"

using namespace vyx::tkrlog;

void TThreadVYXReadlogTKR023::RunDevice(int& Wynik)
{
    przebieg_ = {};
    UchwytBazy baza;
    try {
        baza = otworzBaze();
    } catch (...) {
        Wynik = kWynikBrakBazy;  // no store: nothing is read
        return;
    }
    try {
        const Polaczenie& k = polaczenie();
        const qint32 id = rekord_.IdSterownika;
        const TParamTrans p = UstawParametryTransmisji(k.NumerCom, k.Predkosc);

        TkrReadIo io;
        io.czytajStrone
            = [&](int strona, QByteArray& bajty) { return CzytajStroneTKR023(port_, bajty, strona, k.AdresRS, p); };
        io.zapiszZrzut = [id](const QByteArray& bajty) {
            vyx::DopiszHexDoPliku(bajty, QString::number(id) + QStringLiteral(".txt"));
        };
        io.postep = [this](int licznik, int faza) { zglosPostepBezPrzyrostu(licznik, faza); };
        io.debug = [this](const QString& linia) { zapiszDebug(linia); };

        MagazynRejestracjiTKR magazyn(baza->modul());
        przebieg_ = czytajRekordTKR(rekord_.WskaznikOdczytu, magazyn, id, io, licznik_);
        // A read code goes out as it is; a record that was read but not stored gives
        // kWynikBrakBazy, which also makes the run drop the store below.
        if (przebieg_.wynikOdczytu != 0)
            Wynik = przebieg_.wynikOdczytu;
        else if (!przebieg_.zapisana)
            Wynik = kWynikBrakBazy;
        else
            Wynik = 0;
        if (!przebieg_.blad.isEmpty())
            zapiszDebug(QStringLiteral(" : TKR 023 record not stored: ") + przebieg_.blad + QLatin1Char(' '));
    } catch (...) {
        Wynik = kWynikBrakBazy;
    }
    if (Wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
}
