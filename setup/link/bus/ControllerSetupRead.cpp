/*
 * Fetches the controller's setup words into the caller's block, either in one direct exchange or
 * through a module in two stages, a hand-over of the request and a later collect of the answer.
 * The last function chooses the route from the JestModul setting, and it alone talks to the user,
 * when the result is not ResultOk.
 */
#include "setup/link/bus/ControllerSetupRead.h"

#include "setup/link/bus/LinkFailureText.h"

namespace setuplink {

namespace sw = setup::sectionwire;

int CzytajKomSetup(SetupCommands& cmds, SetupBlock& block, std::uint8_t adres, const TParamTrans& param)
{
    block.fill(0);
    QByteArray reply;
    const int result = cmds.directRead(sw::setupReadInner(), sw::kSetupReadReplyLength, reply, adres, param);
    if (result != bus::ResultOk)
        return result;
    sw::decodeSetupAnswer(reply, block);
    // Reached only after a successful read; on failure this word keeps the zero from the fill
    // above.
    block[100] = block[0];
    return bus::ResultOk;
}

int ModulCzytajSetup(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(sw::setupReadInner(), adres, param);
}

int ModulOdbierzSetup(SetupCommands& cmds, SetupBlock& block, std::uint8_t adres, const TParamTrans& param)
{
    block.fill(0);
    QByteArray reply;
    const int result = cmds.moduleCollect(sw::kSetupReadReplyLength, reply, adres, param);
    if (result != bus::ResultOk)
        return result;
    sw::decodeSetupAnswer(reply, block);
    return bus::ResultOk;
}

bool CzytajSetupSterownika(SetupCommands& cmds, ui::Prompt& prompt, const SetupConnection& connection,
                           SetupBlock& block, const std::function<bool()>& cancelled)
{
    int result = bus::ResultOk;
    if (!cmds.settings().JestModul) {
        result = CzytajKomSetup(cmds, block, connection.adres, connection.param);
    } else {
        const std::uint8_t adres = connection.adres;
        const TParamTrans& param = connection.param;
        // The block is cleared inside the collect, so a sequence that ends before that step leaves
        // it as the caller passed it. Use its words only after a true result.
        result = cmds.moduleSequence([&] { return ModulCzytajSetup(cmds, adres, param); }, adres, param, cancelled,
                                     [&] { return ModulOdbierzSetup(cmds, block, adres, param); });
    }
    if (result != bus::ResultOk) {
        // Only the module route has steps to tell apart, so the failed step is added for it alone.
        QString step = setup::readingStepText();
        if (cmds.settings().JestModul)
            step += QStringLiteral(", ") + setup::failedStepText(cmds.lastModuleStep());
        prompt.ownMessage(setup::linkFailureMessage(QString::fromUtf8(brakKomunikacjiText(cmds.settings().build)), step,
                                                    result, cmds.master().port().openFailure()));
        return false;
    }
    return true;
}

}  // namespace setuplink
