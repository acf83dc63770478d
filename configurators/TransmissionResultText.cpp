/*
 * Puts transaction result codes into words for the user. OpisBleduTransmisji gives the general
 * text of a code, and withFailureCause adds a cause in brackets, which it gets by classifying the
 * code together with the port's last open failure. Both take their texts from one translation
 * context.
 */
#include "configurators/TransmissionResultText.h"

#include <QCoreApplication>

#include "common/bus/Frame.h"
#include "common/bus/LinkFailure.h"

namespace vq02 {

namespace {
// The context of the texts below.
struct TransmissionResult {
    // Gives the struct a static tr(), so the free functions below can translate. The context
    // string is part of each text's lookup key: changing it would lose the existing translations.
    Q_DECLARE_TR_FUNCTIONS(vq02::TransmissionResult)
};
}  // namespace

// Codes 2 and 3 share a text, as do 4 and 8, so the number cannot be told from it;
// withFailureCause adds the number.
QString OpisBleduTransmisji(int code)
{
    // The original's texts (Polish, one English); the program's translation gives them in
    // its display language.
    switch (code) {
    case 0:
        return TransmissionResult::tr("Transmisja poprawna");
    case 1:
        return TransmissionResult::tr("Port jest używany");
    case 2:
    case 3:
        return TransmissionResult::tr("Transmisja z zakłóceniami");
    case 4:
    case 8:
        return TransmissionResult::tr("Device not responding");
    default:
        return TransmissionResult::tr("Error %1").arg(code);
    }
}

QString withFailureCause(const QString& text, int code, bus::OpenFailure openFailure)
{
    QString cause;
    // A result classified as None returns the text unchanged, so a success gets no brackets.
    switch (bus::classifyLinkResult(code, openFailure)) {
    case bus::LinkFailure::None:
        return text;
    case bus::LinkFailure::PortMissing:
        cause = TransmissionResult::tr("port missing");
        break;
    case bus::LinkFailure::PortBusy:
        cause = TransmissionResult::tr("port busy or not accessible");
        break;
    case bus::LinkFailure::PortUnusable:
        // Here 2 is mostly a reply that did not repeat the frame sent.
        cause = code == bus::ResultShortWrite ? TransmissionResult::tr("bad answer")
                                              : TransmissionResult::tr("port error");
        break;
    case bus::LinkFailure::NoAnswer:
        cause = TransmissionResult::tr("no answer");
        break;
    case bus::LinkFailure::BadAnswer:
        cause = TransmissionResult::tr("bad answer");
        break;
    case bus::LinkFailure::Cancelled:
        cause = TransmissionResult::tr("cancelled");
        break;
    case bus::LinkFailure::Other:
        cause = TransmissionResult::tr("error");
        break;
    }
    // The first arg call fills %1 and %2 together and leaves %3 for the code, so a translation has
    // to keep all three markers.
    return TransmissionResult::tr("%1 (%2, code %3)").arg(text, cause).arg(code);
}

}  // namespace vq02
