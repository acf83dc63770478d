/*
 * Converts a Qvex 700 program to and from its fixed-size image, with both directions sharing the
 * offsets below. Packing starts from an all-zero buffer and writes just the used positions, so the
 * gaps and unused step entries stay zero. The name's form is chosen while packing and read back
 * before the name is decoded, since it decides how each 16-bit character is understood.
 */
#include "vyx/core/catalog/ProgramQvex700Image.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/text/Charsets.h"

namespace vyx {

namespace {

constexpr int kDlugoscNazwyObrazu = 50;
constexpr int kPoczatekKrokow = 100;
constexpr int kRozmiarKroku = 168;
// Fifteen int32 fields come first: 15 * 4 = 60.
constexpr int kPozycjaRezerwy = 60;  // in a step entry
constexpr int kPozycjaNrProg = 16900;

// The index is 0-based: step 1 starts at 100 and step 50 (index 49) at 100 + 168 * 49 = 8332.
int poczatekKroku(int indeks)
{
    return kPoczatekKrokow + kRozmiarKroku * indeks;
}

}  // namespace

quint8 KodZnakuNaAnsi(quint16 kod)
{
    // 419 is 0x1A3, so its low byte alone would give 0xA3, a different character.
    return kod == 419 ? quint8('?') : quint8(kod & 0xFF);
}

QByteArray ProgramQvex700NaObraz(const TProgramQvex700& program)
{
    QByteArray obraz(kRozmiarObrazuProgramuQvex700, '\0');
    const QString nazwa = program.nazwa.left(kDlugoscNazwyObrazu);
    // One character outside the code page, or a zero character, switches the whole name to the
    // 16-bit form. An empty name counts as Windows-1251.
    const bool calaW1251 = std::all_of(nazwa.cbegin(), nazwa.cend(), [](QChar z) {
        return z.unicode() != 0 && text::byteOf(text::CodePage::Windows1251, z.unicode()) >= 0;
    });
    for (int i = 0; i < nazwa.size(); ++i) {
        const char16_t z = nazwa[i].unicode();
        bus::putU16Le(obraz, 2 * i, calaW1251 ? quint16(text::byteOf(text::CodePage::Windows1251, z)) : quint16(z));
    }
    if (!calaW1251)
        bus::putI32Le(obraz, kPozycjaFormyNazwy, kNazwaUtf16);
    for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k) {
        const TKrokQvex700& krok = program.kroki[size_t(k)];
        const int p = poczatekKroku(k);
        for (int pole = 1; pole <= TKrokQvex700::kLiczbaPol; ++pole)
            bus::putI32Le(obraz, p + 4 * (pole - 1), krok.pole(pole));
        for (int r = 0; r < TKrokQvex700::kLiczbaRezerw; ++r)
            bus::putU16Le(obraz, p + kPozycjaRezerwy + 2 * r, krok.rezerwa[size_t(r)]);
    }
    bus::putI32Le(obraz, kPozycjaNrProg, program.nr_prog);
    return obraz;
}

void ObrazNaProgramQvex700(const QByteArray& obraz, TProgramQvex700& program)
{
    // The toolkit reads a byte outside the buffer as 0: a short image reads zero-padded.
    const QByteArray o = obraz.left(kRozmiarObrazuProgramuQvex700);
    // Any form value other than kNazwaUtf16 is read as Windows-1251.
    const bool utf16 = bus::getI32Le(o, kPozycjaFormyNazwy) == kNazwaUtf16;
    program.nazwa.clear();
    for (int i = 0; i < kDlugoscNazwyObrazu; ++i) {
        const quint16 kod = bus::getU16Le(o, 2 * i);
        // A zero is skipped, not taken as the end, so characters after a gap are still read.
        if (utf16 ? kod == 0 : (kod & 0xFF) == 0)
            continue;
        program.nazwa
            += utf16 ? QChar(char16_t(kod)) : QChar(text::charOf(text::CodePage::Windows1251, KodZnakuNaAnsi(kod)));
    }
    program.nr_prog = bus::getI32Le(o, kPozycjaNrProg);
    for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k) {
        TKrokQvex700& krok = program.kroki[size_t(k)];
        const int p = poczatekKroku(k);
        for (int pole = 1; pole <= TKrokQvex700::kLiczbaPol; ++pole)
            krok.ustawPole(pole, bus::getI32Le(o, p + 4 * (pole - 1)));
        for (int r = 0; r < TKrokQvex700::kLiczbaRezerw; ++r)
            krok.rezerwa[size_t(r)] = quint8(bus::getU16Le(o, p + kPozycjaRezerwy + 2 * r) & 0xFF);
    }
}

}  // namespace vyx
