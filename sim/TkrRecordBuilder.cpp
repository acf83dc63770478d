/*
 * Packs one log record into a zero-filled page at fixed offsets, so the offsets not written here
 * read as 0.
 */
#include "sim/TkrRecordBuilder.h"

#include "common/bus/ByteToolkit.h"

namespace sim {

QByteArray TkrRecordBuilder::page() const
{
    QByteArray p(kPageSize, '\0');
    const QDate d = time.date();
    const QTime t = time.time();
    bus::putU8(p, 0, quint8(kind));
    bus::putU8(p, 1, quint8(t.second()));
    bus::putU8(p, 2, quint8(t.minute()));
    bus::putU8(p, 3, quint8(t.hour()));
    bus::putU8(p, 4, quint8(d.day()));
    bus::putU8(p, 5, quint8(month >= 0 ? month : d.month()));
    bus::putU8(p, 6, quint8(d.year() - 2000));
    // Numbers start at 1; a 0 given here would wrap to 255 in the byte.
    bus::putU8(p, 7, quint8(program - 1));
    bus::putU8(p, 8, quint8(cycle - 1));
    bus::putU8(p, 9, quint8(step - 1));
    bus::putU8(p, 10, quint8(setHumidity));
    // Negative values go out in two's complement: -3000, the chamber value for no sensor, is
    // 0xF448 and is stored as 0x48, 0xF4.
    bus::putI16Le(p, 12, qint16(chamber));
    bus::putI16Le(p, 14, qint16(setTemperature));
    bus::putI16Le(p, 16, qint16(core));
    bus::putI16Le(p, 18, qint16(setCore));
    bus::putI32Le(p, 24, setCycleMinutes);
    bus::putI32Le(p, 28, phaseTime1);
    bus::putI32Le(p, 32, phaseTime2);
    bus::putU16Le(p, 40, quint16(processNumber));
    bus::putU8(p, kRecordSize, 0xFF);
    return p;
}

}  // namespace sim
