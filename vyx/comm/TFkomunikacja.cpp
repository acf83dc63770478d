/*
 * Runs request and reply exchanges over one serial port that several callers can share. Transakcja
 * holds the mutex from opening the port to checking the reply: it matches the port to the
 * descriptor, clears old input, writes the request, reads the answer, and passes both frames to
 * the trace. The private steps it calls take no lock themselves and rely on that one. The setters
 * for name, speed and stop bits close the port, and the next transaction opens it again.
 */
#include "vyx/comm/TFkomunikacja.h"

#include <chrono>
#include <thread>

#include "common/bus/Frame.h"
#include "common/platform/ProgramFolder.h"
#include "common/bus/SerialLine.h"
#include "common/platform/Waits.h"
#include "common/bus/BaudRates.h"

namespace {

constexpr int kHeadRead = 7;
constexpr std::uint8_t kNoSecondReadLetter = 0xC6;  // 'F' with its top bit set
constexpr int kByteTries = 1000;

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A port that is absent or cannot be opened is reported apart from other opening failures, which
// share the general port error.
int openFailureCode(bus::OpenFailure failure)
{
    return failure == bus::OpenFailure::Missing || failure == bus::OpenFailure::Unopenable ? bus::ResultPortMissing
                                                                                            : bus::ResultPortError;
}

}  // namespace

TFkomunikacja::TFkomunikacja(const PortOptions& options, std::unique_ptr<bus::Port> port, bool ntFamily)
    : port_(port ? std::move(port) : std::make_unique<bus::SerialLine>()),
      options_(options),
      wholeFrame_(ntFamily || options.TransmisjaNT),
      czekajMs_([](int ms) { platform::CzekajMs(ms); }),
      pauzaPonowienia_([](int ms) { platform::CzekajDokladnie(ms); })
{
    bus::LineSettings s = port_->settings();
    s.dataBits = 8;
    s.stopBits = bus::StopBits::One;
    s.parity = bus::Parity::None;
    port_->setSettings(s);
    // This choice has to agree with zapiszZapytanie: with Toggle that method never touches RTS,
    // and with Disable it raises and drops the line itself.
    port_->setRtsControl(wholeFrame_ ? bus::RtsControl::Toggle : bus::RtsControl::Disable);
}

TFkomunikacja::~TFkomunikacja()
{
    std::lock_guard lock(mutex_);
    port_->close();
}

int TFkomunikacja::otworzPort(const TParamTrans& param)
{
    const QString name = QStringLiteral("COM%1").arg(param.port);
    const int baud = predkoscKodu(param.predkosc);
    // An open port is reused while name and speed stay the same. Moving from COM3 to COM4, or to
    // another speed, closes it first, so the new settings apply to a fresh opening.
    if (port_->name() != name || port_->settings().baudRate != baud) {
        port_->close();
        port_->setName(name);
        if (baud == 0)
            return bus::ResultPortError;  // no such baud code: the speed cannot be set
        bus::LineSettings s = port_->settings();
        s.baudRate = baud;
        if (!port_->setSettings(s))
            return bus::ResultPortError;
        if (!port_->open())
            return openFailureCode(port_->openFailure());
    }
    // Covers a port whose name and speed already match but which was closed meanwhile, for example
    // by ZamknijPort or after a failed purge.
    if (!port_->isOpen() && !port_->open())
        return openFailureCode(port_->openFailure());
    return bus::ResultOk;
}

int TFkomunikacja::zapiszZapytanie(const QByteArray& wys)
{
    if (wholeFrame_) {
        // Bytes that came in since the purge are thrown away, or they would be read as the start
        // of the coming reply.
        const int waiting = port_->bytesAvailable();
        if (waiting > 0)
            port_->read(waiting);
        return port_->write(wys);
    }
    sleepMs(options_.IleSleep);
    port_->setRts(true);  // refused by a pseudo-terminal: harmless
    int written = 0;
    for (char byte : wys) {
        int tries = 0;
        bool sent = false;
        // A refused byte is retried without a pause, up to 1000 tries. Giving up leaves the count
        // short, which Transakcja reports as ResultShortWrite.
        while (!(sent = port_->writeChar(byte)) && ++tries < kByteTries) {
        }
        if (!sent)
            break;
        ++written;
    }
    // RTS is still up during this pause, which gives the last bytes time to leave before the line
    // drops.
    if (options_.IleSleep > 0)
        platform::CzekajDokladnie(options_.IleSleep);
    port_->setRts(false);
    return written;
}

int TFkomunikacja::odczytajOdpowiedz(QByteArray& wyn, int& ileOczekiwanych, int port)
{
    // Ports flagged in UjemneOfesty may put a zero byte before the reply, so one byte more is
    // read. With 11 expected, 12 are read, and a leading 00 is removed to leave 11. Without that
    // zero, or with a short read, the bytes are returned as they came. The range test keeps the
    // port number inside the table.
    if (port >= 1 && port <= 16 && options_.UjemneOfesty[static_cast<size_t>(port)]) {
        const int n = ileOczekiwanych + 1;
        wyn = port_->read(n);
        if (n > 0 && wyn.size() == n && wyn[0] == '\0') {
            wyn.remove(0, 1);
            return ileOczekiwanych;
        }
        return static_cast<int>(wyn.size());
    }
    // A length of -1 means the reply's size is unknown: the 7-byte head is read first and its
    // length field sizes the second read. A short head, the excluded letter or too large a length
    // ends with the head alone and leaves the expected length at -1.
    if (ileOczekiwanych == -1) {
        wyn = port_->read(kHeadRead);
        if (wyn.size() == kHeadRead && static_cast<std::uint8_t>(wyn[1]) != kNoSecondReadLetter
            && bus::lengthField(wyn) < bus::kMaxFrameLength) {
            // Gives the device time to send the remainder before it is read.
            czekajMs_(300);
            const QByteArray rest = port_->read(bus::lengthField(wyn));
            wyn.append(rest);
            // The count is the second read plus 5, so the CRC test below lies two
            // bytes before the end of a well-formed reply; the caller allows for it.
            ileOczekiwanych = static_cast<int>(rest.size()) + 5;
            // With a length field of 20 and a full second read, wyn holds 27 bytes while 25 is
            // returned. The changed expectation reaches checkReply, but not the caller of
            // Transakcja, which passed its own value by copy.
            return ileOczekiwanych;
        }
        return static_cast<int>(wyn.size());
    }
    wyn = port_->read(ileOczekiwanych);
    return static_cast<int>(wyn.size());
}

int TFkomunikacja::Transakcja(const QByteArray& wys, QByteArray& wyn, int ileOczekiwanych, int& ileOdebranych,
                              TParamTrans param, bool bezOdpowiedzi)
{
    wyn.clear();
    ileOdebranych = 0;
    sleepMs(settleMs_);
    // Fewer than 4 expected bytes is refused before the port is touched, except for -1 and for
    // requests that expect no reply.
    if (!bezOdpowiedzi && ileOczekiwanych < 4 && ileOczekiwanych != -1)
        return bus::ResultInvalidRequest;

    std::lock_guard lock(mutex_);
    const int opened = otworzPort(param);
    if (opened != bus::ResultOk)
        return opened;

    // Applied on each transaction, also when the port was already open, so parity is always none
    // here. The purge then drops leftovers of an earlier exchange.
    bus::LineSettings s = port_->settings();
    s.parity = bus::Parity::None;
    if (!port_->setSettings(s) || !port_->purge()) {
        // A port that fails here (a device unplugged) is closed, so the next
        // transaction opens it again instead of failing on a dead descriptor.
        port_->close();
        ZapiszRamki(wys, wyn, bus::ResultPortError);
        return bus::ResultPortError;
    }
    if (zapiszZapytanie(wys) != wys.size())
        return bus::ResultShortWrite;
    // Success without a reply means only that the port took all the bytes, not that a device acted
    // on them.
    if (bezOdpowiedzi) {
        ZapiszRamki(wys, wyn, bus::ResultOk);
        return bus::ResultOk;
    }
    ileOdebranych = odczytajOdpowiedz(wyn, ileOczekiwanych, param.port);
    // The first request byte is the address that the reply is checked against.
    const auto address = wys.isEmpty() ? std::uint8_t(0) : static_cast<std::uint8_t>(wys[0]);
    const int code = bus::checkReply(wyn, ileOdebranych, ileOczekiwanych, address);
    ZapiszRamki(wys, wyn, code);
    return code;
}

void TFkomunikacja::ZapiszRamki(const QByteArray& wys, const QByteArray& wyn, int wynik)
{
    trace_.writeFrames(wys, wyn, wynik);
}

void TFkomunikacja::ZapiszBlok(const QByteArray& bufor, const QString& opis, int ile)
{
    trace_.writeBlock(bufor, opis, ile);
}

void TFkomunikacja::ustawSlad(bool wlaczony, const QString& plik)
{
    // The path is set before tracing is switched on, so the first frame goes to the chosen file.
    trace_.setFilePath(plik.isEmpty() ? platform::programFile(QStringLiteral("trans.txt")) : plik);
    trace_.setEnabled(wlaczony);
}

void TFkomunikacja::UstawParametry()
{
    std::lock_guard lock(mutex_);
    // Replaces all three read time-outs, so it also undoes an earlier UstawStalaOdczytu, which
    // changes just the constant part.
    port_->setReadTimeouts({options_.ReadInterval, options_.TotalMultipler, options_.timeoutStand});
}

void TFkomunikacja::UstawStalaOdczytu(int ms)
{
    std::lock_guard lock(mutex_);
    bus::ReadTimeouts t = port_->readTimeouts();
    t.constantMs = ms;
    port_->setReadTimeouts(t);
}

void TFkomunikacja::UstawUjemnyOfset(int port, bool wlaczony)
{
    std::lock_guard lock(mutex_);
    // A port outside 1 to 16 is ignored here, and UjemnyOfset answers false for it.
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
    std::lock_guard lock(mutex_);
    // The caller gets a copy made under the lock, so later changes do not show in it.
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
    // Looks for the code whose speed equals the current one; when codes 1 to 13 all differ, the
    // text for code 0 is returned.
    for (int n = 1; n <= 13; ++n)
        if (predkoscPortu(n) == rate)
            return WezOpisBaudRate(n);
    return WezOpisBaudRate(0);
}

void TFkomunikacja::setPredkoscTransmisji(const QString& tekst)
{
    std::lock_guard lock(mutex_);
    port_->close();
    bus::LineSettings s = port_->settings();
    // This speed holds until a transaction brings a descriptor with another one, since otworzPort
    // follows the descriptor.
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
    case bus::StopBits::One: return WezOpisBityStopu(0);
    case bus::StopBits::OneAndHalf: return WezOpisBityStopu(1);
    case bus::StopBits::Two: break;
    }
    return WezOpisBityStopu(2);
}

void TFkomunikacja::setBityStopu(const QString& tekst)
{
    std::lock_guard lock(mutex_);
    port_->close();
    bus::LineSettings s = port_->settings();
    // The cast needs wezBityStopu to number its results as bus::StopBits does.
    s.stopBits = static_cast<bus::StopBits>(wezBityStopu(tekst));
    port_->setSettings(s);
}

void TFkomunikacja::PauzaPonowienia(int ms) const
{
    std::function<void(int)> pause;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and run after its release, so a long pause does not hold up
        // transactions on other threads.
        pause = pauzaPonowienia_;
    }
    if (pause)
        pause(ms);
}

void TFkomunikacja::setPauzaPonowienia(std::function<void(int)> pause)
{
    std::lock_guard lock(mutex_);
    // An empty function is accepted and turns the pause off.
    pauzaPonowienia_ = std::move(pause);
}
