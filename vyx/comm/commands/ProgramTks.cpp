/*
 * Carries a controller's step program over the link in both directions as byte frames with fixed
 * positions. For a send, the steps frame builder first runs as a dry pass that only collects
 * values too large for their bytes, then again to make the frames that go out. For a read, the
 * replies are unpacked at offsets that mirror the order in which the send packs a step. Each
 * sequence stops at its first failing exchange, and that code goes back through
 * WykonajStandardowo.
 */
#include "vyx/comm/commands/ProgramTks.h"

#include <algorithm>

#include <QtGlobal>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

namespace {

constexpr int kDlugoscRamki = 133;  // without the CRC
constexpr char kWypelnienie = '\xDE';
constexpr int kDlugoscPotwierdzenia = 5;
constexpr int kDlugoscKrokow = 208;
constexpr int kDlugoscNazwy = 24;
constexpr int kPrzerwaMs = 200;
constexpr int kPrzesuniecie55 = 12;

QByteArray zCrc(QByteArray ramka)
{
    bus::appendCrc(ramka);
    return ramka;
}

QByteArray glowa(std::uint8_t adres, char litera, int pod, int numer, int czesc)
{
    QByteArray b;
    b.append(static_cast<char>(adres));
    b.append(litera);
    b.append(static_cast<char>(pod));
    b.append(static_cast<char>(numer));
    b.append(static_cast<char>(czesc));
    return b;
}

// For program 55 a kind of 3 travels as 15, while 0 stays 0. k0ZBajtu is the inverse, so the two
// must change together.
int bajtKroku(int k0, int numer)
{
    if (numer != kProgramTksBezNazwy)
        return k0;
    return k0 == 0 ? 0 : k0 + kPrzesuniecie55;
}

// Undoes bajtKroku: for program 55, 15 gives 3 again. Bytes 1 to 12, which bajtKroku does not
// produce from a kind in range, come out as 0 instead of a negative kind.
int k0ZBajtu(int bajt, int numer)
{
    if (numer != kProgramTksBezNazwy)
        return bajt;
    return bajt > 0 ? std::max(bajt - kPrzesuniecie55, 0) : bajt;
}

int wymiana(TFkomunikacja& kom, const QByteArray& ramka, QByteArray& odp, int dlugosc, const TParamTrans& param)
{
    return Wymiana(kom, ramka, odp, dlugosc, param);
}

}  // namespace

const char* const kPoleNumeruProgramu = QT_TRANSLATE_NOOP("vyx::ProgramTks", "Номер программы");

QByteArray RamkaKrokowTks(std::uint8_t adres, const TksProgram& program, int numer, int czesc,
                          setup::wire::WireCheck* check)
{
    using setup::wire::Kind;
    setup::wire::CheckOrOwn c(check);
    setup::wire::WireCheck& k = c.check;
    k.at(numer);
    QByteArray b = glowa(adres, 'C', 0x09, int(k.check(Kind::Unsigned8, numer, kPoleNumeruProgramu)), czesc);
    // Field j of a step is named by the grid's column j + 1.
    const auto bajt = [&](qint64 v, int pole) { k.append8(b, Kind::Unsigned8, v, pole + 1); };
    const auto slowo
        = [&](qint64 v, int pole) { bus::appendU16Le(b, quint16(k.check(Kind::Unsigned16, v, pole + 1))); };
    for (int s = 0; s < 10; ++s) {
        // With czesc 1 and s 3 this is index 13, reported in a fault as step 14.
        const int krok = czesc * 10 + s;
        const auto& w = program.kroki[static_cast<std::size_t>(krok)];
        k.at(numer, krok + 1);
        bajt(w[1], 1);
        bajt(w[2], 2);
        slowo(w[3], 3);
        slowo(w[4], 4);
        bajt(w[5], 5);
        bajt(w[6], 6);
        // The range is tested before the shift of 12 is added, so program 55 stops at 243: 243 +
        // 12 = 255 still fits the byte.
        const setup::wire::Range rodzaje
            = numer == kProgramTksBezNazwy ? setup::wire::Range{0, 255 - kPrzesuniecie55} : setup::wire::Range{0, 255};
        // The kind k0 goes after k1..k6 although it is value 0 of the step. With the filler byte
        // that makes 10 bytes a step, the stride CzytajProgramSterownika relies on.
        b.append(static_cast<char>(bajtKroku(int(k.check(rodzaje, w[0], 1)), numer)));
        b.append(kWypelnienie);
    }
    // The head and ten steps take 5 + 100 = 105 bytes, so 28 filler bytes follow. Padding comes
    // before the CRC because the CRC must cover the filler too.
    return zCrc(b.leftJustified(kDlugoscRamki, kWypelnienie));
}

// Builds both steps frames only for the faults they record; the bytes are dropped, so address 0
// does not matter. Using the real builder keeps the check and the sent layout from drifting apart.
setup::wire::Faults ProgramTksPozaLinia(const TksProgram& program, int numer)
{
    setup::wire::WireCheck check;
    for (int czesc = 0; czesc < 2; ++czesc)
        RamkaKrokowTks(0, program, numer, czesc, &check);
    return check.faults();
}

QByteArray RamkaNazwyTks(std::uint8_t adres, const TksProgram& program, int numer)
{
    QByteArray b = glowa(adres, 'C', 0x08, numer, 0);
    const QByteArray nazwa = program.nazwa.left(16).leftJustified(16, '_');
    // Each character travels lowered by 32: 'A' (65) as 33, the padding '_' (95) as 63. A code
    // below 32 wraps around the byte, 10 becoming 234, and the read's mask brings it back.
    for (const char c : nazwa)
        b.append(static_cast<char>(static_cast<quint8>(c) - 32));
    return zCrc(b.leftJustified(kDlugoscRamki, kWypelnienie));
}

QByteArray RamkaCzytajKrokiTks(std::uint8_t adres, int numer)
{
    return zCrc(glowa(adres, 'F', 0x04, numer, 0) + QByteArray(1, '\0'));
}

QByteArray RamkaCzytajNazweTks(std::uint8_t adres, int numer)
{
    return zCrc(glowa(adres, 'F', 0x05, numer, 0) + QByteArray(1, '\0'));
}

int WyslijProgramSterownika(TFkomunikacja& kom, TksProgram program, int numer, std::uint8_t adres, TParamTrans param)
{
    // Tested outside WykonajStandardowo, so a refusal is returned at once and is not subject to
    // its retry.
    if (!ProgramTksPozaLinia(program, numer).isEmpty())
        return setup::wire::kRefused;
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        int wynik = wymiana(kom, RamkaKrokowTks(adres, program, numer, 0), odp, kDlugoscPotwierdzenia, param);
        if (wynik != 0)
            return wynik;
        kom.timing().waitMs(kPrzerwaMs);
        wynik = wymiana(kom, RamkaKrokowTks(adres, program, numer, 1), odp, kDlugoscPotwierdzenia, param);
        // Ends the sequence for a failure and also for a finished program 55, where wynik is 0.
        if (wynik != 0 || numer == kProgramTksBezNazwy)
            return wynik;
        kom.timing().waitMs(kPrzerwaMs);
        return wymiana(kom, RamkaNazwyTks(adres, program, numer), odp, kDlugoscPotwierdzenia, param);
    });
}

int CzytajProgramSterownika(TFkomunikacja& kom, TksProgram& program, int numer, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        int wynik = wymiana(kom, RamkaCzytajKrokiTks(adres, numer), odp, kDlugoscKrokow, param);
        if (wynik != 0)
            return wynik;
        for (int s = 0; s < 20; ++s) {
            auto& k = program.kroki[static_cast<std::size_t>(s)];
            // Step 20 (s = 19) starts at byte 195 and has its kind at byte 203, inside the
            // 208-byte reply. The tenth byte of each step is skipped.
            const int o = 5 + 10 * s;
            k[1] = bus::getU8(odp, o);
            k[2] = bus::getU8(odp, o + 1);
            k[3] = bus::getU16Le(odp, o + 2);
            k[4] = bus::getU16Le(odp, o + 4);
            k[5] = bus::getU8(odp, o + 6);
            k[6] = bus::getU8(odp, o + 7);
            k[0] = k0ZBajtu(bus::getU8(odp, o + 8), numer);
        }
        if (numer == kProgramTksBezNazwy)
            return 0;
        kom.timing().waitMs(kPrzerwaMs);
        // The steps are already in `program` here, so a failed name read returns its code with the
        // new steps beside the old name.
        wynik = wymiana(kom, RamkaCzytajNazweTks(adres, numer), odp, kDlugoscNazwy, param);
        if (wynik != 0)
            return wynik;
        QByteArray nazwa(16, ' ');
        for (int j = 1; j <= 16; ++j) {
            // Name bytes start at reply byte 5. A 33 turns back into 'A'; a 63 turns into '_',
            // which is left as the blank the buffer was filled with. The name is therefore 16
            // characters long, trailing blanks included, and an underscore inside it also reads as
            // a blank.
            const int c = (bus::getU8(odp, 4 + j) + 32) & 0xFF;
            if (c != '_')
                nazwa[j - 1] = static_cast<char>(c);
        }
        program.nazwa = nazwa;
        return 0;
    });
}

}  // namespace vyx
