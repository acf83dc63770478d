/*
 * Records out-of-limit findings as texts and settles which value a window takes back from a box.
 */
#include "setup/editors/shared/FieldLimit.h"

#include <algorithm>

#include <QCoreApplication>

namespace setup {

void appendOutOfLimits(QVector<OutOfLimits>& found, const QString& section, int number, const char* name, qint64 value,
                       qint64 minimum, qint64 maximum)
{
    found.append({section, number, 0, QCoreApplication::translate("setup::ValueLimits", name), QString::number(value),
                  QString::number(minimum), QString::number(maximum)});
}

// Keeps an out-of-range value the user did not touch. With held 120 and range 0 to 100, shown 100
// gives 120 back, while shown 50 gives 50. A list without a selection shows -1, which also keeps
// 120.
int takenFromBox(int shown, int held, int minimum, int maximum)
{
    const int nearest = std::clamp(held, minimum, maximum);
    if (held != nearest && (shown == nearest || shown < minimum))
        return held;
    return std::clamp(shown, minimum, maximum);
}

void checkRelayPattern(QVector<OutOfLimits>& found, const QString& section, int number, const RelayPattern& relays)
{
    // Switches are indexed from 0 but named from 1 in the message.
    for (std::size_t k = 0; k < relays.size(); ++k)
        if (relays[k] > 1)
            found.append({section, number, 0,
                          QCoreApplication::translate("setup::ValueLimits", "Przekaźnik %1").arg(k + 1),
                          QString::number(relays[k]), QStringLiteral("0"), QStringLiteral("1")});
}

}  // namespace setup
