#include "setup/editors/shared/FieldLimit.h"

#include <QCoreApplication>

namespace setup {

void appendOutOfLimits(QVector<OutOfLimits>& found, const QString& section, int number, const char* name, qint64 value,
                       qint64 minimum, qint64 maximum)
{
    found.append({section, number, 0, QCoreApplication::translate("setup::ValueLimits", name), QString::number(value),
                  QString::number(minimum), QString::number(maximum)});
}

void checkRelayPattern(QVector<OutOfLimits>& found, const QString& section, int number, const RelayPattern& relays)
{
    for (std::size_t k = 0; k < relays.size(); ++k)
        if (relays[k] > 1)
            found.append({section, number, 0,
                          QCoreApplication::translate("setup::ValueLimits", "Przekaźnik %1").arg(k + 1),
                          QString::number(relays[k]), QStringLiteral("0"), QStringLiteral("1")});
}

}  // namespace setup
