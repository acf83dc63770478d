#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/bus/ParamTrans.h"
#include "common/bus/Port.h"
#include "common/bus/Qvex700Codec.h"
#include "common/bus/TOdczyty.h"
#include "common/records/WireCheck.h"
#include "configurators/Qvex700Records.h"
#include "configurators/VqRecords.h"

namespace vq02 {

class Vq02Prompts;

// Not taken by the device: a page's CRC frame without "OK", a clock write not answered with 'G'.
constexpr int kResultNotTaken = 7;

// The bus master of config_vq02: one request/response transaction per call on one
// serial port, and the converter commands, each making exactly one transaction.
// The port runs at 8 data bits, no parity, two stop bits; reads wait 1 ms per byte
// plus the read time-out constant (99 ms until a procedure sets it); RTS is driven by
// the driver while sending where the device allows it.
// In a descriptor `port` is the COM number itself (3 for COM3) and `predkosc` a port
// baud code (PortBaudCodes.h); the tries and the read time-out are used by the
// retrying procedures (Vq02Procedures.h), not by the transaction.
class Vq02BusMaster {
public:
    Vq02BusMaster(bus::Port& port, Vq02Prompts& prompts);

    // One exchange: (re)opens "COM<port>" at the descriptor's baud code when needed,
    // purges, sends and reads exactly expectedLength bytes. Result codes: 0, 1 port
    // failure, 2 not all written, 3 short reply, 4 CRC mismatch, 5 invalid request,
    // 8 no reply, 10 address mismatch.
    int Transakcja(const QByteArray& request, QByteArray& reply, int expectedLength, int& received,
                   const TParamTrans& trans, bool noReply = false);

    void setReadTotalTimeoutConstant(int milliseconds);

    // Converter commands (one try each); `address` is the RS-485 address 0..255.
    int CzytajTypSterownika(QString& type, int address, const TParamTrans& trans);
    int CzytajVq_TypSterownika(QString& type, int address, const TParamTrans& trans);
    int CzytajVQ_info(TVQ_info& info, int address, const TParamTrans& trans);
    int ZapisVQ_settings(const TVQ_settings& settings, int address, const TParamTrans& trans);
    int ZapisVQ_logs(const TVQ_logSetting& settings, int address, const TParamTrans& trans);
    int ZapisVQ_init(int address, const TParamTrans& trans);
    int ZapisVQ_restart(int address, const TParamTrans& trans);
    int czytajVq_DataProcessTest(std::uint8_t& result, int address, const TParamTrans& trans);
    int czytajVQ_vyxTest(TVQ_vyxTest& record, int address, const TParamTrans& trans);

    // The Qvex 700 command set (Vq02BusMasterQvex700.cpp), one try each; no window
    // calls them. Each returns the transaction's code. A configuration write not in a
    // series (`seria` false) is framed by the begin frame 'I' 0x81 (reply 8) and the end
    // frame 'I' 0x82 (reply 7); a failed begin frame ends it with its code, sending
    // nothing else. The result is that of the first frame that failed, else 0.
    int ZapisKomSetupQvex700(const TFunkcjeQvex7& r, int address, const TParamTrans& trans);
    int ZapisKomFunkcjeSpecQvex700(const TFunkcjaSpec& r, int wpis, bool seria, int address, const TParamTrans& trans);
    int ZapisModulyQvex700(const TModulyWejWyKonfig& r, int address, const TParamTrans& trans);
    int ZapisKomWejsciaCyfroweQvex700(const TQvex700wejscieDwustanowe& r, bool seria, int address,
                                      const TParamTrans& trans);
    int ZapisKomDodatkiQvex700(const tdanedodatki& r, bool seria, int address, const TParamTrans& trans);
    int ZapisKomWilgotnoscQvex700(const TQvex700wilgotnosc& r, bool seria, int address, const TParamTrans& trans);
    int ZapisKomWejsciaaAnalogoweQvex700(const TWejscieAnalogowe& r, int wpis, bool seria, int address,
                                         const TParamTrans& trans);
    // The end frame goes only after a good data frame.
    int ZapisKomWejAnalogAlarmWzglednyQvex700(const hls_alarm_konfiguracja_t& r, int wejscie, bool seria, int address,
                                              const TParamTrans& trans);
    int ZapisKomWyjsciaAnalogoweQvex700(const TWyjscieAnalogowe& r, int wpis, bool seria, int address,
                                        const TParamTrans& trans);
    int ZapisKomPrzekaznikiQvex700(const TPrzekaznik& r, int wpis, bool seria, int address, const TParamTrans& trans);
    // Four data frames (alarms 0..3); the first failing one ends the write without the end frame.
    int ZapisKomPrzekaznikiAlarmQvex700(const TAlarmyF1F4Array& r, bool seria, int address, const TParamTrans& trans);
    int ZapisZadanaQvex700(const TQvex700zadana& r, int wpis, bool seria, int address, const TParamTrans& trans);
    // Begin and end frames always.
    int ZapisUstawieniaMyciaQvex700(const TProjektDodatkiMycie& r, int address, const TParamTrans& trans);
    // 'I' 0x0B (`mycie`) or 'I' 0x02. A set value that times 10 does not fit its signed word
    // refuses the write as a program's step value does (below); `refused` gets the set
    // value's index (0 to 3) as its field.
    int ZapisKomKrokiQvex700(const TKrok& r, int wpis, bool mycie, bool seria, int address, const TParamTrans& trans,
                             setup::wire::Faults* refused = nullptr);
    // A step value its wire field cannot carry refuses the whole write before its first
    // frame: setup::wire::kRefused, nothing on the line, and `refused` (when given) gets
    // each such value with its step and field (setup::qvex700step::StepField).
    int ZapisKomProgramuQVEX700(const TProgram& r, int wpis, bool seria, int address, const TParamTrans& trans,
                                setup::wire::Faults* refused = nullptr);

    // Reads: one request, the reply decoded from its byte 5; the record is zeroed first
    // (the modules only on a reply of the wrong length).
    int CzytajProgramQVEX700(TProgram& r, int wpis, int address, const TParamTrans& trans);
    int CzytajKomPrzekaznikiQVEX700(TPrzekaznik& r, int wpis, int address, const TParamTrans& trans);
    int CzytajPrzekaznikiAlarmQVEX700(hls_alarm_konfiguracja_t& r, int alarm, int address,
                                      const TParamTrans& trans);  // alarm 1..4
    int CzytajKomUstawieniaMyciaQVEX700(TProjektDodatkiMycie& r, int address, const TParamTrans& trans);
    int CzytajKomStanyQVEX700(TFunkcjaSpec& r, int wpis, int address, const TParamTrans& trans);
    int CzytajKomWyjsciaAnalogoweQVEX700(TWyjscieAnalogowe& r, int wpis, int address, const TParamTrans& trans);
    // Asks for the record's nr_wejscia and nr_karty, which it keeps.
    int CzytajWejsciaCyfroweQVEX700(TQvex700wejscieDwustanowe& r, int address, const TParamTrans& trans);
    int CzytajDodatkiQVEX700(tdanedodatki& r, int address, const TParamTrans& trans);
    int CzytajWilgotnoscQVEX700(TQvex700wilgotnosc& r, int address, const TParamTrans& trans);
    int CzytajModulyQVEX700(TModulyWejWyKonfig& r, int address, const TParamTrans& trans);
    int CzytajWejsciaAnalogoweQVEX700(TWejscieAnalogowe& r, int wejscie, int address, const TParamTrans& trans);
    int CzytajWejAnalogAlarmWzglednyQVEX700(hls_alarm_konfiguracja_t& r, int wejscie, int address,
                                            const TParamTrans& trans);
    int CzytajZadaneQVEX700(TQvex700zadana& r, int wpis, int address, const TParamTrans& trans);
    int CzytajKomKrokiQVEX700(TKrok& r, int wpis, bool mycie, int address, const TParamTrans& trans);

    // The begin frame (`start`) or the end frame on its own, to the record's adresRS and t.
    int set73onOffQVEX700(bool start, const TUstawieniaSterownika& u);
    // Pages: 'J' 0x0E (logo), 0x08 (firmware), 0x0F (graphics), page number (2), the
    // first `rozmiar` bytes of the page; reply 11.
    int ZapisLogoPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address, const QByteArray& bajty);
    int ZapisFirmwarePageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                 const QByteArray& bajty);
    int ZapisGrafikaPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                const QByteArray& bajty);
    // CRC frames: 'J' 0x09 (firmware), 0x10 (graphics), CRC (2), file size (4); reply 9;
    // 7 unless the reply's bytes 5 and 6 read "OK".
    int ZapisFirmwareCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans, int address);
    int ZapisGrafikaCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans, int address);
    // Pt100 module, MODBUS RTU.
    int CzytajSoftVersPt100(QString& tekst, int address, const TParamTrans& trans);
    int Zapisz_R_Pt100(int address, const TParamTrans& trans, std::uint32_t rezystancja);

    // The supervision program's Qvex 700 reads and clock write (common/bus/Qvex700Codec.h).
    int CzytajKomSetupQvex700(bus::TSetupQvex700& wartosci, int address, const TParamTrans& trans);
    int CzytajStatusQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans);
    int CzytajNumerSeryjnyQVEX700(std::int32_t& numer, int address, const TParamTrans& trans);
    int ZapiszCzasQvex700(const QDateTime& czas, int address, const TParamTrans& trans);
    int CzytajBiezaceQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans);

    // What the port reported when it was last opened.
    bus::OpenFailure portFailure() const { return port_.openFailure(); }
    QString portName() const { return port_.name(); }

    // The end-of-work flag: never set by this program; a set flag refuses every transaction.
    bool KoniecPracy = false;

private:
    int exchange(const QByteArray& request, QByteArray& reply, int expectedLength, const TParamTrans& trans);
    // Sends a frame whose reply must repeat it byte for byte (2 when it does not).
    int echoed(const QByteArray& request, const TParamTrans& trans);
    int readTypeText(const QByteArray& request, QString& type, const TParamTrans& trans);
    int twoStepRestart(const QByteArray& second, int address, const TParamTrans& trans);

    int openLine(const TParamTrans& trans);

    // Qvex 700 helpers.
    enum class EndFrame { AfterData, AfterGoodData };
    int writeTable(std::uint8_t sub, const QByteArray& dane, int dlugosc, bool seria, int address,
                   const TParamTrans& trans, EndFrame endFrame = EndFrame::AfterData);
    int sessionFrame(std::uint8_t sub, int address, const TParamTrans& trans);
    int readTable(char litera, std::uint8_t sub, const QByteArray& dane, int dlugosc, QByteArray& odp, int address,
                  const TParamTrans& trans);
    int writePage(std::uint8_t sub, int strona, int rozmiar, const TParamTrans& trans, int address,
                  const QByteArray& bajty);
    int writeCrc(std::uint8_t sub, std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                 int address);

    bus::Port& port_;
    Vq02Prompts& prompts_;
};

}  // namespace vq02
