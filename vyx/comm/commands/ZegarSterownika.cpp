/*
 * Reads and sets a controller's clock, choosing the command by device type, and on reading also
 * tells whether a process runs. Both public functions turn port and speed into a TParamTrans for
 * the commands that take one, while terminals and TKS-type controllers get the raw port and speed.
 * Results come back through reference parameters, and an exception ends as bus::ResultNoAnswer.
 * The branches are tried in order and the first match wins, so a type's place in the chain
 * matters.
 */
#include "vyx/comm/commands/ZegarSterownika.h"

#include "common/bus/Frame.h"
#include "common/bus/BaudRates.h"
#include "common/bus/ByteToolkit.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/readings/BiezaceTerminala.h"
#include "vyx/comm/readings/BiezaceTks.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "common/bus/BusTransaction.h"
#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

QDateTime czasZOdczytow(const bus::TOdczyty& o, const QDateTime& poprzedni)
{
    const QDate data(o.rok, o.miesiac, o.dzien);
    // Fields that form no real date or time, such as month 13, leave the caller's earlier value,
    // so a good read can still return an old time.
    if (!data.isValid() || !QTime::isValid(o.godzina, o.minuta, o.sekunda))
        return poprzedni;
    return QDateTime(data, QTime(o.godzina, o.minuta, o.sekunda));
}

// The types with the HLS current values and clock: the HLS family and the converters.
bool hlsOrConverter(const QString& typ)
{
    return vyx::isHlsFamily(typ) || vyx::isBehindVq02(typ);
}

// The clock of a TKS-type controller from its register block (96 registers from 512,
// up to 3 tries, only on protocol 1). The device time stays invalid when the fields form
// no date or the type keeps no clock there; `pracuje` is changed only for the types that
// report their state with the clock.
int CzytajCzasTks(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int timeoutMs,
                  const QString& typ, QDateTime& czas, bool& pracuje)
{
    // Refused before anything goes to the line; `czas` and `pracuje` keep what the caller set.
    if (protokol != 1)
        return bus::ResultNoAnswer;
    QByteArray b;
    bus::RetryPlan plan;
    // A failed try is followed by the next one at once.
    plan.pauseMs = 0;
    const int wynik = bus::retry(kom.timing(), plan, [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, timeoutMs, static_cast<std::uint8_t>(adresRS),
                             kFunkcjaCzytajRejestry, kRejestrBiezacychTks, 96, {}, b);
    });
    if (wynik != 0)
        return wynik;
    QDate data;
    QTime godzina;
    if (vyx::isVuv2348(typ)) {
        // This type stores the time backwards from the seconds in byte 0, with byte 3 unused here.
        // Bytes 0 to 6 of 30, 15, 9, x, 7, 3, 24 give 7 March 2024, 09:15:30.
        data = QDate(bus::getU8(b, 6) + 2000, bus::getU8(b, 5), bus::getU8(b, 4));
        godzina = QTime(bus::getU8(b, 2), bus::getU8(b, 1), bus::getU8(b, 0));
    } else if (vyx::hasTksRegisterClock(typ)) {
        // Here the order is year, month, day, hour, minute, second from byte 85 on, with the year
        // counted from 2000 as above.
        data = QDate(bus::getU8(b, 85) + 2000, bus::getU8(b, 86), bus::getU8(b, 87));
        godzina = QTime(bus::getU8(b, 88), bus::getU8(b, 89), bus::getU8(b, 90));
        // Running needs bit 1 set and bit 0 clear: 0x02 means running, 0x03 does not. It is set
        // even when the date proves invalid.
        pracuje = (bus::getU8(b, 0) & 0x02) && !(bus::getU8(b, 0) & 0x01);
    }
    // A type matching neither branch arrives with both values invalid. The result is then still 0,
    // so a caller has to check `czas` as well as the code.
    if (data.isValid() && godzina.isValid())
        czas = QDateTime(data, godzina);
    return wynik;
}

}  // namespace

TParamTrans UstawParametryTransmisji(int numerCom, int predkosc)
{
    TParamTrans p;
    p.port = numerCom;
    // Values above 1000 are taken as a speed in baud and turned into a code; smaller ones pass as
    // a code already. So 9600 is converted and 3 is kept.
    p.predkosc = predkosc > 1000 ? WezKodBaudRate(predkosc, 1) : predkosc;
    p.IlePowtorzen = 2;
    p.ReadTotalTimeoutConstant = 2000;
    return p;
}

void CzytajCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int timeoutMs,
                          const QString& typ, QDateTime& czas, int& wynik, bool& pracuje)
{
    Q_UNUSED(protokol);
    Q_UNUSED(timeoutMs);
    // Assumed running until a reading says otherwise, so a controller that does not answer is not
    // taken for a stopped one. The terminal branch below starts from false instead.
    pracuje = true;
    wynik = bus::ResultNoAnswer;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        if (hlsOrConverter(typ)) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceHLS2000(kom, o, adres, p);
            if (wynik == 0) {
                // The old `czas` goes in as the fallback for impossible fields. On a failed read
                // it is not touched at all.
                czas = czasZOdczytow(o, czas);
                pracuje = (o.stan1 & 0x04) != 0;
            }
        } else if (typ == vyx::kTypeQvex700) {
            // The clock from its own command; whether a process runs from the status.
            wynik = CzytajCzasQvex700(kom, czas, adres, p);
            // The status is asked only after the clock was read. If the status then fails, `czas`
            // is already new, but the call reports the failure and `pracuje` stays true.
            if (wynik == 0) {
                bus::TOdczyty o;
                wynik = CzytajStatusQVEX700(kom, o, adres, p);
                if (wynik == 0)
                    pracuje = vyx::JestStanemPracy(o.stan1);
            }
        } else if (typ == vyx::kTypeTkr023) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceTKR023(kom, o, adres, p);
            if (wynik == 0) {
                czas = czasZOdczytow(o, czas);
                // The TKR decoder gives 10 while a process runs and 0 otherwise.
                pracuje = o.stan1 != 0;
            }
        } else if (vyx::isTerminal(typ)) {
            vyx::TDaneBiezace d;
            pracuje = false;
            wynik = CzytajBiezaceTerminala(kom, ukladTerminala(typ), numerCom, adresRS, predkosc, d);
            // A failed read clears the time here, unlike the HLS and TKR branches, which keep the
            // caller's.
            czas = wynik == 0 ? text::fromDelphiDate(d.CzasSterownika) : QDateTime();
            if (wynik == 0)
                pracuje = d.Pracuje;
        } else {
            // Cleared first, because CzytajCzasTks writes the time only when it finds a valid one.
            czas = QDateTime();
            wynik = CzytajCzasTks(kom, numerCom, adresRS, predkosc, protokol, timeoutMs, typ, czas, pracuje);
        }
    } catch (...) {
        // Catches exceptions of any type; `czas` and `pracuje` keep what they had been given by
        // then.
        wynik = bus::ResultNoAnswer;
    }
}

void ZapiszCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, const QDateTime& czas, const QString& typ,
                          int protokol, int dodatkowyCzasMs, int predkosc, int& wynik, int limitPaneluMs)
{
    PolaCzasu pola = PolaCzasuZ(czas);
    const int rok = czas.date().year();
    // The year is sent as an offset from 2000: 2024 becomes 24, and any year before 2000 becomes
    // 0.
    pola.rok = rok >= 2000 ? rok - 2000 : 0;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        // These types must be picked out before the hlsOrConverter test, so that their clock goes
        // through the module conversation and not by the direct command.
        if (vyx::isOneOf(typ, {vyx::kTypeBelora, vyx::kTypeQvx1000, vyx::kTypeHls2000, vyx::kTypeHlsmas})) {
            wynik = bus::ResultNoAnswer;
            ModuleConversationOptions rozmowa;
            rozmowa.limitMs = limitPaneluMs;
            // Only a 0 counts as success. Any other conversation code leaves the result at the
            // no-answer value set above, so the caller does not learn the cause.
            if (moduleConversation(
                    kom, adres, p, [&] { return ModulZapiszCzas(kom, pola, adres, p); },
                    [&] { return ModulOdbierzOdpowiedz(kom, 4, adres, p); }, rozmowa)
                == 0)
                wynik = 0;
        } else if (hlsOrConverter(typ)) {  // the others of the family and the converters
            // Failure codes are folded into one here and for the Qvex 700, while the TKR, terminal
            // and register branches hand on the code they receive.
            wynik = ZapiszCzas(kom, pola, adres, p) == 0 ? 0 : int(bus::ResultNoAnswer);
        } else if (typ == vyx::kTypeQvex700) {
            wynik = ZapiszCzasQvex700(kom, pola, adres, p) == 0 ? 0 : int(bus::ResultNoAnswer);
        } else if (typ == vyx::kTypeTkr023) {
            wynik = ZapiszCzasTKR023(kom, pola, adres, p);
        } else if (vyx::isTerminal(typ)) {
            QByteArray zapytanie;
            // The terminal and the register branch below take the same year-first clock fields;
            // only the frame around them differs.
            ZbudujRamke(zapytanie, adres, kTerminalZegar, 6, ZegarNajpierwRok(pola));
            QByteArray odpowiedz;
            wynik = ZapytanieTerminala(kom, numerCom, predkosc, 3, odpowiedz, zapytanie);
        } else if (vyx::hasTksRegisterClock(typ)) {
            if (protokol != 1) {
                wynik = bus::ResultNoAnswer;
            } else {
                QByteArray odpowiedz;
                bus::RetryPlan plan;
                plan.pauseMs = 0;
                // A kCplPrzerwano result ends the tries at once; other failures are repeated
                // without a pause.
                plan.stopOn = {kCplPrzerwano};
                wynik = bus::retry(kom.timing(), plan, [&] {
                    return TransakcjaCPL(kom, numerCom, predkosc, dodatkowyCzasMs, adres, kFunkcjaA, 0, 6,
                                         ZegarNajpierwRok(pola), odpowiedz);
                });
            }
        }
    } catch (...) {
        // An exception from any branch replaces whatever result was set before it.
        wynik = bus::ResultNoAnswer;
    }
}

}  // namespace vyx
