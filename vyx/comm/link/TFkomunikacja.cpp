/*
 * Runs request and reply exchanges on one serial port that several threads share. Transakcja fills
 * in the options for bus::runTransaction and hands it otworzPort as the hook that brings the line
 * to the wanted COM port and speed. The recursive mutex guards the port and its options, so a
 * thread that already holds it through zablokujPort can still call the methods here. The setters
 * of speed, name and stop bits close the port and leave the opening to a later exchange. The
 * cancel check is kept per thread, outside the mutex.
 */
#include "vyx/comm/link/TFkomunikacja.h"

#include "common/bus/BaudRates.h"
#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "common/platform/ProgramEnd.h"
#include "common/platform/ProgramFolder.h"
#include "vyx/comm/link/Qvex700TraceMask.h"

namespace vyx {

namespace {

// One check per thread, so setting it needs no lock and cannot stop another thread's exchange.
thread_local std::function<bool()> tPrzerwano;

int openFailureCode(bus::OpenFailure failure)
{
    // A port that is absent or cannot be opened gives the "missing" code; the other failures count
    // as port errors.
    return failure == bus::OpenFailure::Missing || failure == bus::OpenFailure::Unopenable ? bus::ResultPortMissing
                                                                                           : bus::ResultPortError;
}

}  // namespace

TFkomunikacja::TFkomunikacja(const PortOptions& options, std::unique_ptr<bus::Port> port, bool ntFamily,
                             platform::Timing& timing)
    : port_(port ? std::move(port) : std::make_unique<bus::SerialLine>())
    , options_(options)
    , wholeFrame_(ntFamily || options.TransmisjaNT)
    , timing_(timing)
{
    bus::LineSettings s = port_->settings();
    s.dataBits = 8;
    s.stopBits = bus::StopBits::One;
    s.parity = bus::Parity::None;
    port_->setSettings(s);
    // Toggle leaves RTS to the driver, which suits a frame written in one piece; the byte-by-byte
    // mode needs it disabled here because it drives RTS itself.
    port_->setRtsControl(wholeFrame_ ? bus::RtsControl::Toggle : bus::RtsControl::Disable);
    // The Qvex 700 password and access code never reach the trace.
    trace_.setMaskRule(MaskaSladuQvex700);
}

TFkomunikacja::~TFkomunikacja()
{
    // Waits until no other thread holds the port before closing it.
    std::lock_guard lock(mutex_);
    port_->close();
}

int TFkomunikacja::otworzPort(const TParamTrans& param)
{
    const QString name = QStringLiteral("COM%1").arg(param.port);
    const int baud = predkoscKodu(param.predkosc);
    // The line is set up again only when the COM port or speed differs from the last use, so
    // repeated exchanges with the same parameters keep the port open.
    if (port_->name() != name || port_->settings().baudRate != baud) {
        port_->close();
        port_->setName(name);
        // By now the port is closed and renamed, so an unknown speed code leaves it closed.
        if (baud == 0)
            return bus::ResultPortError;  // no such baud code: the speed cannot be set
        bus::LineSettings s = port_->settings();
        s.baudRate = baud;
        if (!port_->setSettings(s))
            return bus::ResultPortError;
        if (!port_->open())
            return openFailureCode(port_->openFailure());
    }
    // Reached with matching name and speed too: ZamknijPort or a setter may have closed the port
    // since.
    if (!port_->isOpen() && !port_->open())
        return openFailureCode(port_->openFailure());
    return bus::ResultOk;
}

int TFkomunikacja::Transakcja(const QByteArray& wys, QByteArray& wyn, int ileOczekiwanych, int& ileOdebranych,
                              TParamTrans param, bool bezOdpowiedzi)
{
    bus::TransactionOptions o;
    // This is the answer at the start; the abandoned hook below asks again later, and is given
    // only when this thread has set a check.
    o.workEnding = przerwanoWatek();
    if (tPrzerwano)
        o.abandoned = [] { return przerwanoWatek(); };
    o.settleMs = settleMs_;
    o.variableLength = true;
    o.lock = &mutex_;
    o.openLine = [&] { return otworzPort(param); };
    o.lineCheck = bus::LineCheck::SettingsAndPurge;
    o.wholeFrame = wholeFrame_;
    o.byteSettleMs = options_.IleSleep;
    o.drainBeforeWrite = true;
    // Looked up for the port of this request, since the extra leading zero is a setting of the COM
    // port.
    o.leadingZero = UjemnyOfset(param.port);
    o.trace = &trace_;
    o.traceSendOnly = true;
    return bus::runTransaction(*port_, timing_, o, wys, wyn, ileOczekiwanych, ileOdebranych, bezOdpowiedzi);
}

void TFkomunikacja::ustawPrzerwanieWatku(std::function<bool()> przerwano)
{
    tPrzerwano = std::move(przerwano);
}

bool TFkomunikacja::przerwanoWatek()
{
    return platform::programEnding() || (tPrzerwano && tPrzerwano());
}

int TFkomunikacja::TransakcjaBajtow(QByteArray& bajty, int ileOczekiwanych, TParamTrans param)
{
    QByteArray odpowiedz;
    int odebrane = 0;
    const int wynik = Transakcja(bajty, odpowiedz, ileOczekiwanych, odebrane, param, false);
    // The request is overwritten only on success, so a caller can send the same array again after
    // a failure.
    if (wynik == bus::ResultOk)
        bajty = odpowiedz;
    return wynik;
}

void TFkomunikacja::ZapiszRamki(const QByteArray& wys, const QByteArray& wyn, int wynik)
{
    trace_.writeFrames(wys, wyn, wynik);
}

void TFkomunikacja::ZapiszBlok(const QByteArray& bufor, const QString& opis, int ile)
{
    trace_.writeBlock(bufor, opis, ile);
}

void TFkomunikacja::ZapiszBlok(const QByteArray& bufor, const QString& opis, int ile,
                               const QList<std::pair<int, int>>& ukryte)
{
    trace_.writeBlock(bufor, opis, ile, ukryte);
}

void TFkomunikacja::ustawSlad(bool wlaczony, const QString& plik)
{
    // The path is set before the trace is switched on, so no entry can go to the previous file.
    trace_.setFilePath(plik.isEmpty() ? platform::programFile(QStringLiteral("trans.txt")) : plik);
    trace_.setEnabled(wlaczony);
}

void TFkomunikacja::UstawParametry()
{
    std::lock_guard lock(mutex_);
    port_->setReadTimeouts({options_.ReadInterval, options_.TotalMultipler, options_.timeoutStand});
}

void TFkomunikacja::UstawStalaOdczytu(int ms)
{
    std::lock_guard lock(mutex_);
    // Reads the current time-outs first so that only the constant changes and the other values
    // stay as they were.
    bus::ReadTimeouts t = port_->readTimeouts();
    t.constantMs = ms;
    port_->setReadTimeouts(t);
}

void TFkomunikacja::UstawUjemnyOfset(int port, bool wlaczony)
{
    std::lock_guard lock(mutex_);
    // The number is used directly as the index; a port outside 1 to 16 is ignored without notice,
    // and UjemnyOfset answers false for it.
    if (port >= 1 && port <= 16)
        options_.UjemneOfesty[static_cast<size_t>(port)] = wlaczony;
}

bool TFkomunikacja::UjemnyOfset(int port) const
{
    std::lock_guard lock(mutex_);
    return port >= 1 && port <= 16 && options_.UjemneOfesty[static_cast<size_t>(port)];
}

PortOptions TFkomunikacja::opcje() const
{
    // The caller gets a copy taken under the lock, so later changes do not show in it.
    std::lock_guard lock(mutex_);
    return options_;
}

void TFkomunikacja::ZamknijPort()
{
    std::lock_guard lock(mutex_);
    port_->close();
}

QString TFkomunikacja::predkoscTransmisji() const
{
    std::lock_guard lock(mutex_);
    const int rate = port_->settings().baudRate;
    // Searches the codes 1 to 13 for the one whose speed equals the port's; a speed that matches
    // none gets the text of code 0.
    for (int n = 1; n <= 13; ++n)
        if (predkoscPortu(n) == rate)
            return WezOpisBaudRate(n);
    return WezOpisBaudRate(0);
}

void TFkomunikacja::setPredkoscTransmisji(const QString& tekst)
{
    std::lock_guard lock(mutex_);
    // The new speed holds until a Transakcja asks for another one, since otworzPort then sets the
    // speed of its own parameters.
    port_->close();
    bus::LineSettings s = port_->settings();
    // The text becomes a speed code first, and the code then becomes bits per second.
    s.baudRate = predkoscPortu(wezBaudRate(tekst));
    port_->setSettings(s);
}

QString TFkomunikacja::Numerportu() const
{
    std::lock_guard lock(mutex_);
    return port_->name();
}

void TFkomunikacja::setNumerportu(const QString& nazwa)
{
    std::lock_guard lock(mutex_);
    port_->close();
    port_->setName(nazwa);
}

QString TFkomunikacja::bityStopu() const
{
    std::lock_guard lock(mutex_);
    switch (port_->settings().stopBits) {
    case bus::StopBits::One:
        return WezOpisBityStopu(0);
    case bus::StopBits::OneAndHalf:
        return WezOpisBityStopu(1);
    case bus::StopBits::Two:
        break;
    }
    return WezOpisBityStopu(2);
}

void TFkomunikacja::setBityStopu(const QString& tekst)
{
    std::lock_guard lock(mutex_);
    port_->close();
    bus::LineSettings s = port_->settings();
    // The cast needs the codes of wezBityStopu to be numbered like the enum; bityStopu goes the
    // other way with 0 for one, 1 for one and a half and 2 for two.
    s.stopBits = static_cast<bus::StopBits>(wezBityStopu(tekst));
    port_->setSettings(s);
}

}  // namespace vyx
