/*
 * Carries a washing program or the operator list to or from a controller page by page and reduces
 * the result codes to a TransferOutcome a window can show. A program page goes either by a direct
 * command or through moduleConversation, which gets one lambda for the request and one for the
 * answer. On the module path refusedPage asks SprawdzStanPrzedWysylka again before each program
 * page, since a process may start between two pages. The first page that fails or is refused ends
 * the transfer, and pages already done stay done.
 */
#include "vyx/comm/commands/WashingProgramTransfer.h"

#include <optional>

#include <QCoreApplication>

#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/StanPrzedWysylka.h"

namespace {

constexpr int kPanelWaitMs = 5000;

// Before a module page: nothing of it goes to a controller in a process or to one whose
// state cannot be read.
std::optional<TransferOutcome> refusedPage(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param)
{
    // An empty result means the page may go. Any state other than stopped or in a process ends as
    // NoLink, so an unclear answer refuses the page.
    switch (SprawdzStanPrzedWysylka(kom, adres, param)) {
    case StanPrzedWysylka::Zatrzymany:
        return std::nullopt;
    case StanPrzedWysylka::WProcesie:
        return TransferOutcome::NotStopped;
    case StanPrzedWysylka::Nieznany:
        break;
    }
    return TransferOutcome::NoLink;
}

TransferOutcome fromResult(int r)
{
    if (r == 0)
        return TransferOutcome::Ok;
    // Only the cancel code keeps its meaning; any other code, whatever its cause, is shown as a
    // missing link.
    return r == kConversationCancelled ? TransferOutcome::Cancelled : TransferOutcome::NoLink;
}

ModuleConversationOptions options(const std::atomic<bool>* cancel)
{
    ModuleConversationOptions o;
    o.limitMs = kPanelWaitMs;
    // The pointer may be null, the default of the public functions, when the caller offers no
    // cancel. A flag passed in must live until the transfer returns, because only its address is
    // kept.
    o.cancel = cancel;
    return o;
}

}  // namespace

TransferOutcome sendWashingProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int pages, bool viaModule,
                                   std::uint8_t adres, const TParamTrans& param, const std::atomic<bool>* cancel)
{
    // With `pages` 0 or less nothing is sent and the outcome is Ok.
    for (int page = 0; page < pages; ++page) {
        int r = 0;
        if (!viaModule) {
            // The direct path makes no state check here and does not look at `cancel`, which only
            // the module conversation receives.
            r = ZapiszKomProgram(kom, program, page, adres, param, pages);
        } else {
            if (const auto refused = refusedPage(kom, adres, param))
                return *refused;
            r = moduleConversation(
                kom, adres, param, [&] { return ModulZapiszProgram(kom, program, page, adres, param, pages); },
                [&] { return ModulOdbierzOdpowiedz(kom, 4, adres, param); }, options(cancel));
        }
        if (r != 0)
            return fromResult(r);
    }
    return TransferOutcome::Ok;
}

TransferOutcome readWashingProgram(TFkomunikacja& kom, setup::TProgramProj& program, int numer, int pages,
                                   bool viaModule, std::uint8_t adres, const TParamTrans& param,
                                   const std::atomic<bool>* cancel)
{
    for (int page = 0; page < pages; ++page) {
        int r = 0;
        if (!viaModule) {
            // `numer` counts from 1 and the commands from 0, so program 1 is requested as 0. The
            // same holds for the module request below.
            r = CzytajKomProgram(kom, program, numer - 1, page, adres, param, pages);
        } else {
            if (const auto refused = refusedPage(kom, adres, param))
                return *refused;
            r = moduleConversation(
                kom, adres, param, [&] { return ModulCzytajProgram(kom, numer - 1, page, adres, param); },
                [&] { return ModulOdbierzProgram(kom, program, page, adres, param, pages); }, options(cancel));
        }
        // Pages read before a failure are already in `program`, so after any outcome but Ok it may
        // mix new and old pages.
        if (r != 0)
            return fromResult(r);
    }
    return TransferOutcome::Ok;
}

TransferOutcome sendOperators(TFkomunikacja& kom, const std::array<QString, 30>& operatorzy, std::uint8_t adres,
                              const TParamTrans& param, const std::atomic<bool>* cancel)
{
    // Both pages get the whole array of 30 names, and the page number tells the command which part
    // to send. If page 1 fails, page 0 has already been sent.
    for (int page = 0; page < 2; ++page) {
        const int r = moduleConversation(
            kom, adres, param, [&] { return ModulZapiszOperatorow(kom, page, operatorzy, adres, param); },
            [&] { return ModulOdbierzOdpowiedz(kom, 4, adres, param); }, options(cancel));
        if (r != 0)
            return fromResult(r);
    }
    return TransferOutcome::Ok;
}

QString transferOutcomeText(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Ok:
        return QStringLiteral("OK");
    case TransferOutcome::NoLink:
        return QCoreApplication::translate("WashingProgramTransfer", "Нет связи");
    case TransferOutcome::NotStopped:
        return QCoreApplication::translate(
            "WashingProgramTransfer", "Невозможно отправить данные  когда контроллер не находится в режиме остановки");
    case TransferOutcome::Cancelled:
        // A cancel gives an empty text.
        break;
    }
    return {};
}
