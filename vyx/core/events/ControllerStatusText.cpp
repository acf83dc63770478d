/*
 * Turns a status code into display text by a chain of tests in which the first match wins, so
 * their order matters.
 */
#include "vyx/core/events/ControllerStatusText.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

QString OpisStatusuSterownika(int kod, const QString& typSterownika, const QString& tekst)
{
    // Tested before the subtraction below: 4201 becomes 200 there, yet does not count as a lost
    // connection.
    if (kod == 200)
        return QCoreApplication::translate("vyx::ControllerStatusText", "Нет связи");
    if (!isHlsDirect(typSterownika))
        return QStringLiteral("ERROR-%1").arg(kod);
    // 4006 becomes 5, shown below as "ERROR-6".
    if (kod > 4000)
        kod -= 4001;
    // The tolerance codes must come before the test for 89 and above, which would catch them too.
    if (kod == 118 || kod == 198)
        return QCoreApplication::translate("vyx::ControllerStatusText", "допустимое отклонение Влажн. от заданной:");
    if (kod == 119 || kod == 199)
        return QCoreApplication::translate("vyx::ControllerStatusText", "допустимое отклонение темп. от заданной:");
    if (kod >= 89)
        return tekst;
    if (typSterownika == kTypeHls500)
        return QStringLiteral("ERROR-") + tekst;
    return QStringLiteral("ERROR-%1 %2").arg(kod + 1).arg(tekst);
}

}  // namespace vyx
