/*
 * Reads a log page for the controller of rekord_ and turns the outcome into one result code.
 * RunDevice opens the store, loads the controller's settings and gives czytajNastepnaStroneHLS
 * callbacks for reading, confirming, dumping and progress. What the run did stays in przebieg_.
 */
#include "vyx/comm/workers/TThreadVYXReadlogHLS2000.h"

#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/comm/logs/MagazynStronyHLS.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"

using namespace vyx::hlslog;

HlsParseOptions opcjeStronyHLS(const vyx::TSterownikUstawienia& u, const QString& typ)
{
    HlsParseOptions o;
    // The type from the settings wins; typ fills in when that is empty.
    o.deviceType = u.DEVICETYPE.isEmpty() ? typ : u.DEVICETYPE;
    o.eraseBuffer = u.ERASEBUFFER;
    o.splitIdentifier = u.PODZIEL_ID_WYROBU;
    // Bounded by both arrays: surplus lengths are ignored and unfilled places keep their default.
    for (size_t i = 0; i < o.splitLengths.size() && i < u.DLUGOSC_PODZIAL.size(); ++i)
        o.splitLengths[i] = u.DLUGOSC_PODZIAL[i];
    return o;
}

void TThreadVYXReadlogHLS2000::RunDevice(int& Wynik)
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
        vyx::TSterownikUstawienia u;
        vyx::CzytajUstawieniaSterownika(baza->modul(), id, u);
        const HlsParseOptions opcje = opcjeStronyHLS(u, k.TypUrzadzenia);
        const TParamTrans p = UstawParametryTransmisji(k.NumerCom, k.Predkosc);

        HlsReadIo io;
        io.czytajStrone = [&](int strona, QByteArray& bajty) {
            return CzytajStroneRejestracji(port_, bajty, strona, k.AdresRS, p);
        };
        io.potwierdzStrone = [&](int strona) { return ZapiszStroneOdczytu(port_, strona, k.AdresRS, p); };
        // The dump is named after the controller: id 7 goes to "7.txt".
        io.zapiszZrzut = [id](const QByteArray& bajty) {
            vyx::DopiszHexDoPliku(bajty, QString::number(id) + QStringLiteral(".txt"));
        };
        io.postep = [this](int licznik, int faza) { zglosPostepBezPrzyrostu(licznik, faza); };

        MagazynStronyHLS& magazyn = baza->stronyHLS();
        przebieg_ = czytajNastepnaStroneHLS(rekord_.WskaznikOdczytu, magazyn, id, opcje, io, licznik_);
        // The first failure wins: a read code is reported as it is, a page read but not stored
        // gives kWynikBrakBazy, and the confirmation's code counts once the page is stored.
        if (przebieg_.wynikOdczytu != 0)
            Wynik = przebieg_.wynikOdczytu;
        else if (!przebieg_.zapisana)
            Wynik = kWynikBrakBazy;
        else
            Wynik = przebieg_.wynikPotwierdzenia;
        if (!przebieg_.blad.isEmpty())
            zapiszDebug(QStringLiteral(" : page not stored: ") + przebieg_.blad + QLatin1Char(' '));
    } catch (...) {
        Wynik = kWynikBrakBazy;
    }
    // Covers the handler above too, and runs while baza still holds the store.
    if (Wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
}
