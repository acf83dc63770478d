/*
 * Sorts the numeric result of a bus command into the few causes a user can be told; the failure of
 * the last open matters just where the code itself is a port error.
 */
#include "common/bus/LinkFailure.h"

#include "common/bus/Frame.h"

namespace bus {

namespace {
// The code the command layers give for a well-formed reply carrying another command letter.
constexpr int kWrongLetterCode = 7;
}  // namespace

LinkFailure classifyLinkResult(int code, OpenFailure openFailure)
{
    switch (code) {
    case ResultOk:
        return LinkFailure::None;
    case ResultPortError:
    case ResultPortMissing:
        switch (openFailure) {
        case OpenFailure::Missing:
            return LinkFailure::PortMissing;
        case OpenFailure::Unopenable:
            return LinkFailure::PortBusy;
        case OpenFailure::Setup:
        case OpenFailure::None:
            // The open gave no closer reason, so the code decides between a missing and an
            // unusable port.
            return code == ResultPortMissing ? LinkFailure::PortMissing : LinkFailure::PortUnusable;
        }
        // Reached just by a value outside the enumeration, as the four enumerators return above.
        return LinkFailure::PortUnusable;
    case ResultShortWrite:
        return LinkFailure::PortUnusable;
    case ResultNoReply:
        return LinkFailure::NoAnswer;
    case ResultWrongLength:
    case ResultBadCrc:
    case ResultOtherAddress:
    case kWrongLetterCode:
        return LinkFailure::BadAnswer;
    case ResultWorkEnding:
        return LinkFailure::Cancelled;
    default:
        return LinkFailure::Other;
    }
}

}  // namespace bus
