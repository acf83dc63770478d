#include "vyx/comm/workers/TThreadVYXReadlog.h"

#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/TksRegisterImageRead.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/TDataModule1.h"

TThreadVYXReadlog::TThreadVYXReadlog(const Polaczenie& polaczenie, TFkomunikacja& port, const TRekordOdczytu& dane,
                                     db::ConnectionParams parametryBazy, QObject* parent)
    : TThreadVYX(polaczenie, port, parent)
    , rekord_(dane)
    , parametryBazy_(std::move(parametryBazy))
    , importTKS_(CzytajObrazTKS)
{
    qRegisterMetaType<TRekordOdczytu>();
}

int TThreadVYXReadlog::CzytajObrazTKS(KontekstImportu& k)
{
    const vyx::ProcessSettings& ustawienia = vyx::processSettings();
    TksImageReadOptions o;
    o.programFolder = ustawienia.programFolder();
    o.eraseBuffer = ustawienia.EraseBuffer.load();
    int wynik = 0;
    CzytajRejestracjeTKS(k.port, k.polaczenie.NumerCom, k.polaczenie.AdresRS, k.polaczenie.Predkosc, wynik, k.postep,
                         k.polaczenie.Protokol, k.rekord.IdSterownika, k.polaczenie.TypUrzadzenia, k.baza, o);
    return wynik;
}

UchwytBazy TThreadVYXReadlog::otworzBaze() const
{
    if (zapasBazy_)
        return UchwytBazy(zapasBazy_->wez().release(), ZwrotBazyCzytnika{zapasBazy_});
    auto modul = std::make_unique<TDataModule1>(parametryBazy_, [](const QString& t) { vyx::ZapiszRaportSystem(t); });
    modul->Polacz();
    return UchwytBazy(new BazaCzytnika(std::move(modul)), ZwrotBazyCzytnika{});
}

void TThreadVYXReadlog::zglosPostep(int& licznik, int krok, int faza)
{
    licznik += krok;
    zglosPostepBezPrzyrostu(licznik, faza);
}

void TThreadVYXReadlog::zglosPostepBezPrzyrostu(int licznik, int faza)
{
    emit postepOdczytu(licznik, faza);
    if (pauzaPostepuMs_ > 0)
        port_.timing().sleepMs(pauzaPostepuMs_);
}

void TThreadVYXReadlog::RunDevice(int& Wynik)
{
    const qint32 id = rekord_.IdSterownika;
    zapiszDebug(QStringLiteral(" : Rejestracje "));
    UchwytBazy baza;
    try {
        baza = otworzBaze();
    } catch (...) {
        rekord_.WynikOdczytu = kWynikBrakBazy;
        Wynik = kWynikBrakBazy;
        return;
    }
    int wynik = kWynikBrakObrazu;
    try {
        if (importTKS_) {
            KontekstImportu k{port_, polaczenie(), baza->modul(), rekord_,
                              [this](int licznik, int faza) { zglosPostepBezPrzyrostu(licznik, faza); }};
            wynik = importTKS_(k);
        }
    } catch (...) {
        wynik = kWynikBrakBazy;
    }
    if (wynik == kWynikBrakBazy)
        baza->odrzuc();  // a store that failed is not kept for the next run
    rekord_.WynikOdczytu = wynik;
    Wynik = wynik;
    zapiszDebug(QStringLiteral(" : Po Rejestracje "));
    rekord_.IdSterownika = id;
    baza.reset();
    zapiszDebug(QStringLiteral(" : Po Rejestracje move"));
}

void TThreadVYXReadlog::oddajWynik(int wynik)
{
    emit odczytZakonczony(rekord_, wynik);
}
