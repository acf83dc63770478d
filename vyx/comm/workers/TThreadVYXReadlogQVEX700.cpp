/*
 * Reads one page of the controller's record ring and stores its rows, over the serial bus or a LAN
 * adapter. RunDevice opens the process store, loads the controller's settings from it and hands
 * them to czytajStroneQvex700 with the callbacks for reading, dumping, progress and debug output.
 * The outcome is kept in przebieg_ and turned into the thread's result code.
 */
#include "vyx/comm/workers/TThreadVYXReadlogQVEX700.h"

#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"

using namespace vyx::qvexlog;

void TThreadVYXReadlogQVEX700::RunDevice(int& Wynik)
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
        vyx::TSterownikUstawienia u;
        vyx::CzytajUstawieniaSterownika(baza->modul(), id, u);
        // The id is taken from the read record, whatever the settings look-up left in this field.
        u.ID_LOGGER = id;

        Qvex700ReadIo io;
        io.czytajStrone = [&](int adres, QByteArray& strona, int& pierwszy) {
            // The route is chosen inside the callback, so czytajStroneQvex700 runs the same way
            // for both; the 1 passed to TFormLan is its single try.
            if (u.LAN_ACTIVE == 1)
                return TFormLan::instance().CzytajStrone(u, 1, adres, strona, pierwszy);
            return CzytajStroneQVEX700(port_, strona, adres, pierwszy, k.AdresRS, p);
        };
        io.zapiszZrzut = [id](const QByteArray& bajty) {
            vyx::DopiszHexDoPliku(bajty, QString::number(id) + QStringLiteral(".txt"));
        };
        io.postep = [this](int licznik, int faza) { zglosPostepBezPrzyrostu(licznik, faza); };
        io.debug = [this](const QString& linia) { zapiszDebug(linia); };

        MagazynStronyQvex700& magazyn = baza->stronyQvex700();
        przebieg_ = czytajStroneQvex700(u, rekord_.WskaznikZapisu, magazyn, io, licznik_);
        if (przebieg_.wynikOdczytu != 0)
            Wynik = przebieg_.wynikOdczytu;
        else if (!przebieg_.zapisana)
            Wynik = kWynikBrakBazy;
        else
            Wynik = 0;
        if (!przebieg_.blad.isEmpty())
            zapiszDebug(QStringLiteral(" : Qvex 700 page not stored: ") + przebieg_.blad + QLatin1Char(' '));
    } catch (...) {
        Wynik = kWynikBrakBazy;
    }
    // baza is set here: a failed opening has already returned above.
    if (Wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
}
