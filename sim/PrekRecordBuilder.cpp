/*
 * Packs one log record into 11 bytes, with the second split over the spare bits of two of them.
 */
#include "sim/PrekRecordBuilder.h"

#include "common/bus/ByteToolkit.h"

namespace sim {

QByteArray PrekRecordBuilder::record() const
{
    QByteArray r(kRecordSize, '\0');
    const QDate d = time.date();
    const QTime t = time.time();
    const int second = kind == kKindWithoutSeconds ? 0 : t.second();
    bus::putU8(r, 0, quint8((kind & 0xE0) | (d.day() & 0x1F)));
    bus::putU8(r, 1, quint8(d.year() - 2000));
    // Second 45 (binary 101101) puts 13 above the month here and 2 above the hour in the next
    // byte.
    bus::putU8(r, 2, quint8((d.month() & 0x0F) | (second & 0x0F) << 4));
    bus::putU8(r, 3, quint8((t.hour() & 0x3F) | (second >> 4 & 0x03) << 6));
    bus::putU8(r, 4, quint8(t.minute()));
    bus::putI16Be(r, 5, qint16(chamber));
    bus::putI16Be(r, 7, qint16(core));
    bus::putI16Be(r, 9, qint16(plate));
    return r;
}

}  // namespace sim
