#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QByteArray>
#include <QString>

#include "common/bus/FrameTrace.h"
#include "common/bus/Port.h"
#include "common/platform/Timing.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/link/PortOptions.h"

namespace vyx {

// The bus master: owns the serial port of the bus and performs transactions of
// the controllers' frame protocol on it. One object for the whole run, shared by
// the main thread and the worker threads; a recursive mutex lets one transaction
// use the port at a time.
class TFkomunikacja {
public:
    // `port` is a SerialLine unless given (tests give an in-memory port).
    // `ntFamily`: the whole-frame write mode with RTS left to the driver is used
    // when this is true or when the options' TransmisjaNT is on; otherwise the
    // byte-by-byte mode that drives RTS itself. This platform counts as the NT
    // family by default. `timing` gives the pauses (tests give a manual clock).
    explicit TFkomunikacja(const PortOptions& options = {}, std::unique_ptr<bus::Port> port = nullptr,
                           bool ntFamily = true, platform::Timing& timing = platform::Timing::real());
    ~TFkomunikacja();
    TFkomunikacja(const TFkomunikacja&) = delete;
    TFkomunikacja& operator=(const TFkomunikacja&) = delete;

    // One transaction: sends `wys` (CRC included) to the port and speed of
    // `param`, reads a reply of `ileOczekiwanych` bytes (4 or more; -1 for a
    // variable-length reply), checks length, CRC and address. With `bezOdpowiedzi`
    // no reply is awaited. Returns 0, 1, 2, 3, 4, 5, 8, 10 or 300 (Frame.h).
    // `wyn` gets the reply as received, `ileOdebranych` the count received.
    int Transakcja(const QByteArray& wys, QByteArray& wyn, int ileOczekiwanych, int& ileOdebranych, TParamTrans param,
                   bool bezOdpowiedzi);

    // The transaction on a byte array: `bajty` goes out as given (CRC included) and, on
    // success, is replaced by the reply; on a failure it keeps the request.
    int TransakcjaBajtow(QByteArray& bajty, int ileOczekiwanych, TParamTrans param);

    // Trace entries in "trans.txt" (only while the trace is on; errors swallowed).
    void ZapiszRamki(const QByteArray& wys, const QByteArray& wyn, int wynik);
    void ZapiszBlok(const QByteArray& bufor, const QString& opis, int ile);
    // The same with the bytes of the ranges [from, to) shown as "**" (PINs).
    void ZapiszBlok(const QByteArray& bufor, const QString& opis, int ile, const QList<std::pair<int, int>>& ukryte);
    // Turns the trace on or off ("/D" on the command line, bus::traceSwitchGiven);
    // the file is "trans.txt" of the program folder unless another is given.
    void ustawSlad(bool wlaczony, const QString& plik = {});
    bus::FrameTrace& slad() { return trace_; }

    // Applies the options' read time-outs to the port (called once at start).
    void UstawParametry();
    // The read total time-out constant, which the command procedures set before their tries.
    void UstawStalaOdczytu(int ms);
    // Per COM port 1..16: replies begin with one extra 0x00 byte.
    void UstawUjemnyOfset(int port, bool wlaczony);
    bool UjemnyOfset(int port) const;
    PortOptions opcje() const;

    // Closes the port (before a window takes over the bus); the next transaction opens it again.
    void ZamknijPort();

    // Direct use of the port (MODBUS and block exchanges): hold the lock while using it.
    std::unique_lock<std::recursive_mutex> zablokujPort() { return std::unique_lock(mutex_); }
    bus::Port& ComPort1() { return *port_; }

    // Text forms of the port settings.
    QString predkoscTransmisji() const;
    void setPredkoscTransmisji(const QString& tekst);
    QString Numerportu() const;
    void setNumerportu(const QString& nazwa);
    QString bityStopu() const;
    void setBityStopu(const QString& tekst);

    // A check asked before every transaction the calling thread makes while it is set: when
    // it answers true the transaction gives bus::ResultWorkEnding at once, so a command's
    // remaining tries end without touching the line (the cancel button of a long device
    // operation). Empty clears it. It belongs to the calling thread only.
    static void ustawPrzerwanieWatku(std::function<bool()> przerwano);
    // What that check answers now (false when none is set), or true once the program's end has
    // begun (platform::programEnding(), on every thread); the exchanges that use the port
    // directly ask it before each try.
    static bool przerwanoWatek();

    // Tuning for tests: the pause before each transaction (10 ms).
    void setPauzaPrzedTransakcja(int ms) { settleMs_ = ms; }

    // The waits of the bus: the pause after a failed try of a command procedure (an
    // exact busy wait), the wait before the second part of a variable-length reply.
    platform::Timing& timing() const { return timing_; }

private:
    int otworzPort(const TParamTrans& param);

    mutable std::recursive_mutex mutex_;
    std::unique_ptr<bus::Port> port_;
    PortOptions options_;
    bool wholeFrame_;
    bus::FrameTrace trace_;
    int settleMs_ = 10;
    platform::Timing& timing_;
};

}  // namespace vyx
