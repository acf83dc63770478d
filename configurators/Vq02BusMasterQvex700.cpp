// The Qvex 700 command set of config_vq02's bus master.
#include <array>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/bus/Qvex700Codec.h"
#include "configurators/Qvex700Wire.h"
#include "configurators/Vq02BusMaster.h"

namespace vq02 {

namespace {
// Only the low eight bits reach the frame. An address outside 0 to 255 is folded, not refused: 246
// stays 246, but 256 goes out as 0.
std::uint8_t addressByte(int address)
{
    return static_cast<std::uint8_t>(address & 0xFF);
}

// Sub-commands of the 'I' frames that open and close a write session. The data frames of a write
// go between the two.
constexpr std::uint8_t kBeginFrame = 0x81;
constexpr std::uint8_t kEndFrame = 0x82;

// The first failing code of two frames.
int firstFailure(int a, int b)
{
    // When both frames failed, the first code wins, so the caller learns why the write failed and
    // not why the closing frame did.
    return a != bus::ResultOk ? a : b;
}

// Builds the payload of a read request, one byte per number in the order given. Each number is cut
// to its low eight bits, so larger ones must be split by the caller.
QByteArray entryBytes(std::initializer_list<int> bajty)
{
    QByteArray d;
    for (int b : bajty)
        d.append(static_cast<char>(b & 0xFF));
    return d;
}
}  // namespace

// Sends a frame without payload and reports only the exchange result; the reply bytes are dropped.
// Any sub-command other than kBeginFrame is given the reply length of the end frame.
int Vq02BusMaster::sessionFrame(std::uint8_t sub, int address, const TParamTrans& trans)
{
    QByteArray odp;
    return exchange(bus::buildFrame(addressByte(address), 'I', sub), odp,
                    sub == kBeginFrame ? kQvex700BeginReplyLength : kQvex700EndReplyLength, trans);
}

// Common path of the table writes sent with letter 'I'. With `seria` false it sends begin, data
// and end frames itself. With `seria` true it sends only the data frame, so the caller must open
// the session before the first write and close it after the last.
int Vq02BusMaster::writeTable(std::uint8_t sub, const QByteArray& dane, int dlugosc, bool seria, int address,
                              const TParamTrans& trans, EndFrame endFrame)
{
    // `dlugosc` is the length of the whole outgoing frame, payload plus overhead. It serves only
    // this check, which ties each payload builder to its length constant; Q_ASSERT does nothing in
    // a build with QT_NO_DEBUG.
    Q_ASSERT(dane.size() + bus::kFrameOverhead == dlugosc);
    if (!seria) {
        // If the session cannot be opened, neither the data nor the end frame is sent.
        const int poczatek = sessionFrame(kBeginFrame, address, trans);
        if (poczatek != bus::ResultOk)
            return poczatek;
    }
    QByteArray odp;
    const int wynik = exchange(bus::buildFrame(addressByte(address), 'I', sub, dane), odp, kQvex700AckLength, trans);
    // In a series the caller closes the session. With AfterGoodData, a failed data frame also
    // returns here without an end frame; with the other setting the end frame follows even a
    // failed write.
    if (seria || (endFrame == EndFrame::AfterGoodData && wynik != bus::ResultOk))
        return wynik;
    // Both arguments are evaluated before the call, so the end frame goes out whatever `wynik`
    // holds, and a data error still takes precedence in the result.
    return firstFailure(wynik, sessionFrame(kEndFrame, address, trans));
}

// A read is a single request and reply with no session frames around it. Here `dlugosc` is the
// expected reply length, not the length of the outgoing frame as in writeTable. The reply is
// handed back undecoded, and callers decode it only after ResultOk.
int Vq02BusMaster::readTable(char litera, std::uint8_t sub, const QByteArray& dane, int dlugosc, QByteArray& odp,
                             int address, const TParamTrans& trans)
{
    return exchange(bus::buildFrame(addressByte(address), static_cast<std::uint8_t>(litera), sub, dane), odp, dlugosc,
                    trans);
}

// The setup goes out as one 'G' frame on its own, without the begin and end frames that the
// modules write uses.
int Vq02BusMaster::ZapisKomSetupQvex700(const TFunkcjeQvex7& r, int address, const TParamTrans& trans)
{
    QByteArray odp;
    return exchange(bus::buildFrame(addressByte(address), 'G', 0x06, setupWriteData(r)), odp, kQvex700AckLength, trans);
}

// This and the similar writes below choose a sub-command, a payload builder and a length constant.
// The three belong together: changing the layout in a builder without its constant trips the
// assertion in writeTable.
int Vq02BusMaster::ZapisKomFunkcjeSpecQvex700(const TFunkcjaSpec& r, int wpis, bool seria, int address,
                                              const TParamTrans& trans)
{
    return writeTable(0x03, specialFunctionWriteData(wpis, r), kQvex700SpecialFunctionLength, seria, address, trans);
}

// Follows the same begin, data, end sequence as writeTable, but spells it out because the data
// frame carries letter 'G', while writeTable sends 'I'. The letter matters: 'I' with the same 0x10
// writes a relay alarm.
int Vq02BusMaster::ZapisModulyQvex700(const TModulyWejWyKonfig& r, int address, const TParamTrans& trans)
{
    const int poczatek = sessionFrame(kBeginFrame, address, trans);
    if (poczatek != bus::ResultOk)
        return poczatek;
    QByteArray odp;
    const int wynik = exchange(bus::buildFrame(addressByte(address), 'G', 0x10, modulesWriteData(r)), odp,
                               kQvex700AckLength, trans);
    // The end frame is sent even after a failed data frame, and the data error is the one
    // reported.
    return firstFailure(wynik, sessionFrame(kEndFrame, address, trans));
}

// There is no entry number among the arguments, so whatever identifies the input has to be set in
// `r` beforehand.
int Vq02BusMaster::ZapisKomWejsciaCyfroweQvex700(const TQvex700wejscieDwustanowe& r, bool seria, int address,
                                                 const TParamTrans& trans)
{
    return writeTable(0x07, digitalInputWriteData(r), kQvex700DigitalInputLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomDodatkiQvex700(const tdanedodatki& r, bool seria, int address, const TParamTrans& trans)
{
    return writeTable(0x0E, additionsWriteData(r), kQvex700AdditionsLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWilgotnoscQvex700(const TQvex700wilgotnosc& r, bool seria, int address,
                                             const TParamTrans& trans)
{
    return writeTable(0x0D, humidityWriteData(r), kQvex700HumidityLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWejsciaaAnalogoweQvex700(const TWejscieAnalogowe& r, int wpis, bool seria, int address,
                                                    const TParamTrans& trans)
{
    return writeTable(0x06, analogInputWriteData(wpis, r), kQvex700AnalogInputLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWejAnalogAlarmWzglednyQvex700(const hls_alarm_konfiguracja_t& r, int wejscie, bool seria,
                                                         int address, const TParamTrans& trans)
{
    // After a failed data frame the end frame is left out and the data error is returned at once.
    return writeTable(0x09, relativeAlarmWriteData(wejscie, r), kQvex700RelativeAlarmLength, seria, address, trans,
                      EndFrame::AfterGoodData);
}

int Vq02BusMaster::ZapisKomWyjsciaAnalogoweQvex700(const TWyjscieAnalogowe& r, int wpis, bool seria, int address,
                                                   const TParamTrans& trans)
{
    return writeTable(0x05, analogOutputWriteData(wpis, r), kQvex700AnalogOutputLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomPrzekaznikiQvex700(const TPrzekaznik& r, int wpis, bool seria, int address,
                                              const TParamTrans& trans)
{
    return writeTable(0x04, relayWriteData(wpis, r), kQvex700RelayLength, seria, address, trans);
}

// Writes the whole array inside one session, one frame per alarm, numbered from 0 by its place in
// the array. With `seria` true the session frames are left to the caller.
int Vq02BusMaster::ZapisKomPrzekaznikiAlarmQvex700(const TAlarmyF1F4Array& r, bool seria, int address,
                                                   const TParamTrans& trans)
{
    if (!seria) {
        const int poczatek = sessionFrame(kBeginFrame, address, trans);
        if (poczatek != bus::ResultOk)
            return poczatek;
    }
    for (int alarm = 0; alarm < static_cast<int>(r.size()); ++alarm) {
        QByteArray odp;
        const int wynik = exchange(
            bus::buildFrame(addressByte(address), 'I', 0x10, relayAlarmWriteData(alarm, r[static_cast<size_t>(alarm)])),
            odp, kQvex700AckLength, trans);
        // The first failure ends the loop: later alarms are not sent, and neither is the end
        // frame. Alarms before it have already been acknowledged, so an error here can mean a
        // partly written set.
        if (wynik != bus::ResultOk)
            return wynik;
    }
    return seria ? bus::ResultOk : sessionFrame(kEndFrame, address, trans);
}

int Vq02BusMaster::ZapisZadanaQvex700(const TQvex700zadana& r, int wpis, bool seria, int address,
                                      const TParamTrans& trans)
{
    return writeTable(0x0A, setValueWriteData(wpis, r), kQvex700SetValueLength, seria, address, trans);
}

int Vq02BusMaster::ZapisUstawieniaMyciaQvex700(const TProjektDodatkiMycie& r, int address, const TParamTrans& trans)
{
    // `seria` is fixed to false, so this write brings its own begin and end frames. Called between
    // a caller's session frames, it would send a second begin and then an end frame before the
    // caller's remaining writes.
    return writeTable(0x0C, washingWriteData(r), kQvex700WashingLength, false, address, trans);
}

int Vq02BusMaster::ZapisKomKrokiQvex700(const TKrok& r, int wpis, bool mycie, bool seria, int address,
                                        const TParamTrans& trans, setup::wire::Faults* refused)
{
    QByteArray dane;
    // The payload is built and checked before anything is sent. When the check refuses the step,
    // kRefused is returned with no frame on the bus, not even the begin frame.
    if (!setup::wire::buildChecked([&](setup::wire::WireCheck& check) { return stepWriteData(wpis, r, &check); }, dane,
                                   refused))
        return setup::wire::kRefused;
    // Washing steps and ordinary steps share one payload layout and length; only the sub-command
    // tells the two tables apart.
    return writeTable(mycie ? 0x0B : 0x02, dane, kQvex700StepLength, seria, address, trans);
}

int Vq02BusMaster::ZapisKomProgramuQVEX700(const TProgram& r, int wpis, bool seria, int address,
                                           const TParamTrans& trans, setup::wire::Faults* refused)
{
    QByteArray dane;
    // As with steps, a refused program returns kRefused before the session is opened, so the
    // device sees no traffic.
    if (!setup::wire::buildChecked([&](setup::wire::WireCheck& check) { return programWriteData(wpis, r, &check); },
                                   dane, refused))
        return setup::wire::kRefused;
    return writeTable(0x01, dane, kQvex700ProgramLength, seria, address, trans);
}

// --- reads ---

int Vq02BusMaster::CzytajProgramQVEX700(TProgram& r, int wpis, int address, const TParamTrans& trans)
{
    // The record is reset before the exchange and decoded only after ResultOk, so a failed read
    // leaves default values and not the caller's old ones. Most reads below follow this pattern.
    r = TProgram{};
    QByteArray odp;
    const int wynik = readTable('H', 0x01, entryBytes({wpis}), kQvex700ProgramLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeProgram(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomPrzekaznikiQVEX700(TPrzekaznik& r, int wpis, int address, const TParamTrans& trans)
{
    r = TPrzekaznik{};
    QByteArray odp;
    // The entry is split into a position within a group of 32 and the group number: entry 37 is
    // requested as 5, 1 and entry 32 as 0, 1.
    const int wynik
        = readTable('H', 0x04, entryBytes({wpis % 32, wpis / 32}), kQvex700RelayLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeRelay(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajPrzekaznikiAlarmQVEX700(hls_alarm_konfiguracja_t& r, int alarm, int address,
                                                 const TParamTrans& trans)
{
    r = hls_alarm_konfiguracja_t{};
    QByteArray odp;
    // Alarms are counted from 1 here but from 0 on the wire, so alarm 1 is requested as 0. The
    // write loop in ZapisKomPrzekaznikiAlarmQvex700 uses the index from 0; alarm 0 passed here
    // would go out as 255.
    const int wynik = readTable('H', 0x10, entryBytes({alarm - 1}), kQvex700RelayAlarmLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeRelayAlarm(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomUstawieniaMyciaQVEX700(TProjektDodatkiMycie& r, int address, const TParamTrans& trans)
{
    r = TProjektDodatkiMycie{};
    QByteArray odp;
    // There is a single record, so the request has no payload. The reply has its own length
    // constant, separate from the one for the write.
    const int wynik = readTable('H', 0x0C, {}, kQvex700WashingReplyLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeWashing(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomStanyQVEX700(TFunkcjaSpec& r, int wpis, int address, const TParamTrans& trans)
{
    r = TFunkcjaSpec{};
    QByteArray odp;
    const int wynik = readTable('H', 0x03, entryBytes({wpis}), kQvex700SpecialFunctionLength, odp, address, trans);
    if (wynik == bus::ResultOk) {
        decodeSpecialFunction(odp, r);
        // Set after decoding, so the record carries the number that was asked for, whatever the
        // decoder left in the field.
        r.nr_funkcji = wpis;
    }
    return wynik;
}

int Vq02BusMaster::CzytajKomWyjsciaAnalogoweQVEX700(TWyjscieAnalogowe& r, int wpis, int address,
                                                    const TParamTrans& trans)
{
    r = TWyjscieAnalogowe{};
    QByteArray odp;
    const int wynik = readTable('H', 0x05, entryBytes({wpis, 0}), kQvex700AnalogOutputLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeAnalogOutput(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWejsciaCyfroweQVEX700(TQvex700wejscieDwustanowe& r, int address, const TParamTrans& trans)
{
    // `r` is both input and output: the caller sets the input and card numbers to choose what is
    // read. They are saved before the reset and put back, so they also survive a failed read.
    const std::uint8_t wejscie = r.nr_wejscia, karta = r.nr_karty;
    r = TQvex700wejscieDwustanowe{};
    r.nr_wejscia = wejscie;
    r.nr_karty = karta;
    QByteArray odp;
    const int wynik
        = readTable('H', 0x07, entryBytes({wejscie, karta}), kQvex700DigitalInputReplyLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeDigitalInput(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajDodatkiQVEX700(tdanedodatki& r, int address, const TParamTrans& trans)
{
    r = tdanedodatki{};
    QByteArray odp;
    const int wynik = readTable('H', 0x0E, {}, kQvex700AdditionsLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeAdditions(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWilgotnoscQVEX700(TQvex700wilgotnosc& r, int address, const TParamTrans& trans)
{
    r = TQvex700wilgotnosc{};
    QByteArray odp;
    const int wynik = readTable('H', 0x0D, {}, kQvex700HumidityLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeHumidity(odp, r);
    return wynik;
}

// Unlike the other configuration reads, this one does not clear `r` first. A reply of the wrong
// length resets it to defaults, while other errors leave the caller's values as they were. The
// error code is returned in both cases.
int Vq02BusMaster::CzytajModulyQVEX700(TModulyWejWyKonfig& r, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik = readTable('F', 0x10, {}, kQvex700ModulesLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeModules(odp, r);
    else if (wynik == bus::ResultWrongLength)
        r = TModulyWejWyKonfig{};
    return wynik;
}

int Vq02BusMaster::CzytajWejsciaAnalogoweQVEX700(TWejscieAnalogowe& r, int wejscie, int address,
                                                 const TParamTrans& trans)
{
    r = TWejscieAnalogowe{};
    QByteArray odp;
    // Inputs are addressed in groups of 6, position first: input 13 is requested as 1, 2.
    const int wynik
        = readTable('H', 0x06, entryBytes({wejscie % 6, wejscie / 6}), kQvex700AnalogInputLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeAnalogInput(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWejAnalogAlarmWzglednyQVEX700(hls_alarm_konfiguracja_t& r, int wejscie, int address,
                                                       const TParamTrans& trans)
{
    r = hls_alarm_konfiguracja_t{};
    QByteArray odp;
    // Here the input number goes in one byte, not split by 6 as in the analog input read: 13 is
    // sent as 13.
    const int wynik = readTable('H', 0x09, entryBytes({wejscie}), kQvex700RelativeAlarmLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeRelativeAlarm(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajZadaneQVEX700(TQvex700zadana& r, int wpis, int address, const TParamTrans& trans)
{
    r = TQvex700zadana{};
    QByteArray odp;
    const int wynik = readTable('H', 0x0A, entryBytes({wpis}), kQvex700SetValueReplyLength, odp, address, trans);
    if (wynik == bus::ResultOk)
        decodeSetValue(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomKrokiQVEX700(TKrok& r, int wpis, bool mycie, int address, const TParamTrans& trans)
{
    r = TKrok{};
    QByteArray odp;
    // The same choice of table as in ZapisKomKrokiQvex700; both kinds of step are decoded alike.
    const int wynik
        = readTable('H', mycie ? 0x0B : 0x02, entryBytes({wpis}), kQvex700StepReplyLength, odp, address, trans);
    if (wynik == bus::ResultOk) {
        decodeStep(odp, r);
        // The step number comes from the request and is set after decoding, so decodeStep cannot
        // change it.
        r.nr_kroku = wpis;
    }
    return wynik;
}

// --- other commands ---

int Vq02BusMaster::set73onOffQVEX700(bool start, const TUstawieniaSterownika& u)
{
    // Sends a lone begin or end frame, which lets a caller put one session around several writes
    // made with `seria` true. Address and transmission settings come from `u`.
    return sessionFrame(start ? kBeginFrame : kEndFrame, u.adresRS, u.t);
}

// The payload is the page number in two bytes, low byte first, then exactly `rozmiar` bytes of
// data. Page 300 starts with 0x2C, 0x01; numbers above 65535 wrap round.
int Vq02BusMaster::writePage(std::uint8_t sub, int strona, int rozmiar, const TParamTrans& trans, int address,
                             const QByteArray& bajty)
{
    QByteArray dane;
    bus::appendU16Le(dane, static_cast<quint16>(strona));
    // Fixes the data length: longer input is cut and shorter input is filled with zeros. With
    // `rozmiar` 128, a last page of 100 bytes gets 28 zeros.
    dane.append(bajty.left(rozmiar));
    if (bajty.size() < rozmiar)
        dane.append(QByteArray(rozmiar - bajty.size(), '\0'));
    QByteArray odp;
    return exchange(bus::buildFrame(addressByte(address), 'J', sub, dane), odp, kQvex700PageReplyLength, trans);
}

int Vq02BusMaster::ZapisLogoPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                        const QByteArray& bajty)
{
    return writePage(0x0E, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::ZapisFirmwarePageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                            const QByteArray& bajty)
{
    return writePage(0x08, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::ZapisGrafikaPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                           const QByteArray& bajty)
{
    return writePage(0x0F, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::writeCrc(std::uint8_t sub, std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                            int address)
{
    // Six bytes in all, low byte first: two of checksum, then four of file size.
    QByteArray dane;
    bus::appendU16Le(dane, crc);
    bus::appendU32Le(dane, rozmiarPliku);
    QByteArray odp;
    const int wynik
        = exchange(bus::buildFrame(addressByte(address), 'J', sub, dane), odp, kQvex700CrcReplyLength, trans);
    // A failed exchange and a rejected checksum both become kResultNotTaken, so the caller cannot
    // tell them apart. The reply is examined only when the exchange succeeded.
    if (wynik != bus::ResultOk || !pageCrcAccepted(odp))
        return kResultNotTaken;
    return bus::ResultOk;
}

// Goes with ZapisFirmwarePageQvex700: pages use 0x08 and the checksum 0x09. The graphics pair uses
// 0x0F and 0x10, so the two must not be mixed.
int Vq02BusMaster::ZapisFirmwareCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                                           int address)
{
    return writeCrc(0x09, crc, rozmiarPliku, trans, address);
}

int Vq02BusMaster::ZapisGrafikaCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                                          int address)
{
    return writeCrc(0x10, crc, rozmiarPliku, trans, address);
}

int Vq02BusMaster::CzytajSoftVersPt100(QString& tekst, int address, const TParamTrans& trans)
{
    // Cleared first, so a failed read leaves an empty text and not an earlier version.
    tekst.clear();
    QByteArray odp;
    const int wynik = exchange(pt100VersionRequest(addressByte(address)), odp, kPt100VersionReplyLength, trans);
    if (wynik == bus::ResultOk)
        tekst = pt100VersionText(odp);
    return wynik;
}

int Vq02BusMaster::Zapisz_R_Pt100(int address, const TParamTrans& trans, std::uint32_t rezystancja)
{
    QByteArray odp;
    // ResultOk means only that the exchange succeeded; the content of the reply is not examined,
    // unlike in writeCrc.
    return exchange(pt100ResistanceRequest(addressByte(address), rezystancja), odp, kPt100WriteReplyLength, trans);
}

// --- the supervision program's reads and clock write ---

int Vq02BusMaster::CzytajKomSetupQvex700(bus::TSetupQvex700& wartosci, int address, const TParamTrans& trans)
{
    wartosci.fill(0);
    QByteArray odp;
    const int wynik = exchange(bus::ZapytanieSetupQvex700(addressByte(address)), odp, bus::kDlugoscSetupQvex700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujSetupQvex700(odp, wartosci);
    return wynik;
}

int Vq02BusMaster::CzytajStatusQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans)
{
    // Resets all readings, including any that CzytajBiezaceQVEX700 stored in the same object, so
    // call this one first when filling one object with both.
    o = bus::TOdczyty{};
    QByteArray odp;
    const int wynik
        = exchange(bus::ZapytanieStatusuQVEX700(addressByte(address)), odp, bus::kDlugoscStatusuQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujStatusQVEX700(odp, o);
    return wynik;
}

// `numer` is left untouched when the exchange fails, so check the result before using it.
int Vq02BusMaster::CzytajNumerSeryjnyQVEX700(std::int32_t& numer, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik = exchange(bus::ZapytanieNumeruSeryjnegoQVEX700(addressByte(address)), odp,
                               bus::kDlugoscNumeruSeryjnegoQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujNumerSeryjnyQVEX700(odp, numer);
    return wynik;
}

int Vq02BusMaster::ZapiszCzasQvex700(const QDateTime& czas, int address, const TParamTrans& trans)
{
    const QDate d = czas.date();
    const QTime t = czas.time();
    QByteArray odp;
    // The year is sent as two digits: 2031 goes out as 31. Hours and date are taken as they stand
    // in `czas`, with no conversion between time zones.
    const int wynik = exchange(bus::ZapytanieZapisuCzasuQvex700(addressByte(address), t.hour(), t.minute(), t.second(),
                                                                d.day(), d.month(), d.year() % 100),
                               odp, bus::kDlugoscZapisuCzasuQvex700, trans);
    // An exchange error keeps its own code here; kResultNotTaken is kept for a reply that arrived
    // but did not accept the time.
    if (wynik != bus::ResultOk)
        return wynik;
    return bus::ZapisCzasuQvex700Przyjety(odp) ? bus::ResultOk : kResultNotTaken;
}

// `o` is not cleared, unlike in CzytajStatusQVEX700. After a failure it still holds the earlier
// readings, so only the result tells whether they are fresh.
int Vq02BusMaster::CzytajBiezaceQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik
        = exchange(bus::ZapytanieBiezacychQVEX700(addressByte(address)), odp, bus::kDlugoscBiezacychQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujBiezaceQVEX700(odp, o);
    return wynik;
}

}  // namespace vq02
