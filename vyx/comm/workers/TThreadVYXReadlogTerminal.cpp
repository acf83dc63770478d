/*
 * Reads and stores the unread log pages of an identification terminal. The constructor fixes the
 * page layout through rodzina_; RunDevice opens the process store and passes the layout, the bus
 * and the read record to CzytajStronyTerminala, which leaves its result in that record.
 */
#include "vyx/comm/workers/TThreadVYXReadlogTerminal.h"

#include "vyx/comm/logs/MagazynStronTerminala.h"
#include "vyx/comm/logs/TerminalPageRead.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/TDataModule1.h"

TThreadVYXReadlogTerminal::TThreadVYXReadlogTerminal(TerminalFamily rodzina, const Polaczenie& polaczenie,
                                                     TFkomunikacja& port, const TRekordOdczytu& dane,
                                                     db::ConnectionParams parametryBazy)
    : TThreadVYXReadlog(polaczenie, port, dane, std::move(parametryBazy))
    , rodzina_(rodzina)
{
}

void TThreadVYXReadlogTerminal::RunDevice(int& Wynik)
{
    const qint32 id = rekord_.IdSterownika;
    UchwytBazy baza;
    try {
        baza = otworzBaze();
        MagazynStronTerminala magazyn(baza->modul());
        const Polaczenie& k = polaczenie();
        CzytajStronyTerminala(rodzina_, port_, k.NumerCom, k.AdresRS, k.Predkosc, vyx::kTypeKev120, rekord_, true,
                              magazyn, [this](int licznik, int faza) { zglosPostepBezPrzyrostu(licznik, faza); });
        Wynik = rekord_.WynikOdczytu;
    } catch (...) {
        Wynik = kWynikBrakBazy;
    }
    // Opening the store shares the try block with the read, so baza may still be empty here.
    if (baza && Wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
    // The read works on rekord_ itself, so the final code and the controller id saved at the start
    // are written back for the receiver of the record.
    rekord_.WynikOdczytu = Wynik;
    rekord_.IdSterownika = id;
}
