/*
 * Reads the names of a Qvex 700 in two separate runs. czytajProgramy asks the user, checks once
 * that a transfer may start, then fetches each program, names it in the technology record, has its
 * image stored and reports it. czytajKroki checks before every request, collects the names and
 * shows them only after the last one. Both runs look at the same stop flag, and in both a positive
 * error code from the check warns the user while a negative one ends the run without a message.
 */
#include "vyx/config/technology/OdczytNazwQvex700.h"

#include <QCoreApplication>

#include "common/platform/Timing.h"
#include "common/prompt/Prompt.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/technology/LinkCall.h"
#include "vyx/config/technology/ProgramNames.h"
#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kBladOdczytu = -1;
constexpr int kWProcesie = 2;

// Translations are looked up under this context name, which differs from the class name; changing
// it would leave the texts untranslated.
struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::OdczytNazw)
};

}  // namespace

// The referenced objects, `stop` included, must outlive this one; the settings and callbacks are
// held by value. As `stop` is a reference, both loops see a stop set from outside during a read.
OdczytNazwQvex700::OdczytNazwQvex700(TFkomunikacja& kom, TFormLan& lan, ZapisObrazu zapiszObraz, ui::Prompt& prompt,
                                     platform::Timing& czas, TechnologyRecord& rekord, TSterownikUstawienia u,
                                     const std::atomic<bool>& stop, ZdarzeniaOdczytuNazw zdarzenia,
                                     BlokadaOdczytuQvex700 blokada)
    : kom_(kom)
    , lan_(lan)
    , zapiszObraz_(std::move(zapiszObraz))
    , prompt_(prompt)
    , czas_(czas)
    , rekord_(rekord)
    , u_(std::move(u))
    , stop_(stop)
    , z_(std::move(zdarzenia))
    , blokada_(std::move(blokada))
{
}

int OdczytNazwQvex700::naLaczu(const std::function<int(TFkomunikacja&)>& wywolanie)
{
    return WywolajNaLaczu(z_.naLaczu, [&] { return wywolanie(kom_); });
}

void OdczytNazwQvex700::ostrzez(const QString& tekst)
{
    prompt_.message(ui::MessageIcon::Warning, Teksty::tr("Предупреждение"), tekst);
}

int OdczytNazwQvex700::sprawdz()
{
    // With no check supplied the read is refused: the callers pass -1 on without a warning.
    const int r = blokada_.sprawdz ? blokada_.sprawdz() : kBladOdczytu;
    return r;
}

int OdczytNazwQvex700::czytajProgramy()
{
    if (!prompt_.question(Teksty::tr("Подтверждение"), Teksty::tr("Отсчитать из установки")))
        return kBladOdczytu;
    czas_.waitMs(kPrzerwaPrzedOdczytemMs);
    const int r = sprawdz();
    if (r == kWProcesie)
        return r;
    if (r != 0 && r != 1) {
        if (r > 0)
            ostrzez(OpisBleduTransmisji(r, kTypeQvex700));
        return r;
    }
    if (z_.wskaznik)
        z_.wskaznik(kMaksimumWskaznika);
    const bool lokalnie = blokada_.lokalnie && blokada_.lokalnie();
    for (int n = 1; n <= kProgramyStronyNazw; ++n) {
        TProgramQvex700 program;
        const int wynik = naLaczu(
            [&](TFkomunikacja& kom) { return PobierzProgramQVEX700Multi(kom, lan_, u_, n, program, lokalnie); });
        if (wynik != 0) {
            ostrzez(OpisNieudanegoKroku(wynik, kTypeQvex700, Teksty::tr("чтение программы %1").arg(n)));
            return wynik;
        }
        if (blokada_.sprawdzBlokade)
            blokada_.sprawdzBlokade();
        const QString nazwa = program.nazwa.left(TProgramQvex700::kDlugoscNazwy);
        rekord_.ustawNazweProgramu(n, nazwa);
        QString blad;
        // The record already holds the new name here, so a failed store ends the run with program
        // n renamed.
        if (!zapiszObraz_(n, program, &blad)) {
            ostrzez(blad);
            return kBladOdczytu;
        }
        if (z_.program)
            z_.program(n, nazwa);
        if (z_.postep)
            z_.postep();
        // Tested once program n is stored and reported; the 0 is the same as for a full read.
        if (stop_)
            return 0;
    }
    return 0;
}

int OdczytNazwQvex700::czytajKroki(bool mycie)
{
    const int zapytania = liczbaZapytan(mycie);
    QStringList nazwy;
    for (int i = 1; i <= zapytania; ++i) {
        if (z_.postep)
            z_.postep();
        const int r = sprawdz();
        if (r != 0 && r != 1) {
            // 2 is not singled out here as in czytajProgramy: it warns like the other positive
            // codes.
            if (r > 0)
                ostrzez(OpisBleduTransmisji(r, kTypeQvex700));
            return r;
        }
        const bool lokalnie = blokada_.lokalnie && blokada_.lokalnie();
        TNazwaProgramuQvex700 nazwa;
        const int wynik = naLaczu([&](TFkomunikacja& kom) {
            return CzytajNazweProgramuQVEX700Multi(kom, lan_, u_, i, mycie, lokalnie, nazwa);
        });
        if (wynik != 0) {
            ostrzez(OpisNieudanegoKroku(
                wynik, kTypeQvex700,
                (mycie ? Teksty::tr("чтение названий шагов мойки") : Teksty::tr("чтение названий шагов"))));
            return wynik;
        }
        nazwy << nazwa.nazwa.left(TNazwaProgramuQvex700::kDlugoscNazwy);
        // A stop drops the names collected so far, since none has been shown yet.
        if (stop_)
            return 0;
    }
    for (int n = 1; n <= nazwy.size(); ++n) {
        const auto& pokaz = mycie ? z_.krokMycia : z_.krok;
        if (pokaz)
            pokaz(n, nazwy[n - 1]);
    }
    return 0;
}

}  // namespace vyx
