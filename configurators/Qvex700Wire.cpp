/*
 * Translates the Qvex 700 configuration records to and from the byte layouts of the bus. The write
 * routines build only the data part of a command, while the decode routines take a whole reply
 * frame and read from the end of its head. Writer and decoder of a record rely on the same
 * offsets, so a layout change usually has to be made in both. Decoders fill the record they are
 * given and leave fields the reply does not carry as they were. The PT100 routines at the end
 * differ: they build complete big-endian request frames, CRC included.
 */
#include "configurators/Qvex700Wire.h"

#include <algorithm>
#include <utility>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/text/Utf16Name.h"

namespace vq02 {

namespace {

constexpr int kNameCharsOnWire = 16;
constexpr int kDane = bus::kHeadSize;  // data start in a reply frame

// Relay timing blocks: wire byte -> byte of the 52-byte `parametry` block.
constexpr std::pair<int, int> kRelayTimingMap[] = {
    {0, 0},   {1, 18},  {4, 4},   {5, 5},   {6, 8},   {7, 9},   {8, 16},  {9, 17},  {10, 12}, {12, 20},
    {13, 21}, {14, 24}, {15, 25}, {16, 32}, {17, 33}, {18, 28}, {19, 29}, {20, 46}, {21, 49}, {22, 48},
    {25, 38}, {26, 39}, {27, 40}, {28, 41}, {29, 42}, {30, 43}, {31, 44}, {32, 45}, {33, 36}, {34, 37},
};

// Entry bytes: up to two given, the rest of the four zero.
QByteArray entryField(int a, int b = 0)
{
    QByteArray d(4, '\0');
    d[0] = static_cast<char>(a & 0xFF);
    d[1] = static_cast<char>(b & 0xFF);
    return d;
}

// Keeps the low eight bits without any range check: 300 goes out as 44.
void appendU8(QByteArray& d, int v)
{
    d.append(static_cast<char>(v & 0xFF));
}

// Signed values pass through as two's complement, low byte first: -2 becomes the bytes FE FF.
void appendU16(QByteArray& d, int v)
{
    bus::appendU16Le(d, static_cast<quint16>(v & 0xFFFF));
}

void appendZeros(QByteArray& d, int n)
{
    d.append(QByteArray(n, '\0'));
}

template <std::size_t N>
void appendBytes(QByteArray& d, const std::array<std::uint8_t, N>& a)
{
    d.append(reinterpret_cast<const char*>(a.data()), static_cast<qsizetype>(N));
}

// Reading a reply: data offset k is reply byte 5 + k.
struct ReplyReader {
    const QByteArray& odp;
    int u8(int k) const { return bus::getU8(odp, kDane + k); }
    int u16(int k) const { return bus::getU16Le(odp, kDane + k); }
    std::int16_t i16(int k) const { return bus::getI16Le(odp, kDane + k); }
    template <std::size_t N>
    void bytes(int k, std::array<std::uint8_t, N>& a) const
    {
        for (std::size_t i = 0; i < N; ++i)
            a[i] = static_cast<std::uint8_t>(u8(k + static_cast<int>(i)));
    }
    TNazwa50char name(int k) const { return nameFromBytes(odp, kDane + k); }
};

// Mirror of alarmBlock: delay, logic and status take 4 bytes and the relays 128, so the conditions
// start at 132. The reserved bytes of the record are left alone.
void decodeAlarmBlock(const ReplyReader& c, int k, hls_alarm_konfiguracja_t& r)
{
    r.opoznienie = static_cast<std::uint16_t>(c.u16(k));
    r.logika = static_cast<std::uint8_t>(c.u8(k + 2));
    r.status = static_cast<std::uint8_t>(c.u8(k + 3));
    c.bytes(k + 4, r.przekazniki);
    r.warunek1 = static_cast<std::uint16_t>(c.u16(k + 132));
    r.warunek2 = static_cast<std::uint16_t>(c.u16(k + 134));
}

}  // namespace

// Copies at most 50 UTF-16 units and leaves the rest zero. A text of 50 units or more fills the
// array with no terminating zero, which nameText allows for by stopping at the array's end.
TNazwa50char nameFromText(const QString& tekst)
{
    TNazwa50char n{};
    for (int i = 0; i < tekst.size() && i < static_cast<int>(n.size()); ++i)
        n[static_cast<size_t>(i)] = tekst.at(i).unicode();
    return n;
}

QString nameText(const TNazwa50char& nazwa)
{
    QString t;
    for (std::uint16_t c : nazwa) {
        if (c == 0)
            break;
        t.append(QChar(c));
    }
    return t;
}

QByteArray nameBytes(const TNazwa50char& nazwa, int znaki)
{
    // The clamp keeps the count within the 16 characters the wire has room for, and so also within
    // the 50-element array that the next line reads through a raw pointer.
    const int n = std::clamp(znaki, 0, kNameCharsOnWire);
    return text::NazwaDoUtf16(QString(reinterpret_cast<const QChar*>(nazwa.data()), n), n, kNameBytes);
}

TNazwa50char nameFromBytes(const QByteArray& b, int offset)
{
    return nameFromText(text::NazwaZUtf16(b, offset, kNameCharsOnWire));
}

std::array<std::uint8_t, 32> nameArray(const QString& nazwa)
{
    std::array<std::uint8_t, 32> a{};
    // Goes through the same routines as the other names, so the digital input's array gets the
    // same byte order and padding.
    const QByteArray b = nameBytes(nameFromText(nazwa.left(kNameCharsOnWire)));
    for (int i = 0; i < kNameBytes; ++i)
        a[static_cast<size_t>(i)] = static_cast<std::uint8_t>(b.at(i));
    return a;
}

QByteArray alarmBlock(const hls_alarm_konfiguracja_t& r)
{
    QByteArray d;
    appendU16(d, r.opoznienie);
    appendU8(d, r.logika);
    appendU8(d, r.status);
    appendBytes(d, r.przekazniki);
    appendU16(d, r.warunek1);
    appendU16(d, r.warunek2);
    return d;
}

QByteArray relayTimingBlock(const TPrzekaznik& r, int blok)
{
    QByteArray d(kRelayTimingBytes, '\0');
    // Each of the four blocks takes 52 bytes of parametry. With blok 1, wire byte 10 comes from
    // index 52 + 12 = 64.
    const int poczatek = blok * TPrzekaznik::kBlokParametrow;
    for (const auto& [naLinii, wBloku] : kRelayTimingMap)
        d[naLinii] = static_cast<char>(r.parametry[static_cast<size_t>(poczatek + wBloku)]);
    return d;
}

// Collects one step of the program image into the form the step encoder takes. Steps count from 1:
// step 1 starts at image byte 100 and step 2 at 268.
setup::qvex700step::StepValues programStepValues(const TProgram& r, int krok)
{
    const int w = TProgram::entryOffset(krok);
    const auto pole = [&](int k) { return qint64(bus::getI32Le(r.obraz, w + k)); };
    setup::qvex700step::StepValues s;
    const qint64 nazwa = pole(TProgram::kNazwaKroku);
    // An image entry of -1 in the name field is handed on as 0; other values pass unchanged.
    s.name = nazwa == -1 ? 0 : nazwa;
    s.hours = pole(TProgram::kGodziny);
    s.minutes = pole(TProgram::kMinuty);
    s.ai11 = pole(TProgram::kAi1_1);
    s.ai13 = pole(TProgram::kAi1_3);
    s.humidity = pole(TProgram::kWilgotnosc);
    for (int i = 0; i < setup::qvex700step::kAdditions; ++i)
        s.additions[size_t(i)] = pole(TProgram::kDodatki + 4 * i);
    s.delta = pole(TProgram::kDelta);
    return s;
}

QByteArray programStepBytes(const TProgram& r, int krok, setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn c(check);
    return setup::qvex700step::stepBytes(programStepValues(r, krok), c.check);
}

QByteArray setupWriteData(const TFunkcjeQvex7& r)
{
    QByteArray d;
    // Starts at 1 because F[0] is unused. The hundred values take 400 bytes, and the zeros after
    // them bring the data to 1025.
    for (int k = 1; k <= 100; ++k)
        bus::appendU32Le(d, static_cast<quint32>(r.F[static_cast<size_t>(k)]));
    appendZeros(d, 625);
    return d;
}

QByteArray specialFunctionWriteData(int w, const TFunkcjaSpec& r)
{
    QByteArray d = entryField(w);
    // Only 15 characters are taken here, one fewer than for the other names, so a sixteenth
    // character is not sent.
    d.append(nameBytes(r.nazwa, 15));
    appendU16(d, r.czas_wyl);
    appendU8(d, r.logika);
    appendU8(d, r.tryb);
    appendBytes(d, r.przekazniki);
    appendZeros(d, 32);
    return d;
}

QByteArray modulesWriteData(const TModulyWejWyKonfig& r)
{
    QByteArray d;
    // The wire order puts both inputs before both outputs, unlike the order of the fields in the
    // record; decodeModules uses the same order.
    for (int v : {r.ain, r.din, r.aout, r.dout})
        appendU8(d, v);
    return d;
}

// The name comes from nazwa_str, so editing nazwa_array alone does not change what is sent. The
// version is not sent either. This layout also differs from the reply's, which has no entry field
// and starts with the version, so offsets cannot be carried over to decodeDigitalInput.
QByteArray digitalInputWriteData(const TQvex700wejscieDwustanowe& r)
{
    QByteArray d = entryField(r.nr_wejscia, r.nr_karty);
    appendBytes(d, nameArray(r.nazwa_str));
    appendU8(d, r.logika);
    appendU8(d, r.zasilanie);
    appendZeros(d, 2);
    for (int v : {r.alarm_opoznienieL, r.alarm_opoznienieH, r.alarm_logika, r.alarm_status})
        appendU8(d, v);
    appendBytes(d, r.wyjscia_przypisane);
    for (int v : {r.alarm_warunek1L, r.alarm_warunek1H, r.alarm_warunek2L, r.alarm_warunek2H})
        appendU8(d, v);
    appendZeros(d, 32);
    return d;
}

QByteArray additionsWriteData(const tdanedodatki& r)
{
    QByteArray d = entryField(0);
    appendU8(d, r.iledodatki);
    // All eight minimums go before all eight maximums, whatever iledodatki says, which keeps the
    // maximums at data offset 21.
    for (std::int16_t v : r.dodatki_min)
        appendU16(d, v);
    for (std::int16_t v : r.dodatki_max)
        appendU16(d, v);
    return d;
}

QByteArray humidityWriteData(const TQvex700wilgotnosc& r)
{
    QByteArray d = entryField(0);
    appendU8(d, r.sposob_pomiaru);
    // Card and input share one byte: card 2, input 3 gives 15, and decodeHumidity gets them back
    // as 15 / 6 = 2 and 15 % 6 = 3. This holds only while the input stays within 0 to 5.
    appendU8(d, r.numer_karty * 6 + r.numer_wejscia);
    appendU8(d, r.min_zadana);
    appendU8(d, r.max_zadana);
    d.append(alarmBlock(r.alarm));
    return d;
}

QByteArray analogInputWriteData(int w, const TWejscieAnalogowe& r)
{
    // The running index is split into the input on its card and the card, six inputs to a card:
    // index 14 is input 2 of card 2.
    QByteArray d = entryField(w % 6, w / 6);
    d.append(nameBytes(r.nazwa));
    appendU8(d, r.input_type);
    appendU16(d, r.offset);
    // The filler byte at data offset 39 puts p1 at 40, where decodeAnalogInput expects it.
    appendZeros(d, 1);
    appendU16(d, r.p1);
    appendU16(d, r.p2);
    d.append(alarmBlock(r.alarm_bezwzgledny));
    // The third alarm of the record, alarm_wzgledny, is not part of this data; an alarm of that
    // layout is built by relativeAlarmWriteData.
    d.append(alarmBlock(r.alarm_brak_czujnika));
    appendZeros(d, 32);
    return d;
}

QByteArray relativeAlarmWriteData(int wejscie, const hls_alarm_konfiguracja_t& r)
{
    QByteArray d = entryField(wejscie);
    QByteArray blok = alarmBlock(r);
    // The two conditions go at payload bytes 136 to 139, four zeros before them.
    blok.insert(kAlarmBlockBytes - 4, QByteArray(4, '\0'));
    d.append(blok);
    appendZeros(d, 32);
    return d;
}

QByteArray analogOutputWriteData(int w, const TWyjscieAnalogowe& r)
{
    // Four outputs to a card: index 6 is output 2 of card 1.
    QByteArray d = entryField(w % 4, w / 4);
    d.append(nameBytes(r.nazwa));
    for (int v : {r.output_type, r.typ_04, r.zadajnik_kanal_zadany, r.koszt_energii})
        appendU8(d, v);
    for (int v : {r.min, r.max, r.stop, r.pause})
        appendU16(d, v);
    // The two zeros fill data bytes 51 and 52, so the 16-bit controller values start at the odd
    // offset 53. The fields are packed byte by byte, without alignment.
    for (int v : {int(r.pid.grzanie_chlodzenie), int(r.pid.pomiarowy), int(r.pid.zadany), 0, 0})
        appendU8(d, v);
    for (int v : {r.pid.k, r.pid.td, r.pid.ti, r.pid.tto, r.pid.tp, r.moc})
        appendU16(d, v);
    for (int v : {r.liniowypomiarowy, r.liniowyZadana0, r.liniowyZadana20})
        appendU8(d, v);
    appendU16(d, r.aktywnystop);
    appendZeros(d, 27);
    return d;
}

QByteArray relayWriteData(int w, const TPrzekaznik& r)
{
    // Thirty-two relays to a card: index 40 is relay 8 of card 1.
    QByteArray d = entryField(w % 32, w / 32);
    d.append(nameBytes(r.nazwa));
    appendU8(d, r.ikona);
    appendU16(d, r.moc);
    appendU8(d, r.koszt_energii);
    for (int blok = 0; blok < 4; ++blok)
        d.append(relayTimingBlock(r, blok));
    appendZeros(d, 32);
    return d;
}

// Only the delay and the status are carried. The zero between them stands where alarmBlock has the
// logic byte, so the status keeps its usual place, three bytes after the start of the delay.
QByteArray relayAlarmWriteData(int alarm, const hls_alarm_konfiguracja_t& r)
{
    QByteArray d = entryField(alarm);
    appendU16(d, r.opoznienie);
    appendZeros(d, 1);
    appendU8(d, r.status);
    appendZeros(d, 168);
    return d;
}

QByteArray setValueWriteData(int w, const TQvex700zadana& r)
{
    QByteArray d = entryField(w);
    d.append(nameBytes(r.nazwa));
    appendU16(d, r.wartosc);
    appendZeros(d, 2);
    return d;
}

QByteArray washingWriteData(const TProjektDodatkiMycie& r)
{
    QByteArray d = entryField(0);
    appendU16(d, r.czaDoMycia);
    for (int b = 0; b < 4; ++b) {
        int spakowany = 0;
        // The lowest bit is the first relay of its group of eight: the relay at index 9 sets bit 1
        // of the second byte, which adds 2.
        for (int bit = 0; bit < 8; ++bit)
            if (r.przekazniki[static_cast<size_t>(8 * b + bit)] != 0)
                spakowany |= 1 << bit;
        appendU8(d, spakowany);
    }
    appendZeros(d, 12);
    return d;
}

QByteArray stepWriteData(int w, const TKrok& r, setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn c(check);
    // The wire index counts from 0, while the check is given a number counting from 1.
    c.check.at(w + 1);
    QByteArray d = entryField(w);
    d.append(nameBytes(r.nazwa));
    appendU8(d, r.warunek_konca);
    appendZeros(d, 3);
    appendBytes(d, r.przekazniki);
    // Four of the five set values go on the wire. They are in tenths there, and decodeStep divides
    // by 10 to undo it.
    for (int i = 0; i < 4; ++i)
        c.check.append16Le(d, setup::wire::Kind::Signed16, r.zadane4[static_cast<size_t>(i)], i, 10);
    appendZeros(d, 24);
    return d;
}

QByteArray programWriteData(int w, const TProgram& r, setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn c(check);
    QByteArray d = entryField(w);
    // The image already keeps its name as 16-bit little-endian characters, so the bytes are copied
    // without conversion. With the entry field and the 16 zeros the steps start at data offset 52,
    // the base decodeProgram uses.
    d.append(r.obraz.mid(TProgram::kNazwa, kNameBytes));
    appendZeros(d, 16);
    for (int krok = 1; krok <= kProgramSteps; ++krok) {
        // The check is told the program and step before the step's bytes are built, so the
        // position it holds belongs to the values being encoded.
        c.check.at(w + 1, krok);
        d.append(programStepBytes(r, krok, &c.check));
    }
    return d;
}

void decodeSpecialFunction(const QByteArray& odp, TFunkcjaSpec& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.czas_wyl = static_cast<std::uint16_t>(c.u16(36));
    r.logika = static_cast<std::uint8_t>(c.u8(38));
    r.tryb = static_cast<std::uint8_t>(c.u8(39));
    c.bytes(40, r.przekazniki);
}

void decodeModules(const QByteArray& odp, TModulyWejWyKonfig& r)
{
    const ReplyReader c{odp};
    r.ain = static_cast<std::uint8_t>(c.u8(0));
    r.din = static_cast<std::uint8_t>(c.u8(1));
    r.aout = static_cast<std::uint8_t>(c.u8(2));
    r.dout = static_cast<std::uint8_t>(c.u8(3));
}

void decodeDigitalInput(const QByteArray& odp, TQvex700wejscieDwustanowe& r)
{
    // The reply's data in the record's order: version, name array, the settings and
    // the alarm; the input and card numbers stay as asked.
    const ReplyReader c{odp};
    r.wersja = static_cast<std::uint8_t>(c.u8(0));
    c.bytes(1, r.nazwa_array);
    // The pointers stand in wire order, and field i is read from data offset 33 + i; reordering
    // the list would put values into the wrong fields.
    std::uint8_t* pola[]
        = {&r.logika, &r.zasilanie, &r.alarm_opoznienieL, &r.alarm_opoznienieH, &r.alarm_logika, &r.alarm_status};
    for (int i = 0; i < 6; ++i)
        *pola[i] = static_cast<std::uint8_t>(c.u8(33 + i));
    c.bytes(39, r.wyjscia_przypisane);
    std::uint8_t* warunki[] = {&r.alarm_warunek1L, &r.alarm_warunek1H, &r.alarm_warunek2L, &r.alarm_warunek2H};
    for (int i = 0; i < 4; ++i)
        *warunki[i] = static_cast<std::uint8_t>(c.u8(167 + i));
    QByteArray nazwa(reinterpret_cast<const char*>(r.nazwa_array.data()), kNameBytes);
    // Rebuilds the text from the bytes just read, so that a later digitalInputWriteData, which
    // uses only the text, sends the name that was received.
    r.nazwa_str = nameText(nameFromBytes(nazwa, 0));
}

void decodeAdditions(const QByteArray& odp, tdanedodatki& r)
{
    const ReplyReader c{odp};
    r.iledodatki = static_cast<std::uint8_t>(c.u8(4));
    // The two groups of eight 16-bit values are 16 bytes apart, so one loop reads both: i = 2
    // takes the minimum at 9 and the maximum at 25.
    for (int i = 0; i < 8; ++i) {
        r.dodatki_min[static_cast<size_t>(i)] = c.i16(5 + 2 * i);
        r.dodatki_max[static_cast<size_t>(i)] = c.i16(21 + 2 * i);
    }
}

void decodeHumidity(const QByteArray& odp, TQvex700wilgotnosc& r)
{
    const ReplyReader c{odp};
    r.sposob_pomiaru = static_cast<std::uint8_t>(c.u8(4));
    r.numer_karty = static_cast<std::uint8_t>(c.u8(5) / 6);
    r.numer_wejscia = static_cast<std::uint8_t>(c.u8(5) % 6);
    r.min_zadana = static_cast<std::uint8_t>(c.u8(6));
    r.max_zadana = static_cast<std::uint8_t>(c.u8(7));
    decodeAlarmBlock(c, 8, r.alarm);
}

void decodeAnalogInput(const QByteArray& odp, TWejscieAnalogowe& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.input_type = static_cast<std::uint8_t>(c.u8(36));
    r.offset = c.i16(37);
    r.p1 = c.i16(40);
    r.p2 = c.i16(42);
    decodeAlarmBlock(c, 44, r.alarm_bezwzgledny);
    decodeAlarmBlock(c, 44 + kAlarmBlockBytes, r.alarm_brak_czujnika);
}

void decodeRelativeAlarm(const QByteArray& odp, hls_alarm_konfiguracja_t& r)
{
    const ReplyReader c{odp};
    decodeAlarmBlock(c, 4, r);
    // The general block decoder reads the conditions 132 bytes into the block, but here four zeros
    // come first. These two lines therefore replace what it stored with the values from 136 and
    // 138, and must stay after that call.
    r.warunek1 = static_cast<std::uint16_t>(c.u16(4 + 136));
    r.warunek2 = static_cast<std::uint16_t>(c.u16(4 + 138));
}

void decodeAnalogOutput(const QByteArray& odp, TWyjscieAnalogowe& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.output_type = static_cast<std::uint8_t>(c.u8(36));
    r.typ_04 = static_cast<std::uint8_t>(c.u8(37));
    r.zadajnik_kanal_zadany = static_cast<std::uint8_t>(c.u8(38));
    r.koszt_energii = static_cast<std::uint8_t>(c.u8(39));
    r.min = c.i16(40);
    r.max = c.i16(42);
    r.stop = c.i16(44);
    r.pause = c.i16(46);
    r.pid.grzanie_chlodzenie = static_cast<std::uint8_t>(c.u8(48));
    r.pid.pomiarowy = static_cast<std::uint8_t>(c.u8(49));
    r.pid.zadany = static_cast<std::uint8_t>(c.u8(50));
    r.pid.k = c.i16(53);
    r.pid.td = c.i16(55);
    r.pid.ti = c.i16(57);
    r.pid.tto = c.i16(59);
    r.pid.tp = c.i16(61);
    r.moc = c.i16(63);
    r.liniowypomiarowy = static_cast<std::uint8_t>(c.u8(65));
    r.liniowyZadana0 = static_cast<std::uint8_t>(c.u8(66));
    r.liniowyZadana20 = static_cast<std::uint8_t>(c.u8(67));
    r.aktywnystop = c.i16(68);
}

void decodeRelay(const QByteArray& odp, TPrzekaznik& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.ikona = static_cast<std::uint8_t>(c.u8(36));
    r.moc = c.i16(37);
    r.koszt_energii = static_cast<std::uint8_t>(c.u8(39));
    // Reads the map in the opposite direction to relayTimingBlock. Bytes of parametry that the map
    // does not name keep their earlier values.
    for (int blok = 0; blok < 4; ++blok)
        for (const auto& [naLinii, wBloku] : kRelayTimingMap)
            r.parametry[static_cast<size_t>(blok * TPrzekaznik::kBlokParametrow + wBloku)]
                = static_cast<std::uint8_t>(c.u8(40 + blok * kRelayTimingBytes + naLinii));
}

// Logic, relays and conditions are not taken from this reply and keep what the record held before.
void decodeRelayAlarm(const QByteArray& odp, hls_alarm_konfiguracja_t& r)
{
    const ReplyReader c{odp};
    r.opoznienie = static_cast<std::uint16_t>(c.u16(4));
    r.status = static_cast<std::uint8_t>(c.u8(7));
}

void decodeSetValue(const QByteArray& odp, TQvex700zadana& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.wartosc = c.i16(36);
}

void decodeWashing(const QByteArray& odp, TProjektDodatkiMycie& r)
{
    const ReplyReader c{odp};
    r.czaDoMycia = c.i16(4);
    for (int b = 0; b < static_cast<int>(r.przekazniki.size()) / 8; ++b)
        for (int bit = 0; bit < 8; ++bit)
            r.przekazniki[static_cast<size_t>(8 * b + bit)] = static_cast<std::uint8_t>((c.u8(6 + b) >> bit) & 1);
}

void decodeStep(const QByteArray& odp, TKrok& r)
{
    const ReplyReader c{odp};
    r.nazwa = c.name(4);
    r.warunek_konca = static_cast<std::uint8_t>(c.u8(36));
    c.bytes(40, r.przekazniki);
    for (int i = 0; i < 4; ++i)
        r.zadane4[static_cast<size_t>(i)] = static_cast<std::int16_t>(c.i16(168 + 2 * i) / 10);
}

void decodeProgram(const QByteArray& odp, TProgram& r)
{
    const ReplyReader c{odp};
    // Overwrites only the first 16 characters of the name; any later ones in the image remain. The
    // replacement has to be as long as the part it replaces, or every step offset behind it would
    // shift.
    r.obraz.replace(TProgram::kNazwa, kNameBytes, nameBytes(c.name(4)));
    for (int krok = 1; krok <= kProgramSteps; ++krok) {
        const setup::qvex700step::StepValues s
            = setup::qvex700step::decodeStep(odp, kDane + 52 + kProgramStepBytes * (krok - 1));
        const int w = TProgram::entryOffset(krok);
        // The inverse of the reader in programStepValues: each value is narrowed to 32 bits and
        // written over its place in the step entry, while other bytes of the entry stay unchanged.
        const auto pole = [&](int o, qint64 v) { bus::putI32Le(r.obraz, w + o, qint32(v)); };
        pole(TProgram::kNazwaKroku, s.name);
        pole(TProgram::kGodziny, s.hours);
        pole(TProgram::kMinuty, s.minutes);
        pole(TProgram::kAi1_1, s.ai11);
        pole(TProgram::kAi1_3, s.ai13);
        pole(TProgram::kWilgotnosc, s.humidity);
        for (int i = 0; i < setup::qvex700step::kAdditions; ++i)
            pole(TProgram::kDodatki + 4 * i, s.additions[size_t(i)]);
        pole(TProgram::kDelta, s.delta);
    }
}

bool pageCrcAccepted(const QByteArray& odp)
{
    // mid() returns fewer bytes when the reply is too short, so a truncated reply compares unequal
    // and counts as not accepted.
    return odp.mid(kDane, 2) == "OK";
}

// A Modbus RTU request with function 0x03: read 8 registers starting at 0xA100. The CRC covers the
// bytes before it, so it has to be appended last.
QByteArray pt100VersionRequest(std::uint8_t adres)
{
    QByteArray f;
    appendU8(f, adres);
    appendU8(f, 0x03);
    bus::appendU16Be(f, 0xA100);
    bus::appendU16Be(f, 8);
    bus::appendCrc(f);
    return f;
}

QByteArray pt100ResistanceRequest(std::uint8_t adres, std::uint32_t rezystancja)
{
    QByteArray f;
    appendU8(f, adres);
    appendU8(f, 0x10);
    bus::appendU16Be(f, 0xA010);
    bus::appendU16Be(f, 2);
    // Function 0x10 carries a byte count after the register count: 2 registers make 4 bytes. The
    // value follows with its high byte first, so 100000 goes out as 00 01 86 A0.
    appendU8(f, 4);
    bus::appendU32Be(f, rezystancja);
    bus::appendCrc(f);
    return f;
}

QString pt100VersionText(const QByteArray& odp)
{
    // Takes up to 15 bytes, from reply byte 4 to 18. The text ends at the first zero byte, or uses
    // everything taken when there is none.
    const QByteArray tekst = odp.mid(4, 15);
    return QString::fromLatin1(tekst.left(tekst.indexOf('\0') < 0 ? tekst.size() : tekst.indexOf('\0')));
}

}  // namespace vq02
