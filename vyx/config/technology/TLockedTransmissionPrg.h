#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QtGlobal>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace platform {
class Timing;
}

namespace vyx {

// The program-transmission lock of one controller settings window: asks the controller
// for its state, asks the user for the password once, hands it to the controller at most
// once every 30 seconds and, for firmware that cannot check a password, compares it here
// with the access code read from the controller. The password and the access code live in
// this object only: nothing here logs or stores them.
class TLockedTransmissionPrg {
public:
    static constexpr qint64 kOkresPonowieniaMs = 30'000;  // the reuse window of a hand-over
    static constexpr int kBitProcesu = 2;                 // status bit 1: a process runs

    // Reads the controller's state (status bit 1 set: in a process); a result code.
    std::function<int(const TSterownikUstawienia&, int& status)> OnReadStatus;
    // Asks the user; an empty text means cancelled.
    std::function<void(QString& text)> OnAskPassword;
    // Hands the password to the controller; a result code (11: refused).
    std::function<int(const TSterownikUstawienia&, const QString& password)> OnSendPassword;

    // `zegar` gives the time of the reuse window (tests move it).
    explicit TLockedTransmissionPrg(platform::Timing& zegar);

    // 0 go ahead; 2 the controller is in a process; -1 the status read failed or the
    // password was refused (the cause in LastResult); -2 the user cancelled the prompt.
    int Check(const TSterownikUstawienia& u);
    // Forgets the password, the hand-over time, the busy flag and the local comparison
    // (LastResult stays).
    void Reset();
    // Forgets the hand-over time only: the next Check hands the password over again.
    void ResetTimer() { LastSendTime.reset(); }

    int LastResult = 0;
    bool Busy = false;
    bool LocalCheck = false;
    QString ExpectedPassword;

    bool haslaZapamietane() const { return !Password.isEmpty(); }

private:
    platform::Timing& zegar_;
    std::optional<qint64> LastSendTime;  // when the controller last accepted the password
    QString Password;
};

}  // namespace vyx
