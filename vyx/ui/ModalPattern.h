#pragma once

#include <exception>
#include <functional>

class QTimer;

// Stopping the controller traffic around the windows that must not run beside it, and the
// four ways the main menu opens its windows.
namespace vyx {

// What stopping and resuming the traffic touches; the main window fills it. Unset parts
// are skipped.
struct SterowanieTransmisja {
    QTimer* timerMain = nullptr;
    QTimer* timerAlarm = nullptr;
    QTimer* timerDeadlock = nullptr;
    // True when the active-controller list is empty (then the polling timers stay off).
    std::function<bool()> listaAktywnychPusta;
    // The manual read-out button's enabled state.
    std::function<void(bool)> ustawOdczytDostepny;
    // Waits (bounded) for the running worker threads.
    std::function<void()> czekajNaWatki;
    // Closes the bus master's serial port when open.
    std::function<void()> zamknijPort;
    // Reopens the active-controller list at its row.
    std::function<void()> odswiezListeAktywnych;
    std::function<void()> usunKafelki;
    std::function<void()> zbudujKafelki;
    // Shows (true) or hides the note that the polling stands.
    std::function<void(bool)> pokazPrzerwe;
    // The polling timer may close and reopen the database while set.
    bool* moznaZamknacBaze = nullptr;
};

// ZatrzymajTransmisje: stop (true) or resume (false) all controller traffic. Stopping sets
// BreakTransmit, starts the watchdog, stops the polling and alarm timers, waits for the
// workers and closes the bus port; resuming clears BreakTransmit, stops the watchdog and
// starts the two timers unless the active-controller list is empty.
void ZatrzymajTransmisje(SterowanieTransmisja& s, bool stop);

// The modal-window patterns:
//   A: traffic stopped; afterwards the active list reopened at its row, tiles rebuilt;
//   B: traffic stopped;
//   C: traffic stopped and tiles removed; afterwards tiles rebuilt;
//   D: only the database release held off.
// Every one of them clears moznaZamknacBaze while the window is open.
enum class WzorOkna { A, B, C, D };

// Runs the steps before a window of the pattern at construction and the steps after it at
// destruction, also when the window throws; every after-step runs even when another fails.
// Once the program's end has begun the after-steps resume nothing (only the database release
// is given back).
class ModalPattern {
public:
    ModalPattern(SterowanieTransmisja& s, WzorOkna wzor);
    ~ModalPattern() noexcept(false);
    ModalPattern(const ModalPattern&) = delete;
    ModalPattern& operator=(const ModalPattern&) = delete;

private:
    SterowanieTransmisja& s_;
    WzorOkna wzor_;
    int uncaught_;
};

// Runs `okno` inside the pattern and returns its result.
template <typename Fn>
auto wOknieModalnym(SterowanieTransmisja& s, WzorOkna wzor, Fn&& okno)
{
    ModalPattern guard(s, wzor);
    return okno();
}

}  // namespace vyx
