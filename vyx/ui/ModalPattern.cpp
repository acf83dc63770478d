/*
 * Stops the controller traffic before a window opens and resumes it after the window closes, as
 * its pattern asks. The ModalPattern constructor and destructor call ZatrzymajTransmisje with
 * opposite flags, while pattern D touches just the database release flag. Both work through the
 * callbacks and timers of the same SterowanieTransmisja, which must outlive the guard.
 */
#include "vyx/ui/ModalPattern.h"

#include <QTimer>

#include "common/platform/ProgramEnd.h"
#include "vyx/comm/link/TransmitState.h"

namespace vyx {

namespace {

void wlacz(QTimer* timer, bool on)
{
    if (!timer)
        return;
    // A timer already running is left alone, since start() would begin its interval again.
    if (!on)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

void wywolaj(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace

void ZatrzymajTransmisje(SterowanieTransmisja& s, bool stop)
{
    wlacz(s.timerDeadlock, stop);
    if (stop)
        BreakTransmit = true;
    else
        clearBreakTransmit();
    if (s.ustawOdczytDostepny)
        s.ustawOdczytDostepny(!stop);
    // Without the callback the list counts as not empty, so resuming starts both timers.
    const bool polling = !stop && !(s.listaAktywnychPusta && s.listaAktywnychPusta());
    wlacz(s.timerMain, polling);
    wlacz(s.timerAlarm, polling);
    if (s.pokazPrzerwe)
        s.pokazPrzerwe(stop);
    // The port closes after the wait, as a running worker could still be using it.
    if (stop) {
        wywolaj(s.czekajNaWatki);
        wywolaj(s.zamknijPort);
    }
}

ModalPattern::ModalPattern(SterowanieTransmisja& s, WzorOkna wzor)
    : s_(s)
    , wzor_(wzor)
    , uncaught_(std::uncaught_exceptions())
{
    if (s_.moznaZamknacBaze)
        *s_.moznaZamknacBaze = false;
    if (wzor_ == WzorOkna::D)
        return;
    try {
        ZatrzymajTransmisje(s_, true);
        if (wzor_ == WzorOkna::C)
            wywolaj(s_.usunKafelki);
    } catch (...) {
        // The window will not open: undo what was done.
        try {
            ZatrzymajTransmisje(s_, false);
            if (wzor_ == WzorOkna::C)
                wywolaj(s_.zbudujKafelki);
        } catch (...) {
        }
        if (s_.moznaZamknacBaze)
            *s_.moznaZamknacBaze = true;
        throw;
    }
}

// Destructors are noexcept by default, so noexcept(false) is needed to rethrow the first failed
// step. uncaught_ shows whether the guard is unwinding: built at 0 exceptions and destroyed at 1,
// it must not throw a second one, which would terminate the program.
ModalPattern::~ModalPattern() noexcept(false)
{
    std::exception_ptr first;
    const auto step = [&first](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    };
    // A window that closes because the program ends resumes nothing: the traffic stays stopped.
    const bool wznow = wzor_ != WzorOkna::D && !platform::programEnding();
    if (wznow && wzor_ == WzorOkna::A) {
        step([this] { wywolaj(s_.odswiezListeAktywnych); });
        step([this] { wywolaj(s_.usunKafelki); });
        step([this] { wywolaj(s_.zbudujKafelki); });
    }
    if (wznow && wzor_ == WzorOkna::C)
        step([this] { wywolaj(s_.zbudujKafelki); });
    // Comes after the tiles are rebuilt, so polling does not restart while they are missing.
    if (wznow)
        step([this] { ZatrzymajTransmisje(s_, false); });
    if (s_.moznaZamknacBaze)
        *s_.moznaZamknacBaze = true;
    // Unwinding from the window's own exception: that one goes on.
    if (first && std::uncaught_exceptions() == uncaught_)
        std::rethrow_exception(first);
}

}  // namespace vyx
