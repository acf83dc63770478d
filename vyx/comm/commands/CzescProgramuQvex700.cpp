#include "vyx/comm/commands/CzescProgramuQvex700.h"

#include "common/bus/ByteToolkit.h"

namespace vyx {

namespace {

constexpr int kPoczatekNazwy = 4;
constexpr int kBajtyNazwy = 2 * kZnakiNazwyWCzesci;
constexpr int kPoczatekKrokow = 52;
// The editor grid's columns that name the step values.
constexpr int kKolumnaNazwy = 1;
constexpr int kKolumnaGodzin = 2;
constexpr int kKolumnaMinut = 3;
constexpr int kKolumnaAi11 = 4;
constexpr int kKolumnaAi13 = 5;
constexpr int kKolumnaWilgotnosci = 6;
constexpr int kKolumnaDelty = 7;
constexpr int kKolumnaDodatku1 = 8;
constexpr int kNajwiecejGodzin = (65535 - 59) / 60;

}  // namespace

QByteArray SpakujCzescProgramu(const vyx::TProgramQvex700& program, int czesc, setup::wire::WireCheck* check)
{
    using setup::wire::Kind;
    constexpr auto wDziesiatych = setup::wire::Unit::Tenths;  // the delta and the additions
    setup::wire::CheckOrOwn wlasnaLubDana(check);
    setup::wire::WireCheck& k = wlasnaLubDana.check;
    QByteArray d(kDlugoscCzesciProgramu, '\0');
    bus::putU8(d, 0, static_cast<quint8>(program.nr_prog & 0xFF));
    bus::putU8(d, 1, static_cast<quint8>(czesc));
    d.replace(kPoczatekNazwy, kBajtyNazwy, text::NazwaDoUtf16(program.nazwa, kZnakiNazwyWCzesci, kBajtyNazwy));
    const auto slowo16 = [&](int o, Kind rodzaj, qint64 v, setup::wire::Field pole, int skala = 1) {
        bus::putU16Le(d, o, static_cast<quint16>(k.check(setup::wire::scaledRange(rodzaj, skala), v, pole) * skala));
    };
    for (int j = 0; j < kKrokiWCzesci; ++j) {
        const int numer = czesc * kKrokiWCzesci + j;
        const vyx::TKrokQvex700& s = program.kroki[static_cast<size_t>(numer)];
        const int o = kPoczatekKrokow + kDlugoscKrokuNaLinii * j;
        k.at(program.nr_prog + 1, numer + 1);
        bus::putU8(d, o, static_cast<quint8>(k.check(Kind::Unsigned8, s.nazwa_kroku, kKolumnaNazwy)));
        // Hours and minutes travel as one count of minutes.
        k.check(setup::wire::Range{0, kNajwiecejGodzin}, s.godziny, kKolumnaGodzin);
        k.check(setup::wire::Range{0, 59}, s.minuty, kKolumnaMinut);
        bus::putU16Le(d, o + 1, static_cast<quint16>(s.godziny * 60 + s.minuty));
        slowo16(o + 3, Kind::Signed16, s.ai1_1, kKolumnaAi11, 10);
        slowo16(o + 5, Kind::Signed16, s.ai1_3, kKolumnaAi13, 10);
        slowo16(o + 7, Kind::Unsigned16, s.wilgotnosc, kKolumnaWilgotnosci);
        for (int n = 0; n < vyx::TKrokQvex700::kLiczbaDodatkow; ++n)
            slowo16(o + 9 + 2 * n, Kind::Signed16, s.dodatki[static_cast<size_t>(n)],
                    {kKolumnaDodatku1 + n, wDziesiatych});
        slowo16(o + 25, Kind::Signed16, s.delta, {kKolumnaDelty, wDziesiatych});
    }
    return d;
}

setup::wire::Faults ProgramQvex700PozaLinia(const vyx::TProgramQvex700& program)
{
    setup::wire::WireCheck check;
    for (int czesc = 0; czesc < kLiczbaCzesciProgramu; ++czesc)
        SpakujCzescProgramu(program, czesc, &check);
    return check.faults();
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
        k.ustawPole(2, bus::getI16Le(b, o + 3) / 10);
        k.ustawPole(3, bus::getI16Le(b, o + 5) / 10);
        k.ustawPole(4, bus::getU16Le(b, o + 7));
        for (int n = 8; n <= 15; ++n)
            k.ustawPole(n, bus::getI16Le(b, o + 9 + 2 * (n - 8)));
        k.ustawPole(5, bus::getI16Le(b, o + 25));
    }
}

}  // namespace vyx
