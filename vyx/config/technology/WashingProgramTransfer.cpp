/*
 * Moves one program record between the caller and a controller in numbered blocks, sending or
 * reading. Both directions first settle the number of blocks and then the code page of the name,
 * and only then loop over the blocks. On the direct link a block is one command; through the
 * module it is a stop check, a post, a wait for the module's answer and the collection of that
 * answer. A nonzero command code, a failed check or a cancel ends the loop, and the success
 * message and the notice to the code page object come only after the last block. The progress
 * counters and the chosen page are members, reset or set anew by each transfer.
 */
#include "vyx/config/technology/WashingProgramTransfer.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"
#include "vyx/comm/commands/CzekajNaGotowosc.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/PytajOReset.h"
#include "vyx/comm/commands/StanPrzedWysylka.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/config/technology/ControllerCodePage.h"
#include "vyx/config/technology/NameLetterCheck.h"
#include "vyx/config/technology/ProgramTransferMessages.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/WashingProgramEditing.h"

namespace vyx {

namespace {

constexpr int kBlokiBezposrednio = 3;
constexpr int kIndeksWersji = 99;
constexpr int kPrzerwaPoPoscieMs = 100;
constexpr int kCzekanieNaOdpowiedzMs = 5000;
constexpr int kOdstepOdpytywaniaMs = 10;
constexpr int kDlugoscOdpowiedziZapisuProgramu = 4;
constexpr int kKrokiDlugie = 50;
constexpr int kKrokiKrotkie = 30;
constexpr int kBlokiKrotkie = 4;
constexpr int kZnakiNazwyNaLinii = 14;

}  // namespace

// The link, the prompt and the code page object are kept as references, so they must outlive the
// transfer. The family is reduced here to what the loops need: module or direct link, and the step
// codec's family.
WashingProgramTransfer::WashingProgramTransfer(TFkomunikacja& kom, ui::Prompt& prompt, std::uint8_t adres,
                                               TParamTrans param, RodzinaProgramuMycia rodzina,
                                               ControllerCodePage& strona, ZdarzeniaTransferuMycia zdarzenia)
    : kom_(kom)
    , prompt_(prompt)
    , adres_(adres)
    , param_(param)
    , modul_(rodzina.modul)
    , rodzinaKroku_(RodzinaKroku(rodzina))
    , strona_(strona)
    , z_(std::move(zdarzenia))
{
}

int WashingProgramTransfer::blokiWersji(int wersja)
{
    if (wersja <= 500)
        return 2;
    return wersja < 900 ? 3 : 5;
}

int WashingProgramTransfer::liczbaBlokow()
{
    // The direct link has a fixed count, so no setup values are read for it.
    if (!modul_)
        return kBlokiBezposrednio;
    TablicaSetup setup{};
    if (!CzekajNaGotowosc(kom_, setup, adres_, param_, prompt_))
        return 0;
    // blokiWersji gives 2, 3 or 5 and never 0, which lets both callers take 0 as the sign of a
    // failed read.
    return blokiWersji(setup[kIndeksWersji]);
}

void WashingProgramTransfer::postep()
{
    // Counts even without a callback. Each successful block must advance by the share that the
    // caller put into maksimum_, else the bar does not end full.
    ++pozycja_;
    if (z_.postep)
        z_.postep(pozycja_, maksimum_);
}

void WashingProgramTransfer::zdarzenia()
{
    if (z_.zdarzenia)
        z_.zdarzenia();
}

void WashingProgramTransfer::brakPolaczenia()
{
    prompt_.ownMessage(QCoreApplication::translate("vyx::WashingProgramTransfer", "Нет связи"));
}

bool WashingProgramTransfer::anulowano() const
{
    // The flag is optional, so the pointer is tested before it is loaded.
    return (z_.anuluj && z_.anuluj->load()) || TFkomunikacja::przerwanoWatek();
}

bool WashingProgramTransfer::polaczono(int kod)
{
    if (kod == 0)
        return true;
    // A cancelled command can also return a nonzero code; the message is held back then, since the
    // user ended the transfer.
    if (!anulowano())
        brakPolaczenia();
    return false;
}

bool WashingProgramTransfer::ustalStrone(KierunekNazw kierunek)
{
    // The lambda is the language query handed to the page object. Between polls it processes
    // window events, so the cancel flag can be set while the query waits.
    stronaNazw_ = strona_.ustal(
        kierunek, false,
        [this](int& strona) {
            ModuleConversationOptions o;
            o.limitMs = kCzekanieNaOdpowiedzMs;
            o.cancel = z_.anuluj;
            o.betweenPolls = [this] {
                zdarzenia();
                kom_.timing().waitMs(kOdstepOdpytywaniaMs);
            };
            return CzytajJezykSterownika(kom_, adres_, param_, o, strona);
        },
        z_.anuluj);
    // Page 0 means none was settled. The cancel is tested as well, because it may have come during
    // the query after a page was found.
    return stronaNazw_ != 0 && !anulowano();
}

bool WashingProgramTransfer::kontrolaStopu()
{
    // Called before every block through the module, not once per transfer, so a process started
    // between two blocks stops the rest.
    switch (SprawdzStanPrzedWysylka(kom_, adres_, param_)) {
    case StanPrzedWysylka::Zatrzymany:
        return true;
    case StanPrzedWysylka::Nieznany:
        // Whether a process runs is not known: nothing goes to the controller.
        if (!anulowano())
            brakPolaczenia();
        return false;
    case StanPrzedWysylka::WProcesie:
        break;
    }
    prompt_.ownMessage(
        QCoreApplication::translate("vyx::WashingProgramTransfer",
                                    "Невозможно отправить данные  когда контроллер не находится в режиме остановки"));
    return false;
}

bool WashingProgramTransfer::czekajNaOdpowiedz()
{
    const auto przerwa = [this] {
        zdarzenia();
        kom_.timing().waitMs(kOdstepOdpytywaniaMs);
    };
    return CzekajNaOdpowiedzPanela(kom_, adres_, param_, kCzekanieNaOdpowiedzMs, przerwa, z_.anuluj);
}

bool WashingProgramTransfer::poPoscie()
{
    // First of two progress steps per post: this one for the post itself, the one at the end for
    // the answer. The totals of 2 and 3 steps per block rest on this.
    postep();
    kom_.timing().waitMs(kPrzerwaPoPoscieMs);
    zdarzenia();
    // A cancel noticed after the pause skips the wait of up to 5 s. It is tested again inside
    // because the wait can also fail through a cancel, which is not reported as a lost connection.
    if (anulowano() || !czekajNaOdpowiedz()) {
        if (!anulowano())
            brakPolaczenia();
        return false;
    }
    postep();
    return true;
}

bool WashingProgramTransfer::wyslij(const setup::TProgramProj& doWyslania, const QString& nazwa)
{
    // Needed before the check below, which is given the block count and the step family that the
    // write commands use too.
    const int bloki = liczbaBlokow();
    if (bloki == 0)
        return false;
    // Nothing goes out while a value of a page cannot travel.
    setup::wire::WireCheck kontrola;
    SprawdzProgramNaLinii(doWyslania, bloki, rodzinaKroku_, kontrola);
    if (!kontrola.passed()) {
        prompt_.ownMessage(
            TekstPozaGranicami(QCoreApplication::translate("vyx::WashingProgramTransfer",
                                                           "Программа не отправлена: линия не передаст значения:"),
                               WashingProgramEditing::liniePozaLinia(kontrola.faults())));
        return false;
    }
    // The name in the controller's page: the part the wire carries, its letters checked.
    if (!ustalStrone(KierunekNazw::Wysylka))
        return false;
    // Cut before the letters are checked, so only what travels can raise the question: a foreign
    // letter in position 15 is not asked about.
    const QString naLinii = nazwa.left(kZnakiNazwyNaLinii);
    const NazwaDoWyslania n{
        QCoreApplication::translate("vyx::WashingProgramTransfer", "Программа %1").arg(doWyslania.number), naLinii};
    if (!ZgodaNaLiteryPozaStrona(prompt_, stronaNazw_, {n}))
        return false;
    // A copy, because the name is replaced by its bytes in the controller's page while the
    // caller's record stays as it was.
    setup::TProgramProj program = doWyslania;
    program.name = text::nazwaDoUrzadzenia(stronaNazw_, naLinii);
    pozycja_ = 0;
    // Through the module each block counts twice, for its post and its answer: 3 blocks give a
    // maximum of 6, against 3 on the direct link.
    maksimum_ = modul_ ? 2 * bloki : bloki;
    bool ok = true;
    for (int p = 1; p <= bloki && ok; ++p) {
        // Shows the position reached without advancing it, so the progress appears at 0 before the
        // first command.
        if (z_.postep)
            z_.postep(pozycja_, maksimum_);
        if (!modul_) {
            if (!polaczono(ZapiszKomProgram(kom_, program, p - 1, adres_, param_, bloki, rodzinaKroku_))) {
                ok = false;
                break;
            }
            zdarzenia();
            postep();
            continue;
        }
        // The order matters and each part runs only if the one before succeeded: stopped
        // controller, post of the block (numbered from 0), then the wait. The reply is collected
        // below only once the module has it.
        if (!kontrolaStopu()
            || !polaczono(ModulZapiszProgram(kom_, program, p - 1, adres_, param_, bloki, rodzinaKroku_))
            || !poPoscie()) {
            ok = false;
            break;
        }
        ok = polaczono(ModulOdbierzOdpowiedz(kom_, kDlugoscOdpowiedziZapisuProgramu, adres_, param_));
    }
    if (z_.ukryjPostep)
        z_.ukryjPostep();
    if (ok) {
        strona_.udany();
        prompt_.ownMessage(tekstProgramuWyslanego(program.number, program.number == kProgramMycia));
    }
    // Asked after the success message; the answer does not change the result, as the program has
    // already been sent.
    if (ok && modul_)
        PytajOReset(kom_, adres_, param_, prompt_);
    return ok;
}

bool WashingProgramTransfer::czytaj(setup::TProgramProj& program, QString& nazwa)
{
    const int bloki = liczbaBlokow();
    if (bloki == 0)
        return false;
    if (!ustalStrone(KierunekNazw::Odczyt))
        return false;
    pozycja_ = 0;
    // Three steps per block through the module: two from poPoscie and one once the data is
    // received. With 5 blocks the maximum is 15.
    maksimum_ = modul_ ? 3 * bloki : bloki;
    // The read commands count programs from 0, so program 101 is asked for as 100.
    const int numerMinus1 = program.number - 1;
    bool ok = true;
    for (int p = 1; p <= bloki && ok; ++p) {
        if (!modul_) {
            postep();
            zdarzenia();
            ok = polaczono(CzytajKomProgram(kom_, program, numerMinus1, p - 1, adres_, param_, bloki));
            continue;
        }
        if (!kontrolaStopu()) {
            ok = false;
            break;
        }
        if (z_.postep)
            z_.postep(pozycja_, maksimum_);
        // The request names the program and the block; the receive names only the block, so it
        // must directly follow its own request.
        if (!polaczono(ModulCzytajProgram(kom_, numerMinus1, p - 1, adres_, param_)) || !poPoscie()
            || !polaczono(ModulOdbierzProgram(kom_, program, p - 1, adres_, param_, bloki))) {
            ok = false;
            break;
        }
        postep();
    }
    if (ok) {
        // Of the possible counts only 5 blocks gives 50 steps; 2 and 3 blocks give 30. Set only
        // after a complete read, so a failed one leaves the caller's step count alone.
        program.stepCount = bloki > kBlokiKrotkie ? kKrokiDlugie : kKrokiKrotkie;
        nazwa = program.number == kProgramMycia ? QStringLiteral("МОЙКА")
                                                : text::nazwaZUrzadzenia(stronaNazw_, program.name);
        // The name now lives in `nazwa` as text; the raw bytes are dropped so that the record does
        // not carry a second copy in the controller's page.
        program.name.clear();
    }
    if (z_.ukryjPostep)
        z_.ukryjPostep();
    if (ok) {
        strona_.udany();
        prompt_.ownMessage(tekstProgramuOdczytanego(program.number, program.number == kProgramMycia));
    }
    return ok;
}

}  // namespace vyx
