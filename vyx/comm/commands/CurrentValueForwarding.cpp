#include "vyx/comm/commands/CurrentValueForwarding.h"

#include <charconv>
#include <string>
#include <string_view>

#include "common/bus/ByteToolkit.h"

namespace vyx {

namespace {

// The tenfold of the value the channel holds, cut toward zero. The value is taken as
// the decimal its float stands for (72.7, not 72.69999694...), so a reading in tenths
// goes out as it was read.
quint16 dziesieciokrotnosc(float v)
{
    char tekst[64];
    const auto koniec = std::to_chars(tekst, tekst + sizeof tekst, v, std::chars_format::fixed).ptr;
    const std::string_view liczba(tekst, size_t(koniec - tekst));
    const size_t kropka = liczba.find('.');
    std::string cyfry(liczba.substr(0, kropka));
    cyfry += kropka == std::string_view::npos ? '0' : liczba[kropka + 1];
    long long dziesiate = 0;  // stays 0 for a value with no digits (not finite)
    std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), dziesiate);
    return quint16(qint16(qint32(dziesiate)));
}

}  // namespace

QByteArray BajtyPrzekazaniaBiezacych(int deviceTypeInt, const TDaneBiezace& d)
{
    QByteArray b;
    b.append(char(deviceTypeInt & 0xFF));
    const float wartosci[4] = {d.Kanal(1), d.Kanal(2), d.Kanal(3), d.Wilgotnosc};
    for (float v : wartosci)
        bus::appendU16Be(b, d.StatusTransmisji != 0 ? kBrakWartosciPrzekazanej : dziesieciokrotnosc(v));
    return b;
}

int KodPredkosciPrzekazania(int baud)
{
    return baud == 9600 ? 6 : 8;
}

}  // namespace vyx
