#include "vyx/comm/commands/CzescProgramuQvex700.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/CodePages.h"

namespace vyx {

namespace {

constexpr int kPoczatekNazwy = 4;
constexpr int kPoczatekKrokow = 52;

}  // namespace

QByteArray SpakujCzescProgramu(const vyx::TProgramQvex700& program, int czesc)
{
    QByteArray d(kDlugoscCzesciProgramu, '\0');
    bus::putU8(d, 0, static_cast<quint8>(program.nr_prog & 0xFF));
    bus::putU8(d, 1, static_cast<quint8>(czesc));
    const QString nazwa = program.nazwa.left(kZnakiNazwyWCzesci);
    for (int i = 0; i < nazwa.size(); ++i)
        bus::putU16Le(d, kPoczatekNazwy + 2 * i, nazwa[i].unicode());
    for (int j = 0; j < kKrokiWCzesci; ++j) {
        const vyx::TKrokQvex700& k = program.kroki[static_cast<size_t>(czesc * kKrokiWCzesci + j)];
        const int o = kPoczatekKrokow + kDlugoscKrokuNaLinii * j;
        bus::putU8(d, o, static_cast<quint8>(k.pole(1)));
        bus::putU16Le(d, o + 1, static_cast<quint16>(k.pole(6) * 60 + k.pole(7)));
        bus::putU16Le(d, o + 3, static_cast<quint16>(k.pole(2) * 10));
        bus::putU16Le(d, o + 5, static_cast<quint16>(k.pole(3) * 10));
        bus::putU16Le(d, o + 7, static_cast<quint16>(k.pole(4)));
        for (int n = 8; n <= 15; ++n)
            bus::putI16Le(d, o + 9 + 2 * (n - 8), static_cast<qint16>(k.pole(n)));
        bus::putI16Le(d, o + 25, static_cast<qint16>(k.pole(5)));
    }
    return d;
}

void RozpakujKrokiCzesci(const QByteArray& b, int poczatek, int czesc, vyx::TProgramQvex700& program)
{
    for (int j = 0; j < kKrokiWCzesci; ++j) {
        vyx::TKrokQvex700& k = program.kroki[static_cast<size_t>(czesc * kKrokiWCzesci + j)];
        const int o = poczatek + kPoczatekKrokow + kDlugoscKrokuNaLinii * j;
        k.ustawPole(1, bus::getU8(b, o));
        const int minuty = bus::getU16Le(b, o + 1);
        k.ustawPole(6, minuty / 60);
        k.ustawPole(7, minuty % 60);
        k.ustawPole(2, bus::getU16Le(b, o + 3) / 10);
        k.ustawPole(3, bus::getU16Le(b, o + 5) / 10);
        k.ustawPole(4, bus::getU16Le(b, o + 7));
        for (int n = 8; n <= 15; ++n)
            k.ustawPole(n, bus::getI16Le(b, o + 9 + 2 * (n - 8)));
        k.ustawPole(5, bus::getI16Le(b, o + 25));
    }
}

}  // namespace vyx
