#include "vyx/config/technology/TLockedTransmissionPrg.h"

#include "common/platform/Timing.h"

namespace vyx {

TLockedTransmissionPrg::TLockedTransmissionPrg(platform::Timing& zegar)
    : zegar_(zegar)
{
    Reset();
}

void TLockedTransmissionPrg::Reset()
{
    LastSendTime.reset();
    Busy = false;
    Password.clear();
    LocalCheck = false;
    ExpectedPassword.clear();
}

int TLockedTransmissionPrg::Check(const TSterownikUstawienia& u)
{
    // 1. The controller's state.
    int status = 0;
    LastResult = OnReadStatus ? OnReadStatus(u, status) : -1;
    if (LastResult != 0)
        return -1;
    // 2. A process runs: no transfer, no prompt.
    Busy = (status & kBitProcesu) != 0;
    if (Busy)
        return 2;
    // 3. The password, asked once.
    if (Password.isEmpty() && OnAskPassword)
        OnAskPassword(Password);
    if (Password.isEmpty())
        return -2;
    // 4. Firmware that cannot check it: compared here.
    if (LocalCheck) {
        if (Password == ExpectedPassword)
            return 0;
        Password.clear();
        LastResult = -1;
        return -1;
    }
    // 5. Handed over when the last hand-over is more than 30 seconds old.
    const qint64 teraz = zegar_.nowMs();
    if (!LastSendTime || teraz - kOkresPonowieniaMs > *LastSendTime) {
        LastResult = OnSendPassword ? OnSendPassword(u, Password) : -1;
        if (LastResult != 0) {
            Password.clear();
            return -1;
        }
        LastSendTime = teraz;
    }
    return status;
}

}  // namespace vyx
