/*
 * Reads a controller's whole stored log, stores it and has it deleted on the device, in one run of
 * the reader thread. RunDevice opens the process store, wraps the bus commands, the hex dump and
 * the debug log in the callbacks of a PrekReadIo, and leaves the sequence of steps to
 * czytajRejestracjePrek. The outcome comes back in przebieg_ and is then reduced to the single
 * code in Wynik.
 */
#include "vyx/comm/workers/TThreadVYXReadlogPREK50.h"

#include "common/bus/Frame.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/TDataModule1.h"

using namespace vyx::preklog;

void TThreadVYXReadlogPREK50::RunDevice(int& Wynik)
{
    // Cleared before the store is opened, so a run that ends early does not show the outcome of an
    // earlier one.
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

        PrekReadIo io;
        io.czytajRozmiar = [&](quint32& rozmiar) {
            std::uint32_t r = 0;
            const int wynik = CzytajRozmiarRejestracjiPREK50(port_, r, k.AdresRS, p);
            rozmiar = r;
            return wynik;
        };
        io.czytajBlok
            = [&](int blok, QByteArray& odpowiedz) { return CzytajStronePREK50(port_, odpowiedz, blok, k.AdresRS, p); };
        io.zapiszZrzut = [id](const QByteArray& bajty) {
            vyx::DopiszHexDoPliku(bajty, QStringLiteral("PREK_") + QString::number(id) + QStringLiteral(".txt"));
        };
        io.usunRejestracje = [&] { return UsunRejestracjePREK50(port_, k.AdresRS, p); };
        io.debug = [this](const QString& linia) { zapiszDebug(linia); };

        MagazynRejestracjiPrek magazyn(baza->modul());
        przebieg_ = czytajRejestracjePrek(magazyn, id, io);
        // The first step that failed gives the code, so the tests keep the order of the run:
        // wynikUsuniecia counts only when the log was read and stored.
        if (przebieg_.wynikRozmiaru != 0)
            Wynik = przebieg_.wynikRozmiaru;
        else if (przebieg_.wynikOdczytu != 0)
            Wynik = przebieg_.wynikOdczytu;
        else if (przebieg_.zlaDlugosc)
            Wynik = bus::ResultWrongLength;
        else if (!przebieg_.zapisana)
            Wynik = kWynikBrakBazy;
        else
            Wynik = przebieg_.wynikUsuniecia;
        if (!przebieg_.blad.isEmpty())
            zapiszDebug(QStringLiteral(" : Prek-50 log not stored: ") + przebieg_.blad + QLatin1Char(' '));
    } catch (...) {
        Wynik = kWynikBrakBazy;
    }
    if (Wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
}
