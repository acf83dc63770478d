/*
 * Turns a link result code into the words the user sees. linkFailureMessage joins the caller's
 * head, a step text and the cause, and takes the cause from linkFailureCause. That function
 * answers the panel time-out itself and leaves other codes to bus::classifyLinkResult. The step
 * functions supply texts that can be passed as the step, and nothing is kept between calls.
 */
#include "setup/link/bus/LinkFailureText.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/bus/LinkFailure.h"

namespace setup {

namespace {
// The texts' translation context, named so that lupdate files them under it too.
struct LinkFailureText {
    Q_DECLARE_TR_FUNCTIONS(setup::LinkFailureText)
};
}  // namespace

QString linkFailureCause(int code, bus::OpenFailure openFailure)
{
    // The module's panel gave no answer within the wait.
    if (code == setuplink::kPanelTimeout)
        return LinkFailureText::tr("%1 (kod %2)").arg(LinkFailureText::tr("przekroczony czas oczekiwania")).arg(code);
    QString cause;
    // The switch has no default, so a value added to LinkFailure needs its own case; without one
    // the cause stays empty and the user sees only the code in brackets.
    switch (bus::classifyLinkResult(code, openFailure)) {
    case bus::LinkFailure::None:
        return {};
    case bus::LinkFailure::PortMissing:
        cause = LinkFailureText::tr("brak portu");
        break;
    case bus::LinkFailure::PortBusy:
        cause = LinkFailureText::tr("port zajęty lub niedostępny");
        break;
    case bus::LinkFailure::PortUnusable:
        cause = LinkFailureText::tr("błąd portu");
        break;
    case bus::LinkFailure::NoAnswer:
        cause = LinkFailureText::tr("brak odpowiedzi");
        break;
    case bus::LinkFailure::BadAnswer:
        cause = LinkFailureText::tr("błędna odpowiedź");
        break;
    case bus::LinkFailure::Cancelled:
        cause = LinkFailureText::tr("przerwano");
        break;
    case bus::LinkFailure::Other:
        cause = LinkFailureText::tr("błąd");
        break;
    }
    // The first arg fills %1 and the second fills the marker left over, so a translated cause must
    // not hold a place marker of its own, or the code would land there.
    return LinkFailureText::tr("%1 (kod %2)").arg(cause).arg(code);
}

QString linkFailureMessage(const QString& head, const QString& step, int code, bus::OpenFailure openFailure)
{
    QStringList parts;
    if (!step.isEmpty())
        parts << step;
    const QString cause = linkFailureCause(code, openFailure);
    if (!cause.isEmpty())
        parts << cause;
    // The colon appears only when something follows it: an empty step with code 0 gives the bare
    // head.
    return parts.isEmpty() ? head : head + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString readingStepText()
{
    return LinkFailureText::tr("odczyt");
}

QString sendingStepText()
{
    return LinkFailureText::tr("wysyłanie");
}

QString stopCheckStepText()
{
    return LinkFailureText::tr("odczyt stanu sterownika");
}

QString failedStepText(setuplink::FailedStep step)
{
    switch (step) {
    case setuplink::FailedStep::Command:
        break;
    case setuplink::FailedStep::HandOver:
        return LinkFailureText::tr("przekazanie do modułu");
    case setuplink::FailedStep::PanelWait:
        return LinkFailureText::tr("oczekiwanie na panel");
    case setuplink::FailedStep::Answer:
        return LinkFailureText::tr("odpowiedź modułu");
    }
    // Command ends here, and so would a value outside the enum.
    return LinkFailureText::tr("polecenie");
}

}  // namespace setup
