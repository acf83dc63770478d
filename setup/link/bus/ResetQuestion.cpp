/*
 * Offers a controller restart after a send and carries it out only once the user agrees and a
 * reading shows the controller stopped. Each early return leaves its reason in the outcome, and
 * WyslanoDoSterownika decides whether a later call asks again.
 */
#include "setup/link/bus/ResetQuestion.h"

namespace setuplink {

namespace {
constexpr int kFirstRunningState = 2;
}

ResetQuestionResult PytajOResetPoWysylce(SetupCommands& cmds, SetupLinkSettings& settings, ui::Prompt& prompt,
                                         const std::function<SetupConnection()>& pobierzParametryPolaczenia)
{
    ResetQuestionResult r;
    // One unmet condition is enough to return the default outcome, NotAsked.
    if (settings.build != BuildKind::SetupHLS || !settings.PytajOReset || !settings.WyslanoDoSterownika)
        return r;
    if (prompt.ownYesNo(QString::fromLatin1(kResetDeviceQuestion)) != ui::kOwnYes) {
        // The answer covers what was sent: closing the program does not ask about it again.
        settings.WyslanoDoSterownika = false;
        r.outcome = ResetOutcome::Declined;
        return r;
    }
    // Fetched once, after the yes, so the readings and the restart go to the same address.
    const SetupConnection c = pobierzParametryPolaczenia();
    for (;;) {
        bus::TOdczyty readings;
        if (cmds.CzytajBiezace(readings, c.adres, c.param) == bus::ResultOk) {
            if (readings.stan1 >= kFirstRunningState) {
                prompt.ownMessage(QString::fromLatin1(kMustBeInStop));
                r.outcome = ResetOutcome::ControllerBusy;
                return r;
            }
            break;
        }
        if (prompt.ownYesNo(QString::fromLatin1(kStateUnknownRetry)) != ui::kOwnYes) {
            r.outcome = ResetOutcome::StateUnknown;
            return r;
        }
    }
    // Restarted means that the command was issued; how it ended is in restartResult.
    r.restartResult
        = settings.JestModul ? cmds.ModulResetujSterownik(c.adres, c.param) : cmds.ResetujSterownik(c.adres, c.param);
    r.outcome = ResetOutcome::Restarted;
    settings.WyslanoDoSterownika = false;
    return r;
}

}  // namespace setuplink
