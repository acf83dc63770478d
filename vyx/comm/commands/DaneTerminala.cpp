/*
 * Packs an identification terminal's configuration into the byte blocks the terminal exchanges and
 * unpacks them again. Code lengths travel in the setup block, apart from the codes themselves, so
 * packIdEntry has to be told the length by its caller. Texts go through the given code page in
 * both directions, and the same page must be used for both. Each packing starts from a zero-filled
 * buffer, so whatever a field does not cover goes out as zero.
 */
#include "vyx/comm/commands/DaneTerminala.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/Charsets.h"
#include "vyx/comm/readings/DekoderyCPL.h"

namespace vyx {

namespace {

constexpr int kSetupB = 0;
constexpr int kCounter = 2;
constexpr int kName = 8;
constexpr int kNameSize = 25;
constexpr int kName2 = 33;
constexpr int kName2Size = 20;
constexpr int kSettingA = 53;
constexpr int kListNameSize = 16;
constexpr int kVersion = 190;
constexpr int kVersionSize = 4;
constexpr int kTextSize = 16;

constexpr int listName(int n)
{
    // A list descriptor is 17 bytes, 16 of name and one of flags: list 1 has them at 71 and 87,
    // list 7 at 173 and 189.
    return 54 + 17 * n;
}
constexpr int listFlags(int n)
{
    return 70 + 17 * n;
}
// Lists 1 to 7 end inside what is written; the next one begins on the version text.
static_assert(listFlags(kTerminalListsInSetup) < kTerminalSetupWritten);
static_assert(listName(kTerminalListsInSetup + 1) == kVersion);

void putText(QByteArray& b, int off, int size, const QString& t, text::CodePage strona)
{
    // The cut comes after encoding, so size limits bytes and not QString characters.
    bus::putFixedText(b, off, size, text::encode(strona, t).left(size));
}

}  // namespace

TDaneTerminala::TDaneTerminala()
{
    // Sized up front, so an entry can be addressed by its number before anything has been read.
    for (int n = 1; n <= kTerminalLists; ++n)
        Listy[static_cast<size_t>(n - 1)].resize(static_cast<size_t>(terminalListEntries(n)));
}

int terminalListEntries(int lista)
{
    if (lista == 0)
        return kTerminalOperators;
    return lista == 1 ? kTerminalList1Entries : kTerminalListEntries;
}

int terminalListBlocks(int lista)
{
    // List 1 takes 100 blocks, the operators and the other lists 10.
    return terminalListEntries(lista) / kTerminalEntriesPerBlock;
}

QByteArray packSetupBlock(const TDaneTerminala& d, text::CodePage strona)
{
    QByteArray b(kTerminalSetupWritten, '\0');
    putText(b, kName, kNameSize, d.Nazwa, strona);
    putText(b, kName2, kName2Size, d.Nazwa2, strona);
    bus::putU8(b, kSettingA, static_cast<quint8>(d.UstawienieA));
    for (int n = 1; n <= kTerminalListsInSetup; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        putText(b, listName(n), kListNameSize, d.NazwyList[i], strona);
        // The flags keep the length minus 1 in four bits: 1 to 16 digits.
        const int dlugosc = qBound(1, int(d.DlugosciKodow[i]), 16);
        // A length of 4 goes out as 3 and 16 as 15; unpackSetupBlock adds the 1 back.
        bus::putU8(b, listFlags(n), static_cast<quint8>(dlugosc - 1));
    }
    return b;
}

void unpackSetupBlock(const QByteArray& dane, TDaneTerminala& d, text::CodePage strona)
{
    d.UstawienieB = bus::getU8(dane, kSetupB);
    d.Licznik = bus::getU16Be(dane, kCounter);
    d.Nazwa = BajtyNaTekst(dane, kName, kNameSize, strona);
    d.Nazwa2 = BajtyNaTekst(dane, kName2, kName2Size, strona);
    d.UstawienieA = bus::getU8(dane, kSettingA);
    for (int n = 1; n <= kTerminalLists; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        // A reply of 150 bytes reaches the flags of list 4 (138) but not those of list 5 (155), so
        // lists 5 to 8 are blanked instead of keeping old values.
        if (n > kTerminalListsInSetup || listFlags(n) >= dane.size()) {
            d.NazwyList[i].clear();
            d.DlugosciKodow[i] = 0;
            continue;
        }
        d.NazwyList[i] = BajtyNaTekst(dane, listName(n), kListNameSize, strona);
        d.DlugosciKodow[i] = static_cast<quint16>((bus::getU8(dane, listFlags(n)) & 0x0F) + 1);
    }
    d.Wersja = BajtyNaTekst(dane, kVersion, kVersionSize, strona);
}

QByteArray packOperatorEntry(int numer, const TOperatorTerminala& o, text::CodePage strona)
{
    QByteArray b(kTerminalOperatorEntry, '\0');
    bus::putU8(b, 0, static_cast<quint8>(o.Flaga));
    // PIN "0042" goes out as 00 2A, and unpackOperatorEntry pads it back to four digits.
    bus::putU16Be(b, 1, static_cast<quint16>(o.Pin.toInt()));
    // Operator 7 gives 0700000000000000, 16 digits for 8 bytes; a three-digit number would make
    // the code longer than its field.
    b.replace(3, 8, CyfryNaBajty(QString::asprintf("%2.2d00000000000000", numer)));
    putText(b, 11, kTextSize, o.Nazwa, strona);
    return b;
}

TOperatorTerminala unpackOperatorEntry(const QByteArray& dane, int off, text::CodePage strona)
{
    TOperatorTerminala o;
    o.Flaga = bus::getU8(dane, off);
    o.Pin = QString::asprintf("%4.4d", int(bus::getU16Be(dane, off + 1)));
    o.Nazwa = BajtyNaTekst(dane, off + 11, kTextSize, strona);
    return o;
}

QByteArray packIdEntry(const TIdTerminala& id, int dlugoscKodu, text::CodePage strona)
{
    QByteArray b(kTerminalIdEntry, '\0');
    const QByteArray kod = CyfryNaBajty(id.Kod.left(qBound(0, dlugoscKodu, 16)));
    // Replacing just kod.size() bytes keeps the entry at 24 bytes and leaves the rest of a short
    // code zero.
    b.replace(0, kod.size(), kod);
    putText(b, 8, kTextSize, id.Nazwa, strona);
    return b;
}

TIdTerminala unpackIdEntry(const QByteArray& dane, int off, text::CodePage strona)
{
    return {BajtyNaCyfry(dane, off, 8), BajtyNaTekst(dane, off + 8, kTextSize, strona)};
}

}  // namespace vyx
