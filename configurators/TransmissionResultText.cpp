#include "configurators/TransmissionResultText.h"

namespace vq02 {

QString OpisBleduTransmisji(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Transmisja poprawna");
    case 1: return QStringLiteral("Port jest używany");
    case 2:
    case 3: return QStringLiteral("Transmisja z zakłóceniami");
    case 4:
    case 8: return QStringLiteral("Device not responding");
    default: return QStringLiteral("Error %1").arg(code);
    }
}

}  // namespace vq02
