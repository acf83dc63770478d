/*
 * Reads programs and step names from a controller part by part, storing each part in the
 * technology record and reporting it through the callbacks. On the direct link a part is one call;
 * for the other types it is a request and a receipt joined in one module conversation.
 * czytajProgramy settles the code page first, then the part and step counts, then loops over the
 * programs; czytajKroki reuses the page left in stronaNazw_. The stop flag is looked at after a
 * part has been stored, so what was already read stays in the record.
 */
#include "vyx/config/technology/OdczytNazw.h"

#include <vector>

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"
#include "common/records/SectionRecords.h"
#include "vyx/comm/commands/CzekajNaGotowosc.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/config/technology/LinkCall.h"
#include "vyx/config/technology/ControllerCodePage.h"
#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

constexpr int kBladOdczytu = -1;
constexpr int kCzekanieModuluMs = 5000;  // 5 x one second
constexpr int kIndeksWersji = 99;        // the firmware version among the SETUP values

}  // namespace

// The link, the prompt, the record, the code page and the stop flag are kept as references, so
// they must outlive this object.
OdczytNazw::OdczytNazw(TFkomunikacja& kom, ui::Prompt& prompt, TechnologyRecord& rekord, ControllerCodePage& strona,
                       QString typ, std::uint8_t adres, TParamTrans param, const std::atomic<bool>& stop,
                       ZdarzeniaOdczytuNazw zdarzenia)
    : kom_(kom)
    , prompt_(prompt)
    , rekord_(rekord)
    , strona_(strona)
    , typ_(std::move(typ))
    , adres_(adres)
    , param_(param)
    , stop_(stop)
    , z_(std::move(zdarzenia))
{
}

bool OdczytNazw::laczeBezposrednie(QStringView typ)
{
    return deviceProfile(typ).programEditor == ProgramEditorFamily::Hls500;
}

// The requests have to cover the rows of liczbaWierszy: on the direct link 3 requests of 8 names
// bring 24 for 20 rows, and czytajKroki drops the surplus. The two functions must be changed
// together.
int OdczytNazw::liczbaZapytan(QStringView typ, bool mycie)
{
    if (mycie)
        return 2;
    if (laczeBezposrednie(typ))
        return 3;
    return deviceProfile(typ).programEditor == ProgramEditorFamily::Qvex1000 ? 4 : 2;
}

int OdczytNazw::liczbaWierszy(QStringView typ, bool mycie)
{
    if (mycie)
        return 16;
    if (deviceProfile(typ).programEditor == ProgramEditorFamily::Qvex1000)
        return 32;
    return laczeBezposrednie(typ) ? 20 : 16;
}

int OdczytNazw::naLaczu(const std::function<int()>& wywolanie)
{
    return WywolajNaLaczu(z_.naLaczu, wywolanie);
}

// The whole conversation is handed over as one link call, so the request and its receipt run in
// the same closure. The stop flag goes along as its cancel flag.
int OdczytNazw::rozmowaModulu(const std::function<int()>& post, const std::function<int()>& odbior)
{
    return naLaczu([&] {
        ModuleConversationOptions o;
        o.limitMs = kCzekanieModuluMs;
        o.cancel = &stop_;
        return moduleConversation(kom_, adres_, param_, post, odbior, o);
    });
}

// Page 0 means that none was settled and gives false. The page stays in the member for the name
// conversions of both reads; the language read passed in is left to ustal to call.
bool OdczytNazw::ustalStroneKodowa(bool odswiez)
{
    stronaNazw_ = strona_.ustal(
        KierunekNazw::Odczyt, odswiez,
        [&](int& strona) {
            return naLaczu([&] {
                ModuleConversationOptions o;
                o.limitMs = kCzekanieModuluMs;
                o.cancel = &stop_;
                return CzytajJezykSterownika(kom_, adres_, param_, o, strona);
            });
        },
        &stop_);
    return stronaNazw_ != 0;
}

bool OdczytNazw::ustawCzesci(int& wynik)
{
    krokiNaProgram_ = setup::TProgramProj::ShortSteps;
    // The direct link needs no version query: it has 3 parts and keeps the short step count set
    // above.
    if (laczeBezposrednie(typ_)) {
        czesci_ = 3;
        return true;
    }
    TablicaSetup setup{};
    // The answer travels in this flag, not in the closure's result: if the call throws, the flag
    // stays false and the read fails with -1.
    bool gotowy = false;
    naLaczu([&] {
        gotowy = CzekajNaGotowosc(kom_, setup, adres_, param_, prompt_);
        return 0;
    });
    if (!gotowy) {
        wynik = kBladOdczytu;
        return false;
    }
    const int wersja = setup[kIndeksWersji];
    // Version 500 gives 2 parts, 501 and 899 give 3, and 900 gives 5.
    czesci_ = wersja < 501 ? 2 : wersja < 900 ? 3 : 5;
    if (wersja >= 900)
        krokiNaProgram_ = 50;
    return true;
}

int OdczytNazw::czytajProgramy()
{
    if (!prompt_.question(QCoreApplication::translate("vyx::OdczytNazw", "Подтверждение"),
                          QCoreApplication::translate("vyx::OdczytNazw", "Отсчитать из установки")))
        return kOdmowa;
    // The controller's language is asked before every names read (a type that tells none
    // has its own page); without a page nothing is read (the user has been told why).
    if (!ustalStroneKodowa(true))
        return kOdmowa;
    int wynik = 0;
    if (!ustawCzesci(wynik))
        return wynik;
    // One gauge step is made per part, so the maximum is parts times programs; it can be set only
    // once ustawCzesci has fixed the parts.
    if (z_.wskaznik)
        z_.wskaznik(czesci_ * kProgramyTechnologii);
    const bool bezposrednio = laczeBezposrednie(typ_);
    for (int n = 1; n <= kProgramyTechnologii; ++n) {
        // The blank is made once per program, outside the parts loop, because the successive parts
        // are received into the same object. Parts and programs count from 1 here and from 0 in
        // the device calls.
        setup::TProgramProj program = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        for (int p = 1; p <= czesci_; ++p) {
            if (bezposrednio)
                wynik = naLaczu([&] { return CzytajKomProgram(kom_, program, n - 1, p - 1, adres_, param_, czesci_); });
            else
                wynik
                    = rozmowaModulu([&] { return ModulCzytajProgram(kom_, n - 1, p - 1, adres_, param_); },
                                    [&] { return ModulOdbierzProgram(kom_, program, p - 1, adres_, param_, czesci_); });
            // A failing part ends the whole read; the programs and parts stored before it are not
            // rolled back.
            if (wynik != 0)
                return wynik;
            // The name as the controller's code page gives it; the record keeps it as text.
            const QString nazwa = text::nazwaZUrzadzenia(stronaNazw_, program.name).left(setup::TProgramProj::NameMax);
            program.stepCount = krokiNaProgram_;
            // The program is stored again after each part, so with 3 parts the record is written
            // three times, each time with what has been received so far.
            rekord_.ustawProgram(n, program);
            rekord_.ustawNazweProgramu(n, nazwa);
            if (z_.program)
                z_.program(n, nazwa);
            if (z_.postep)
                z_.postep();
            // A stopped read returns 0 here, as a complete one does; a caller that must tell them
            // apart has to look at the stop flag.
            if (stop_)
                return wynik;
        }
    }
    return wynik;
}

int OdczytNazw::czytajKroki(bool mycie)
{
    const int zapytania = liczbaZapytan(typ_, mycie);
    const int wiersze = liczbaWierszy(typ_, mycie);
    const bool bezposrednio = laczeBezposrednie(typ_);
    // The page is settled here only when no earlier read left one, and without asking for a
    // refresh, unlike in czytajProgramy.
    if (stronaNazw_ == 0 && !ustalStroneKodowa(false))
        return kOdmowa;
    int wynik = 0;
    for (int i = 0; i < zapytania; ++i) {
        // Each request starts with a fresh buffer, so no name of the previous request can be taken
        // for one of this request.
        std::vector<setup::TProcesProj> procesy(kProcesyWCzesci);
        if (bezposrednio)
            wynik
                = naLaczu([&] { return CzytajProcesyNazwy(kom_, procesy, kProcesyWCzesci, mycie, i, adres_, param_); });
        else
            wynik = rozmowaModulu(
                [&] { return ModulCzytajProcesyNazwy(kom_, i, mycie, adres_, param_); },
                [&] { return ModulOdbierzProcesyNazwy(kom_, procesy, kProcesyWCzesci, adres_, param_); });
        if (wynik != 0)
            return wynik;
        for (int s = 0; s < kProcesyWCzesci; ++s) {
            // Rows count from 1 across the requests: with 8 names each, request 2 covers rows 17
            // to 24, and a 20-row type leaves the loop at 21.
            const int n = kProcesyWCzesci * i + s + 1;
            if (n > wiersze)
                break;
            const QString nazwa
                = text::nazwaZUrzadzenia(stronaNazw_, procesy[size_t(s)].name).left(setup::TProcesProj::NameMax);
            if (mycie) {
                rekord_.ustawNazweProcesuMycia(n, nazwa);
                if (z_.krokMycia)
                    z_.krokMycia(n, nazwa);
            } else {
                rekord_.ustawNazweProcesu(n, nazwa);
                if (z_.krok)
                    z_.krok(n, nazwa);
            }
        }
        if (z_.postep)
            z_.postep();
        if (stop_)
            return wynik;
    }
    return wynik;
}

}  // namespace vyx
