/*
 * Packs a controller's current values for forwarding: the low byte of the device type, then four
 * 16-bit numbers in tenths, all replaced by one marker value when the transmission status is not
 * 0.
 */
#include "vyx/acquisition/CurrentValueForwarding.h"

#include "common/bus/ByteToolkit.h"

namespace vyx {

namespace {

quint16 dziesieciokrotnosc(double v)
{
    // Cuts towards zero and keeps the sign bits: -1.5 gives -15, sent as 65521.
    return quint16(qint16(qint32(v * 10.0)));
}

}  // namespace

QByteArray BajtyPrzekazaniaBiezacych(int deviceTypeInt, const TDaneBiezace& d)
{
    QByteArray b;
    b.append(char(deviceTypeInt & 0xFF));
    const double wartosci[4] = {d.Kanal(1), d.Kanal(2), d.Kanal(3), d.Wilgotnosc};
    for (double v : wartosci)
        bus::appendU16Be(b, d.StatusTransmisji != 0 ? kBrakWartosciPrzekazanej : dziesieciokrotnosc(v));
    return b;
}

int KodPredkosciPrzekazania(int baud)
{
    return baud == 9600 ? 6 : 8;
}

}  // namespace vyx
