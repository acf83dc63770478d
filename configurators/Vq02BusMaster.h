#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "common/bus/ParamTrans.h"
#include "common/bus/Port.h"
#include "configurators/VqRecords.h"

namespace vq02 {

class Vq02Prompts;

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

    // What the port reported when it was last opened.
    bus::OpenFailure portFailure() const { return port_.openFailure(); }

    // The end-of-work flag: never set by this program; a set flag refuses every transaction.
    bool KoniecPracy = false;

private:
    int exchange(const QByteArray& request, QByteArray& reply, int expectedLength, const TParamTrans& trans);
    // Sends a frame whose reply must repeat it byte for byte (2 when it does not).
    int echoed(const QByteArray& request, const TParamTrans& trans);
    int readTypeText(const QByteArray& request, QString& type, const TParamTrans& trans);
    int twoStepRestart(const QByteArray& second, int address, const TParamTrans& trans);

    int openLine(const TParamTrans& trans);

    bus::Port& port_;
    Vq02Prompts& prompts_;
};

}  // namespace vq02
