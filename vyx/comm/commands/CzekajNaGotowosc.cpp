/*
 * Reads a controller's SETUP block through moduleConversation, which gets one step to post the
 * request and one to collect the answer, and reduces its result code to a bool.
 */
#include "vyx/comm/commands/CzekajNaGotowosc.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "vyx/comm/commands/ModuleConversation.h"

namespace vyx {

namespace {
constexpr int kGotowoscMs = 5000;
}

bool CzekajNaGotowosc(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param,
                      ui::Prompt& prompt)
{
    ModuleConversationOptions rozmowa;
    rozmowa.limitMs = kGotowoscMs;
    // Both lambdas capture by reference, param being this function's own copy, so they are valid
    // only during this call.
    const int wynik = moduleConversation(
        kom, adres, param, [&] { return ModulCzytajSetup(kom, adres, param); },
        [&] { return ModulOdbierzSetup(kom, setup, adres, param); }, rozmowa);
    if (wynik == 0)
        return true;
    prompt.ownMessage(QCoreApplication::translate("CzekajNaGotowosc", "Нет связи"));
    return false;
}

}  // namespace vyx
