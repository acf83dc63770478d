/*
 * Reads the TKS register block in one retried exchange and decodes it into a TDaneBiezace record
 * by device type. CzytajBiezaceTKS clears the record, refuses protocols other than 1, and decodes
 * only after a result of 0. The decoder works in passes: relays, then values common to the types,
 * then type-specific times and counters that overwrite some of the common ones, then working flag,
 * digit code and clock. The order of these passes therefore decides the final values.
 */
#include "vyx/comm/readings/BiezaceTks.h"

#include <cstdlib>

#include "common/bus/Frame.h"
#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/readings/DekoderyCPL.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

// The relay outputs of the TKS 100 and 106: the bits of b40 and b41 in relay order.
quint32 przekaznikiTks150(quint8 b40, quint8 b41)
{
    struct Bit {
        int bajt;  // 40 or 41
        int bit;
    };
    // The position in this table is the relay's bit in the result: bit 7 of b40 stands at index 5
    // and gives 0x20, bit 0 of b41 at index 3 gives 0x08.
    static constexpr Bit kKolejnosc[]
        = {{40, 0}, {40, 1}, {40, 2}, {41, 0}, {40, 3}, {40, 7}, {40, 4}, {40, 5}, {41, 1}, {40, 6}, {41, 2}, {41, 3}};
    quint32 przekazniki = 0;
    for (int i = 0; i < int(std::size(kKolejnosc)); ++i) {
        const quint8 zrodlo = kKolejnosc[i].bajt == 40 ? b40 : b41;
        if (zrodlo & (1 << kKolejnosc[i].bit))
            przekazniki |= 1u << i;
    }
    return przekazniki;
}

// Reduces the raw state byte to a state code. Each test looks at the value already rewritten by
// the one before, so bit 4 wins over bit 3 and bit 3 over bit 2: 0x14 gives 1, 0x0C gives 11, 0x04
// gives 2. The order must stay. A value such as 0x20, matching no test, is returned as it is.
int stanTks(quint8 b0)
{
    int stan = b0;
    if (stan < 2)
        stan = 0;
    else if (stan == 2 || stan == 3)
        stan = 11;
    if (stan & 0x10)
        stan = 1;
    if (stan & 0x08)
        stan = 11;
    if (stan & 0x04)
        stan = 2;
    return stan;
}

// Returns 0 instead of a date when the fields form no valid date and time, the same value the
// decoder stores for types without a clock.
double czasZPol(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda)
{
    const QDate data(rok, miesiac, dzien);
    const QTime czas(godzina, minuta, sekunda);
    if (!data.isValid() || !czas.isValid())
        return 0;
    return text::toDelphiDate(QDateTime(data, czas));
}

}  // namespace

void DekodujBiezaceTks(const QByteArray& bajty, const QString& typ, int protokol, vyx::TDaneBiezace& d)
{
    const auto b = [&bajty](int i) { return bus::getU8(bajty, i); };
    const bool tk700sab = vyx::isTk700sab(typ);

    if (vyx::isOneOf(typ, {vyx::kTypeTks2100, vyx::kTypeTks3021, vyx::kTypeTks050n, vyx::kTypeZel401}) || tk700sab) {
        // Three bytes, lowest first: 1, 2, 0 give 513.
        d.Przekazniki = b(40) + b(41) * 256u + b(42) * 65536u;
        d.NumerCyklu = b(18);
    } else if (vyx::isOneOf(typ, {vyx::kTypeTks150, vyx::kTypeTks106n})) {
        d.Przekazniki = przekaznikiTks150(b(40), b(41));
    } else if (typ == vyx::kTypeTks026) {
        d.Przekazniki = b(40);
        d.Alarm = b(2) == 1;
        d.NumerAlarmu = b(7);
    } else if (typ == vyx::kTypeTks051n) {
        // Bits 1 to 3 keep their places and bit 7 moves down to bit 0: 0x8A gives 0x0B.
        d.Przekazniki = (b(40) & 0x0E) + (b(40) >> 7);
    } else {
        d.Przekazniki = 0;
    }

    d.Stan = stanTks(b(0));
    d.NumerProgramu = b(8);
    const bool cyklOdZera
        = vyx::isOneOf(typ, {vyx::kTypeTks150, vyx::kTypeTks051n, vyx::kTypeTks106n, vyx::kTypeTks050n}) || tk700sab;
    d.NumerCyklu = b(9) + (cyklOdZera ? 0 : 1);
    d.TempZadanaBatonu = b(14);
    d.TempZadanaKomory = b(12);
    d.WilgotnoscZadana = b(16);
    // This type sends channel 1 as one byte in whole units; the others send a signed value in
    // tenths, low byte first.
    d.Kanaly[1] = tk700sab ? float(b(30)) : WartoscZeZnakiem(b(32), b(33));
    d.Kanaly[0] = WartoscZeZnakiem(b(28), b(29));
    d.Wilgotnosc = b(34);

    if (typ == vyx::kTypeTks026) {
        d.CzasCykluGodziny = b(26);
        const int uplynelo = b(26) * 60 + b(27);
        d.CzasZadanyGodziny = b(10);
        d.CzasZadany = b(10) * 60 + b(11);
        // The TKS 026 shows the time that remains.
        d.CzasCyklu = d.CzasZadany - uplynelo;
        d.Faza = b(36);
        d.FazaZadanaMinuty = b(37);
        d.FazaMinuty = std::abs(b(37) - b(38));
        d.NumerCyklu = b(9) + 1;
    } else if (vyx::isOneOf(
                   typ,
                   {vyx::kTypeTks106n, vyx::kTypeTks150, vyx::kTypeTks2100, vyx::kTypeTks051n, vyx::kTypeTks050n})) {
        d.CzasCykluGodziny = b(26);
        d.CzasCyklu = b(26) * 60 + b(27);
        d.CzasZadanyGodziny = b(10);
        d.CzasZadany = b(10) * 60 + b(11);
        d.NumerCyklu = b(9);
        if (typ == vyx::kTypeTks2100) {
            d.NumerCyklu = b(9) + 1;
            d.Faza = b(18);
        }
    }

    // For most types bit 1 must be set and bit 0 clear, so 2 means working and 3 does not; for the
    // tk700sab types exactly 3 means working. Stan cannot tell these apart, since stanTks gives 11
    // for both.
    d.Pracuje = tk700sab ? b(0) == 3 : (b(0) & 0x02) && !(b(0) & 0x01);

    d.KodCyfrowy.clear();
    // A byte above 9 is written as 0, so the code has eight digits whatever the reply holds.
    for (int i = 70; i <= 77; ++i)
        d.KodCyfrowy += b(i) > 9 ? QStringLiteral("0") : QString::number(b(i));

    if (vyx::isVuv2348(typ)) {
        d.CzasSterownika = czasZPol(b(6) + 2000, b(5), b(4), b(2), b(1), b(0));
    } else if (vyx::hasTksRegisterClock(typ) && protokol == 1) {
        d.CzasSterownika = czasZPol(b(85) + 2000, b(86), b(87), b(88), b(89), b(90));
        d.AdresOstatniejStrony = bus::getU16Le(bajty, 78);
        d.AdresPoprzedniejStrony = bus::getU16Le(bajty, 80);
        // The minor number is padded to two digits: 3 and 7 end the text with ": 3.07".
        d.WersjaOprogramowania = QStringLiteral(" версия ") + QString::asprintf(": %d.%2.2d", b(91), b(92));
    } else {
        d.CzasSterownika = 0;
    }
}

int CzytajBiezaceTKS(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int czas,
                     const QString& typ, vyx::TDaneBiezace& d)
{
    d = vyx::TDaneBiezace{};
    // The record is already cleared here, so a refused protocol does not leave the previous
    // readings in it.
    if (protokol != 1)
        return bus::ResultNoAnswer;
    QByteArray odpowiedz;
    bus::RetryPlan plan;
    plan.tries = 3;
    plan.pauseMs = 0;
    const int wynik = bus::retry(kom.timing(), plan, [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, czas, static_cast<std::uint8_t>(adresRS), kFunkcjaCzytajRejestry,
                             kRejestrBiezacychTks, kLiczbaRejestrowBiezacychTks, {}, odpowiedz);
    });
    // The decoder gets at most the block's 256 bytes, two per register.
    if (wynik == 0)
        DekodujBiezaceTks(odpowiedz.left(2 * kLiczbaRejestrowBiezacychTks), typ, protokol, d);
    return wynik;
}

}  // namespace vyx
