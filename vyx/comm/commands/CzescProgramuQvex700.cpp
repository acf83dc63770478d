/*
 * Translates a Qvex 700 program between its record and the 412-byte parts it travels in. Writing
 * takes each step through wartosciKroku to krok::stepBytes, which is given the WireCheck; reading
 * takes it from krok::decodeStep straight back into the record. ProgramQvex700PozaLinia packs all
 * five parts just to collect the faults, so checking and sending share one packing path.
 */
#include "vyx/comm/commands/CzescProgramuQvex700.h"

#include "common/bus/ByteToolkit.h"
#include "common/records/Qvex700StepWire.h"

namespace vyx {

namespace {

constexpr int kPoczatekNazwy = 4;
constexpr int kBajtyNazwy = 2 * kZnakiNazwyWCzesci;
constexpr int kPoczatekKrokow = 52;

namespace krok = setup::qvex700step;
// The loops over the additions index both step types with one bound, so the two counts have to
// agree.
static_assert(vyx::TKrokQvex700::kLiczbaDodatkow == krok::kAdditions);

krok::StepValues wartosciKroku(const vyx::TKrokQvex700& s)
{
    krok::StepValues w;
    w.name = s.nazwa_kroku;
    w.hours = s.godziny;
    w.minutes = s.minuty;
    w.ai11 = s.ai1_1;
    w.ai13 = s.ai1_3;
    w.humidity = s.wilgotnosc;
    for (int n = 0; n < krok::kAdditions; ++n)
        w.additions[size_t(n)] = s.dodatki[size_t(n)];
    w.delta = s.delta;
    return w;
}

}  // namespace

QByteArray SpakujCzescProgramu(const vyx::TProgramQvex700& program, int czesc, setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn wlasnaLubDana(check);
    setup::wire::WireCheck& k = wlasnaLubDana.check;
    QByteArray d(kDlugoscCzesciProgramu, '\0');
    bus::putU8(d, 0, static_cast<quint8>(program.nr_prog & 0xFF));
    bus::putU8(d, 1, static_cast<quint8>(czesc));
    d.replace(kPoczatekNazwy, kBajtyNazwy, text::NazwaDoUtf16(program.nazwa, kZnakiNazwyWCzesci, kBajtyNazwy));
    for (int j = 0; j < kKrokiWCzesci; ++j) {
        // Part 3 with j = 4 is index 34, named step 35 in the check, at bytes 196 to 231. czesc
        // has to be 0 to 4 for the index to stay within the 50 steps.
        const int numer = czesc * kKrokiWCzesci + j;
        k.at(program.nr_prog + 1, numer + 1);
        d.replace(kPoczatekKrokow + kDlugoscKrokuNaLinii * j, kDlugoscKrokuNaLinii,
                  krok::stepBytes(wartosciKroku(program.kroki[static_cast<size_t>(numer)]), k));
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
    // Only the steps are taken over; the part's program index and name are not looked at here.
    for (int j = 0; j < kKrokiWCzesci; ++j) {
        vyx::TKrokQvex700& k = program.kroki[static_cast<size_t>(czesc * kKrokiWCzesci + j)];
        const krok::StepValues w = krok::decodeStep(b, poczatek + kPoczatekKrokow + kDlugoscKrokuNaLinii * j);
        k.nazwa_kroku = qint32(w.name);
        k.godziny = qint32(w.hours);
        k.minuty = qint32(w.minutes);
        k.ai1_1 = qint32(w.ai11);
        k.ai1_3 = qint32(w.ai13);
        k.wilgotnosc = qint32(w.humidity);
        for (int n = 0; n < krok::kAdditions; ++n)
            k.dodatki[size_t(n)] = qint32(w.additions[size_t(n)]);
        k.delta = qint32(w.delta);
    }
}

}  // namespace vyx
