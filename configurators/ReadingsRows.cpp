/*
 * Turns one current-values record into the texts of a two-column grid. emptyReadingRows supplies
 * the parameter names with blank values and readingValues the matching texts, and the two are
 * joined by position alone. A parameter added, removed or moved in one list therefore needs the
 * same change in the other.
 */
#include "configurators/ReadingsRows.h"

#include <QLocale>

#include "common/text/DelphiTime.h"

namespace vq02 {
namespace {

const char* const kParameters[] = {
    "Data processing test",
    "Date & time",
    "Chamber temp.",
    "Core temp.",
    "Humidity",
    "Page DF",
    "Page PC",
    "Logging frequency [min]",
    "(B) status",
    "Program",
    "Cycle",
    "Cycle set time",
    "cycle time",
    "set chamber",
    "set core ",
    "set delta",
    "relays",
    "set humidity min",
    "set humidity max",
};

QString longTimeFormat()
{
    // The long format may carry a time-zone field; a plain time has none.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    // Taking the zone letter out of a format such as "h:mm:ss AP t" leaves a trailing blank, which
    // the trim removes.
    return format.trimmed();
}

QString temperature(std::int16_t tenths, const QString& unit)
{
    // Divided by 10.0 to keep the decimal: -185 with " °C" gives "-18.5 °C".
    return QString::asprintf("%3.1f", tenths / 10.0) + unit;
}

}  // namespace

QList<ReadingRow> emptyReadingRows()
{
    QList<ReadingRow> rows;
    int lp = 0;
    for (const char* parameter : kParameters)
        rows.append(ReadingRow{QString::fromLatin1(parameter), QString(), lp++});
    return rows;
}

QString localTimeText(const QTime& time)
{
    return QLocale().toString(time, longTimeFormat());
}

QString localDateTimeText(const QDateTime& dateTime)
{
    return dateTime.isValid() ? text::DataCzasTekst(dateTime) : QString();
}

QStringList readingValues(const TVQ_vyxTest& r)
{
    // Just the suffix is chosen here, the numbers are not converted; a unit code other than 1
    // shows as °C.
    const QString unit = r.unitTemp == 1 ? QStringLiteral(" F") : QStringLiteral(" °C");
    // Page numbers are zero-padded to five digits, 42 as "00042"; setDelta is printed as stored,
    // without the division by ten.
    return {
        r.DataTest == 0 ? QStringLiteral("OK") : QStringLiteral("Fail"),
        localDateTimeText(r.DateTime),
        temperature(r.ChamberT, unit),
        temperature(r.CoreT, unit),
        QString::asprintf("%d %%", r.Humidity),
        QString::asprintf("%5.5d", r.PageDF),
        QString::asprintf("%5.5d", r.PagePC),
        QString::asprintf("%d [min]", r.LoggingMmin),
        QString::number(r.BLRstatus),
        QString::number(r.ProgramNr),
        QString::number(r.CycleNr),
        localTimeText(r.CycleSetTime),
        localTimeText(r.CycleTime),
        temperature(r.setChamber, unit),
        temperature(r.setCore, unit),
        QString::number(r.setDelta),
        r.przekaznikiStr,
        QString::number(r.setHumidityAdMin),
        QString::number(r.setHumidityAdMax),
    };
}

}  // namespace vq02
