/*
 * Turns the raw data bytes of a converter's information reply into a record, field by field at
 * fixed offsets.
 */
#include "common/bus/TVQ_info.h"

#include "common/bus/ByteToolkit.h"

namespace vq02 {

bool unpackInfo(const QByteArray& data, TVQ_info& info)
{
    info = TVQ_info{};
    // Checked once here, so the fixed offsets below, up to byte 16, all lie inside the data.
    if (data.size() != TVQ_info::kWireSize)
        return false;
    info.czasProbkowania = bus::getU16Be(data, 0);
    info.czestRejestracji = bus::getU16Be(data, 2);
    info.licznikProcesow = bus::getU16Be(data, 4);
    info.StronaOdczyt = bus::getU16Be(data, 6);
    info.StronaZapis = bus::getU16Be(data, 8);
    info.adresPc = bus::getU8(data, 10);
    info.adres = bus::getU8(data, 11);
    info.kompilator = bus::getU16Be(data, 12);
    info.build = bus::getU16Be(data, 14);
    info.soft = bus::getU8(data, 16);
    return true;
}

}  // namespace vq02
