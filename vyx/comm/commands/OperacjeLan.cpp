/*
 * Carries out controller operations as request and reply over an already open TCP line:
 * LanWyslijRamke writes the message, odbierz gathers the answer, and its size decides the result
 * before any field is decoded. The type, status, current-value, page, setup and program-name reads
 * and the clock write end the connection through zamknij once the reply phase is over. Session,
 * program-transfer, password and end-of-transmission calls leave it open, so they can follow one
 * another on one connection. When a request cannot be written the function returns at once and
 * closing is left to the caller.
 */
#include "vyx/comm/commands/OperacjeLan.h"

#include <exception>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/Qvex700Codec.h"
#include "common/bus/TcpLine.h"
#include "common/platform/Timing.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/CzescProgramuQvex700.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kPauzaMs = 100;
constexpr int kCzasKrotkiMs = 700;
constexpr int kCzasDlugiMs = 3000;
constexpr int kCzasZamknieciaSesjiMs = 10000;
// 1024 bytes of page plus the 7 bytes of frame overhead (5 of head, 2 of CRC).
constexpr int kDlugoscStrony = 1031;
// 412 bytes of program part plus the same 7 bytes of overhead.
constexpr int kDlugoscCzesci = 419;
// Must stay a power of two, because LanCzytajStrone uses it as a bit mask.
constexpr int kRozmiarRekordu = 32;
constexpr int kDlugoscOdpowiedziZegara = 7;

// Up to n bytes within the time-out; when all n came, also what followed them
// already, so a reply longer than expected shows as such.
QByteArray odbierz(PolaczenieLan& p, int n, int czasMs)
{
    p.linia.setReadTimeout(czasMs);
    QByteArray odp = p.linia.readExact(n);
    // If 7 bytes are asked for and 9 have arrived, the size becomes 9: callers testing for
    // equality reject the reply, those testing for a minimum accept it.
    if (odp.size() == n)
        odp.append(p.linia.readPending());
    return odp;
}

// Ends the connection after the reply; some operations then wait before the next one.
void zamknij(PolaczenieLan& p, bool zPauza)
{
    // Leftover bytes are read first, since closing a TCP socket with unread data can reset the
    // connection instead of ending it in order.
    p.linia.readPending();
    p.linia.closeGracefully();
    if (zPauza)
        p.timing.waitMs(kPauzaMs);
}

}  // namespace

QByteArray KomunikatLan(std::uint32_t numerSeryjny, char litera, std::uint8_t podkomenda, const QByteArray& dane)
{
    QByteArray k;
    // The prefix stays outside the frame: serial number 0x00012345 goes out as 45 23 01 00.
    bus::appendU32Le(k, numerSeryjny);
    k.append(bus::buildFrame(kAdresRamkiLan, static_cast<std::uint8_t>(litera), podkomenda, dane));
    return k;
}

bool LanWyslijRamke(PolaczenieLan& p, char litera, std::uint8_t podkomenda, const QByteArray& dane)
{
    return p.linia.write(KomunikatLan(p.numerSeryjny, litera, podkomenda, dane));
}

int LanSesjaProgramu(PolaczenieLan& p, bool otwarcie, bool litera)
{
    if (!LanWyslijRamke(p, litera ? 'I' : 'S', otwarcie ? 0x81 : 0x82))
        return kWynikBrakPolaczeniaLan;
    const int n = otwarcie ? 8 : 7;
    return odbierz(p, n, otwarcie ? kCzasDlugiMs : kCzasZamknieciaSesjiMs).size() == n ? 0 : kWynikBrakPolaczeniaLan;
}

int LanCzytajTyp(PolaczenieLan& p, QString& typ)
{
    typ = vyx::kTypeQvex700;
    if (!LanWyslijRamke(p, 'F', 0x07))
        return kWynikBrakPolaczeniaLan;
    const int wynik = odbierz(p, 11, kCzasKrotkiMs).size() > 10 ? 0 : kWynikBrakPolaczeniaLan;
    zamknij(p, true);
    return wynik;
}

namespace {

// Status and current values: a pause before and after sending, then the reply.
QByteArray zapytajZPauzami(PolaczenieLan& p, std::uint8_t podkomenda, const QByteArray& dane, int dlugosc, bool& ok)
{
    p.timing.waitMs(kPauzaMs);
    ok = LanWyslijRamke(p, 'F', podkomenda, dane);
    if (!ok)
        return {};
    p.timing.waitMs(kPauzaMs);
    QByteArray odp = odbierz(p, dlugosc, kCzasDlugiMs);
    zamknij(p, true);
    // The bytes are returned even when the length is wrong, so callers must test `ok` before
    // decoding them.
    ok = odp.size() == dlugosc;
    return odp;
}

}  // namespace

int LanCzytajStatus(PolaczenieLan& p, bus::TOdczyty& o)
{
    o = bus::TOdczyty{};
    bool ok = false;
    const QByteArray odp = zapytajZPauzami(p, 0x01, {}, kDlugoscStatusuQVEX700, ok);
    if (!ok)
        return kWynikBrakPolaczeniaLan;
    DekodujStatusQVEX700Lan(odp, o);
    return 0;
}

int LanCzytajBiezace(PolaczenieLan& p, bus::TOdczyty& o)
{
    bool ok = false;
    // The size-and-fill constructor is needed to send one zero byte; a "\0" literal would give an
    // empty array.
    const QByteArray odp = zapytajZPauzami(p, 0x02, QByteArray(1, '\0'), kDlugoscBiezacychQVEX700, ok);
    if (!ok)
        return kWynikBrakPolaczeniaLan;
    DekodujBiezaceQVEX700(odp, o);
    return 0;
}

int LanCzytajCzas(PolaczenieLan& p, QDateTime& czas, bool& pracuje)
{
    bus::TOdczyty o;
    const int wynik = LanCzytajStatus(p, o);
    czas = QDateTime();
    // Evaluated even after a failed read, then from the cleared record, so `pracuje` means
    // something only when the result is 0.
    pracuje = vyx::JestStanemPracy(o.stan1);
    // The year is used as decoded; no 2000 is added here, unlike in proba::CzytajCzasQvex700.
    const QDate data(o.rok, o.miesiac, o.dzien);
    if (wynik == 0 && data.isValid() && QTime::isValid(o.godzina, o.minuta, o.sekunda))
        czas = QDateTime(data, QTime(o.godzina, o.minuta, o.sekunda));
    return wynik;
}

int LanZapiszCzas(PolaczenieLan& p, const QDateTime& czas)
{
    // PolaCzasuZ drops the milliseconds, so adding 500 first rounds to the nearest second:
    // 12:00:00.600 is sent as 12:00:01, 12:00:00.400 as 12:00:00. Doing it on the date-time lets
    // the carry reach the minute, day and year.
    const PolaCzasu t = PolaCzasuZ(czas.addMSecs(500));
    QByteArray dane;
    for (int pole : {t.godzina, t.minuta, t.sekunda, t.dzien, t.miesiac, t.rok})
        dane.append(static_cast<char>(pole));
    if (!LanWyslijRamke(p, 'G', 0x04, dane))
        return kWynikBrakPolaczeniaLan;
    // Without the controller's answer the clock may not have been set: a failure.
    const int wynik = odbierz(p, kDlugoscOdpowiedziZegara, kCzasKrotkiMs).size() >= kDlugoscOdpowiedziZegara
        ? 0
        : kWynikBrakPolaczeniaLan;
    zamknij(p, true);
    return wynik;
}

int LanCzytajStrone(PolaczenieLan& p, int adresRekordu, QByteArray& strona, int& adresPierwszego)
{
    strona.clear();
    adresPierwszego = -1;
    QByteArray blok;
    // Record address 100 lies in block 3. The block number has 16 bits, so addresses from 2097152
    // up would wrap round to block 0.
    bus::appendU16Le(blok, static_cast<quint16>(adresRekordu / kRozmiarRekordu));
    if (!LanWyslijRamke(p, 'F', 0x05, blok))
        return kWynikBrakPolaczeniaLan;
    const QByteArray odp = odbierz(p, kDlugoscStrony, kCzasDlugiMs);
    zamknij(p, false);
    // Only a whole page: a cut one would lose the records past the cut once the
    // reader moves its pointer on.
    if (odp.size() != kDlugoscStrony)
        return kWynikBrakPolaczeniaLan;
    strona = odp.mid(bus::kHeadSize, kDlugoscStrony - bus::kFrameOverhead);
    // For address 100 this gives 96, which is 3 * 32, the start of the block requested above.
    adresPierwszego = adresRekordu & ~(kRozmiarRekordu - 1);
    return 0;
}

// Parts are decoded as they arrive, so a failure at part 3 leaves the name and parts 0 to 2 in
// `program`; use the record only when the result is 0.
int LanPobierzProgram(PolaczenieLan& p, int indeks, vyx::TProgramQvex700& program, bool litera)
{
    program.Wyczysc();
    for (int czesc = 0; czesc < kLiczbaCzesciProgramu; ++czesc) {
        QByteArray dane;
        dane.append(static_cast<char>(indeks & 0xFF));
        dane.append(static_cast<char>(czesc));
        if (!LanWyslijRamke(p, litera ? 'H' : 'R', 0x0F, dane))
            return kWynikBrakPolaczeniaLan;
        const QByteArray odp = odbierz(p, kDlugoscCzesci, kCzasDlugiMs);
        if (odp.size() != kDlugoscCzesci)
            return kWynikBrakPolaczeniaLan;
        program.nr_prog = indeks;
        // The name is taken from part 0 alone, starting 4 bytes into its data.
        if (czesc == 0)
            program.nazwa = NazwaZUtf16(odp, 9, kZnakiNazwyOdczytu).left(vyx::TProgramQvex700::kDlugoscNazwy);
        RozpakujKrokiCzesci(odp, bus::kHeadSize, czesc, program);
    }
    return 0;
}

int LanCzytajSetup(PolaczenieLan& p, TSetupQvex700& wartosci)
{
    // Cleared before sending, so a failed read leaves zeros and not the previous setup.
    wartosci.fill(0);
    if (!LanWyslijRamke(p, 'F', 0x06))
        return kWynikBrakPolaczeniaLan;
    const QByteArray odp = odbierz(p, kDlugoscStrony, kCzasKrotkiMs);
    zamknij(p, true);
    if (odp.size() != kDlugoscStrony)
        return kWynikBrakPolaczeniaLan;
    bus::DekodujSetupQvex700(odp, wartosci);
    return 0;
}

int LanWyslijProgram(PolaczenieLan& p, vyx::TProgramQvex700& program, int numer, bool bezSesji, bool litera)
{
    // Checked before anything is sent: a rejected program opens no session and keeps its old
    // nr_prog.
    if (!ProgramQvex700PozaLinia(program).isEmpty())
        return kWynikPozaLinia;
    if (!bezSesji && LanSesjaProgramu(p, true, litera) != 0)
        return kWynikBrakPolaczeniaLan;
    for (int czesc = 0; czesc < kLiczbaCzesciProgramu; ++czesc) {
        // Set before packing, and in the caller's own record, which keeps the new number even if
        // the transfer fails.
        program.nr_prog = numer;
        if (!LanWyslijRamke(p, litera ? 'I' : 'S', 0x0F, SpakujCzescProgramu(program, czesc)))
            return kWynikBrakPolaczeniaLan;
        if (odbierz(p, 7, kCzasDlugiMs).size() != 7)
            return kWynikCzescNiePrzyjeta;
    }
    // The closing's result becomes that of the whole call, so 200 can also come after all five
    // parts were accepted.
    return bezSesji ? 0 : LanSesjaProgramu(p, false, litera);
}

int LanCzytajNazweProgramu(PolaczenieLan& p, int indeks, bool mycie, bool litera, TNazwaProgramuQvex700& nazwa)
{
    nazwa = TNazwaProgramuQvex700{};
    if (!LanWyslijRamke(p, litera ? 'H' : 'R', mycie ? 0x0B : 0x02, QByteArray(1, static_cast<char>(indeks & 0xFF))))
        return kWynikBrakPolaczeniaLan;
    const QByteArray odp = odbierz(p, 215, kCzasKrotkiMs);
    zamknij(p, false);
    if (odp.size() < 215)
        return kWynikBrakPolaczeniaLan;
    // Index 0 is program number 1 here, whereas LanPobierzProgram stores the index itself in
    // nr_prog.
    nazwa.numer = indeks + 1;
    nazwa.nazwa = NazwaZUtf16(odp, 9, kZnakiNazwyOdczytu).left(TNazwaProgramuQvex700::kDlugoscNazwy);
    return 0;
}

int LanWyslijHaslo(PolaczenieLan& p, std::int32_t haslo)
{
    QByteArray bajtyHasla;
    // The cast keeps the bit pattern, so a negative password is valid input: -1 gives four 0xFF
    // bytes for the CRC.
    bus::appendU32Le(bajtyHasla, static_cast<quint32>(haslo));
    QByteArray dane;
    bus::appendU16Le(dane, bus::CRC16(bajtyHasla, static_cast<int>(bajtyHasla.size())));
    if (!LanWyslijRamke(p, 'G', 0x12, dane))
        return kWynikBrakPolaczeniaLan;
    const QByteArray odp = odbierz(p, 8, kCzasDlugiMs);
    if (odp.size() != 8)
        return kWynikBrakPolaczeniaLan;
    // The wrong-password result needs a full 8-byte answer; silence or another length gives 200
    // instead.
    return bus::getU8(odp, 5) == 1 ? 0 : kWynikZleHaslo;
}

// Does not close the line itself; that remains for the caller after the reply.
int LanZakonczTransmisje(PolaczenieLan& p)
{
    if (!LanWyslijRamke(p, 'G', 0x13))
        return kWynikBrakPolaczeniaLan;
    // The controller answers this command with a frame of 7 bytes, through the adapter too.
    return odbierz(p, 7, kCzasDlugiMs).size() == 7 ? 0 : kWynikBrakPolaczeniaLan;
}

}  // namespace vyx
