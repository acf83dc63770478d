/*
 * Turns the build's two version numbers into text, padding minor 7 to 07 and leaving 12 unchanged.
 */
#include "vyx/core/VersionText.h"

namespace vyx {

QString formatVersionText(int major, int minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString TekstWersji()
{
    return formatVersionText(VYX_VERSION_MAJOR, VYX_VERSION_MINOR);
}

}  // namespace vyx
