#include "configurators/TransmissionResultText.h"

#include <QCoreApplication>

#include "common/bus/Frame.h"
#include "common/bus/LinkFailure.h"

namespace vq02 {

QString OpisBleduTransmisji(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Transmisja poprawna");
    case 1:
        return QStringLiteral("Port jest używany");
    case 2:
    case 3:
        return QStringLiteral("Transmisja z zakłóceniami");
    case 4:
    case 8:
        return QStringLiteral("Device not responding");
    default:
        return QStringLiteral("Error %1").arg(code);
    }
}

QString withFailureCause(const QString& text, int code, bus::OpenFailure openFailure)
{
    const auto tr = [](const char* source) { return QCoreApplication::translate("vq02::TransmissionResult", source); };
    QString cause;
    switch (bus::classifyLinkResult(code, openFailure)) {
    case bus::LinkFailure::None:
        return text;
    case bus::LinkFailure::PortMissing:
        cause = tr("port missing");
        break;
    case bus::LinkFailure::PortBusy:
        cause = tr("port busy or not accessible");
        break;
    case bus::LinkFailure::PortUnusable:
        // Here 2 is mostly a reply that did not repeat the frame sent.
        cause = code == bus::ResultShortWrite ? tr("bad answer") : tr("port error");
        break;
    case bus::LinkFailure::NoAnswer:
        cause = tr("no answer");
        break;
    case bus::LinkFailure::BadAnswer:
        cause = tr("bad answer");
        break;
    case bus::LinkFailure::Cancelled:
        cause = tr("cancelled");
        break;
    case bus::LinkFailure::Other:
        cause = tr("error");
        break;
    }
    return tr("%1 (%2, code %3)").arg(text, cause).arg(code);
}

}  // namespace vq02
