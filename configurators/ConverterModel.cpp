/*
 * Turns the window's actions into converter requests, runs each as one exchange on a worker, and
 * puts the reply into the public fields the window shows. Requests pass through onLine, which
 * raises linkBusy, stores the reply for report and emits `changed` before and after. The actions
 * test linkBusy and the open port first, because the window thread keeps running during an
 * exchange. Delayed commands start from one-shot timers that try again while the link is busy. The
 * Belora port stands apart: a repeating timer collects its bytes into capture.
 */
#include "configurators/ConverterModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "common/bus/Frame.h"
#include "common/platform/WorkerThread.h"
#include "common/text/Charsets.h"
#include "configurators/BeloraPatternTable.h"
#include "configurators/ConverterDialogs.h"
#include "configurators/ConverterReadouts.h"
#include "configurators/VqFrames.h"
#include "configurators/VqRecords.h"

namespace vq02 {

namespace {
constexpr int kBeloraPollMs = 50;
// A timer due while another exchange runs tries again this much later.
constexpr int kBusyRetryMs = 20;

// Keeps the low eight bits, as the frame has one byte for the address: 246 goes out as 0xF6, while
// 300 would become 44.
std::uint8_t toAddress(int address)
{
    return static_cast<std::uint8_t>(address & 0xFF);
}

// Gives, for example, "COM PC: COM4,połączony" once opening was tried, even if it failed, and the
// `neverOpened` text before that or without a port. Both texts come in untranslated and are looked
// up here.
QString portStatus(const char* head, const char* neverOpened, const bus::Port* port, bool everOpened)
{
    if (!everOpened || !port)
        return ConverterModel::tr(neverOpened);
    return ConverterModel::tr(head) + port->name() + QStringLiteral(",")
        + (port->isOpen() ? ConverterModel::tr("połączony") : ConverterModel::tr("rozłączony"));
}

void setUpOneShot(QTimer& timer, int ms)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    timer.setInterval(ms);
}
}  // namespace

// `kind` is declared before the other members and so is initialised first; belora_ reads it rather
// than `programKind`, which has been moved from by then. The ports are only set up here; opening
// them is left to openRememberedPorts or the setup actions.
ConverterModel::ConverterModel(ConverterProgramKind programKind, bus::Port& converter, bus::Port* belora,
                               ConverterDialogs& dialogs, platform::Timing& timing, const ConverterPortNames& portNames,
                               QObject* parent)
    : QObject(parent)
    , kind(std::move(programKind))
    , converter_(converter)
    , belora_(kind.belora ? belora : nullptr)
    , dialogs_(dialogs)
    , exchange_(converter, timing)
{
    // An address of -1 means none was kept, so the kind's default applies; a kept 0 is a valid
    // address and wins over it.
    address = portNames.address >= 0 ? portNames.address : kind.defaultAddress;
    // The starting point for rememberUsed: values equal to these are not passed to `remember`
    // again.
    used_ = portNames;
    frameFormat = kind.defaultFormat;
    queryFrame = QStringLiteral("#C 000 000^.");
    for (int i = 0; i < kPatternCount; ++i)
        patterns << QString();
    // The list lengths are fixed from the start, because resetInfo and the failure branches blank
    // the entries in place instead of rebuilding the lists.
    for (int i = 0; i < (kind.belora ? 9 : 10); ++i)
        info << emptyReadout();
    for (int i = 0; i < 19; ++i)
        readings << QString();

    // Both ports at 9600 baud, 8N1, no flow control; the converter port's name and speed
    // become the descriptor once it is opened.
    converter_.setName(portNames.converter);
    converter_.setSettings(converterLineSettings(9600));
    converter_.setReadTimeouts(converterReadTimeouts());
    converter_.setRtsControl(bus::RtsControl::Disable);
    if (belora_) {
        belora_->setName(portNames.belora);
        belora_->setSettings(converterLineSettings(9600));
        // pollBelora reads in the timer's slot on the model's own thread, so this port gets a much
        // shorter total time-out than the converter port, which is read on a worker.
        bus::ReadTimeouts quick;
        quick.intervalMs = ConverterExchange::kReadIntervalMs;
        quick.constantMs = kBeloraPollMs;
        belora_->setReadTimeouts(quick);
        belora_->setRtsControl(bus::RtsControl::Disable);
    }

    setUpOneShot(counterTimer_, kCounterClearDelayMs);
    setUpOneShot(deleteTimer_, kDeleteDelayMs);
    setUpOneShot(defaultsTimer_, kDefaultsDelayMs);
    connect(&counterTimer_, &QTimer::timeout, this, &ConverterModel::clearCounterDue);
    connect(&deleteTimer_, &QTimer::timeout, this, &ConverterModel::deleteRecordsDue);
    connect(&defaultsTimer_, &QTimer::timeout, this, &ConverterModel::defaultsDue);
    // Unlike the three one-shot timers this one repeats; it is started only after the Belora port
    // has opened.
    beloraPoll_.setInterval(kBeloraPollMs);
    connect(&beloraPoll_, &QTimer::timeout, this, &ConverterModel::pollBelora);
}

ConverterModel::~ConverterModel()
{
    closePorts();
}

QString ConverterModel::converterStatus() const
{
    return portStatus(QT_TRANSLATE_NOOP("vq02::ConverterModel", "COM PC: "),
                      QT_TRANSLATE_NOOP("vq02::ConverterModel", "Com PC : rozłączony"), &converter_,
                      converterEverOpened_);
}

QString ConverterModel::beloraStatus() const
{
    return portStatus(QT_TRANSLATE_NOOP("vq02::ConverterModel", "COM BL: "),
                      QT_TRANSLATE_NOOP("vq02::ConverterModel", "Com BL : rozłączony"), belora_, beloraEverOpened_);
}

// Closes the port before asking, then opens it whether or not the dialog was accepted: a cancelled
// dialog reopens it with the former name and speed. After a failed open the port stays closed and
// the cause is shown.
bool ConverterModel::openPort(bus::Port& port, const QString& title)
{
    if (port.isOpen())
        port.close();
    QString name = port.name();
    int baud = port.settings().baudRate;
    if (dialogs_.setUpPort(title, name, baud)) {
        port.setName(name);
        port.setSettings(converterLineSettings(baud));
    }
    if (!port.open()) {
        dialogs_.message(converterFailureText(bus::ResultPortError, {}, port.openFailure()));
        return false;
    }
    // Drops bytes left from before the opening, so that they are not taken for the start of a
    // reply or of captured text.
    port.purge();
    return true;
}

void ConverterModel::openRememberedPorts()
{
    const auto open = [](bus::Port& port) {
        if (!port.open())
            return false;
        port.purge();
        return true;
    };
    // Set before the attempt, so that a port that fails to open is shown by name as disconnected
    // instead of as never opened. No message box appears here.
    converterEverOpened_ = true;
    if (open(converter_))
        exchange_.setDescriptor({converter_.name(), converter_.settings().baudRate});
    if (belora_) {
        beloraEverOpened_ = true;
        if (open(*belora_))
            beloraPoll_.start();
    }
    notify();
}

void ConverterModel::setUpConverterPort()
{
    // A running exchange uses this port on the worker, so it must not be closed or renamed now.
    // setUpBeloraPort needs no such test, as exchanges do not touch the Belora port.
    if (linkBusy)
        return;
    converterEverOpened_ = true;
    // Another port or speed may reach another converter: its values are read anew.
    settingsRead = false;
    patternsRead = false;
    if (openPort(converter_, tr("COM PC"))) {
        // The descriptor follows successful openings only; takeFormValues later derives the PC
        // speed from it.
        exchange_.setDescriptor({converter_.name(), converter_.settings().baudRate});
        rememberUsed();
    }
    notify();
}

void ConverterModel::setUpBeloraPort()
{
    if (!belora_)
        return;
    // Polling rests while the port is closed and the dialog is up, and resumes only if the port
    // opens.
    beloraPoll_.stop();
    beloraEverOpened_ = true;
    if (openPort(*belora_, tr("COM BL"))) {
        beloraPoll_.start();
        rememberUsed();
    }
    notify();
}

// Stops the timers first, so that no delayed command or poll comes due on a closed port. It may
// run twice, on closing the window and again from the destructor, since ports already closed are
// skipped.
void ConverterModel::closePorts()
{
    counterTimer_.stop();
    deleteTimer_.stop();
    defaultsTimer_.stop();
    beloraPoll_.stop();
    if (converter_.isOpen())
        converter_.close();
    if (belora_ && belora_->isOpen())
        belora_->close();
}

// The single way to the converter. Callers check linkBusy beforehand, as nothing here refuses a
// second exchange.
int ConverterModel::onLine(const QByteArray& request, QByteArray& reply, bool noReply)
{
    // Raised before the notification, so that the window already sees the link as busy when it
    // redraws.
    linkBusy = true;
    notify();
    int code = bus::ResultOk;
    // The lambda writes `code` and `reply` by reference and both are used right after, which
    // relies on runOnWorker returning only when the exchange has ended.
    platform::runOnWorker([&] { code = exchange_.exchange(request, reply, noReply); });
    // Kept after failures too, because report derives the cause from what came back; it has to be
    // called before the next exchange replaces this.
    lastReply_ = reply;
    linkBusy = false;
    // The converter answered at the address the form gives (not the settings frame's 246).
    if (code == bus::ResultOk && !noReply && !request.isEmpty() && std::uint8_t(request.at(0)) == toAddress(address))
        rememberUsed(address);
    notify();
    return code;
}

void ConverterModel::rememberUsed(int answeredAddress)
{
    // Starts from the last known values, so a closed port or a missing address keeps its earlier
    // entry. With COM4, COM1 and -1 known, an answer at 12 passes on COM4, COM1 and 12; the next
    // answer at 12 changes nothing and calls nobody.
    ConverterPortNames now = used_;
    if (converter_.isOpen())
        now.converter = converter_.name();
    if (belora_ && belora_->isOpen())
        now.belora = belora_->name();
    if (answeredAddress >= 0)
        now.address = answeredAddress;
    if (now == used_)
        return;
    used_ = now;
    // `remember` may be unset, and calling an empty std::function would throw.
    if (remember)
        remember(now);
}

void ConverterModel::report(int code)
{
    if (code != bus::ResultOk)
        dialogs_.message(converterFailureText(code, lastReply_, converter_.openFailure()));
}

// Ends silently when the link is busy or the port closed. The reply's content is not looked at;
// the result code alone decides between `done` and the failure message.
void ConverterModel::sendResultOnly(const QByteArray& request, const QString& done)
{
    if (linkBusy || !converterOpen())
        return;
    QByteArray reply;
    const int code = onLine(request, reply);
    if (code == bus::ResultOk)
        dialogs_.message(done);
    else
        report(code);
}

// The list positions themselves are the codes sent: pcBaud 1 stands for 19200, controllerBaud 5
// for 4800. Both programs fill the same record, and CFGBELORA sends just its first 5 bytes, Vq02
// the first 6.
QByteArray ConverterModel::settingsData() const
{
    TVQ_settings s;
    s.baudPC = static_cast<std::uint8_t>(pcBaud);
    s.BaudCaontroller = static_cast<std::uint8_t>(controllerBaud);
    s.AdresPC = static_cast<std::uint8_t>(pcAddress);
    s.bityDanych = static_cast<std::uint8_t>(frameFormat);
    s.mexErrors = static_cast<std::uint8_t>(maxErrors);
    s.AdresController = static_cast<std::uint8_t>(controllerAddress);
    return packSettings(s).left(kind.settingsBytes);
}

// Goes to the fixed settings address, not to the one in the form. The message text is built before
// the exchange starts, so it names the PC address that was sent even if the form changes
// meanwhile.
void ConverterModel::sendSettings()
{
    sendResultOnly(settingsRequest(kSettingsAddress, settingsData()),
                   tr("Wysłano ustawienia transmisji (adres PC %1)").arg(pcAddress));
}

void ConverterModel::sendTiming()
{
    TVQ_logSetting log;
    // Both periods travel as 16-bit numbers; kMaxPeriod, 65535, is the largest that fits, and
    // 65536 would wrap to 0.
    log.sampleFreq = static_cast<std::uint16_t>(samplingMs);
    log.loggingFreq = static_cast<std::uint16_t>(loggingMin);
    sendResultOnly(logPeriodsRequest(toAddress(address), packLogPeriods(log)),
                   tr("Wysłano zależności czasowe (%1 ms, %2 min)").arg(samplingMs).arg(loggingMin));
}

// The check boxes count at this moment, but the address and the open port are looked at only when
// a timer fires. With both ticked, the counter command comes due at 500 ms and the deletion at
// 1000 ms; a second press restarts the wait.
void ConverterModel::initialise()
{
    if (clearProcessCounter)
        counterTimer_.start();
    if (deleteRecords)
        deleteTimer_.start();
}

void ConverterModel::clearCounterDue()
{
    counterTimer_.stop();
    if (linkBusy) {
        // start with an argument also replaces the timer's stored interval, so 20 ms would stay in
        // force for the next initialise.
        counterTimer_.start(kBusyRetryMs);
        return;
    }
    // Puts the full delay back after any retries, since initialise calls start without a time.
    counterTimer_.setInterval(kCounterClearDelayMs);
    sendResultOnly(clearProcessCounterRequest(toAddress(address)), tr("Skasowano licznik procesów"));
}

// If the counter command sent at 500 ms takes 700 ms, this fires at 1000 ms, finds the link busy
// and tries again about every 20 ms until the line is free near 1200 ms.
void ConverterModel::deleteRecordsDue()
{
    deleteTimer_.stop();
    if (linkBusy) {
        deleteTimer_.start(kBusyRetryMs);
        return;
    }
    deleteTimer_.setInterval(kDeleteDelayMs);
    sendResultOnly(deleteLogsRequest(toAddress(address)), tr("Skasowano rejestracje"));
}

// The first of two steps: the converter must acknowledge the prepare request before the timer for
// the actual initialisation starts. A failure here ends the sequence, and defaultsDue never runs.
void ConverterModel::restoreDefaults()
{
    if (linkBusy)
        return;
    if (!dialogs_.question(tr("Inicjalizacja EEPROM"), tr("Czy chcesz przywrocic ustawienia domyslne ?"))) {
        dialogs_.message(tr("Anulowano Inicjalizacje EEPROM"));
        return;
    }
    if (!converterOpen())
        return;
    QByteArray reply;
    const int code = onLine(prepareRestartRequest(toAddress(address)), reply);
    if (code == bus::ResultOk)
        defaultsTimer_.start();
    else
        report(code);
}

void ConverterModel::defaultsDue()
{
    defaultsTimer_.stop();
    if (linkBusy) {
        defaultsTimer_.start(kBusyRetryMs);
        return;
    }
    // Restored ahead of the port test, so that leaving early on a closed port still gives the next
    // restoreDefaults its full 2500 ms.
    defaultsTimer_.setInterval(kDefaultsDelayMs);
    if (!converterOpen())
        return;
    QByteArray reply;
    // Sent without waiting for a reply: success means only that the request was written, and
    // onLine does not count it as an answer from this address.
    const int code = onLine(initRequest(toAddress(address)), reply, true);
    if (code == bus::ResultOk)
        dialogs_.message(tr("Wysłano inicjalizację EEPROM"));
    else
        report(code);
}

void ConverterModel::sendQueryFrame()
{
    // Windows-1250 uses one byte per character, so cutting the text to 32 characters also limits
    // the data to 32 bytes.
    const QByteArray text = text::encode(text::CodePage::Windows1250, queryFrame.left(kQueryFrameMaxLength));
    sendResultOnly(queryFrameRequest(toAddress(address), text), tr("Wysłano ramkę zapytania dla Belory"));
}

void ConverterModel::resetInfo()
{
    // Vq02 keeps the value beside "Build" (the last one).
    const int reset = kind.belora ? static_cast<int>(info.size()) : 9;
    for (int i = 0; i < reset; ++i)
        info[i] = emptyReadout();
}

// An unpacking that fails leaves `texts` empty, which then counts as a wrong length, so a reply
// with a good CRC but too little data is reported like other failures. On failure the form values
// and settingsRead stay as they were; only the readouts are blanked.
void ConverterModel::readInfo()
{
    if (linkBusy || !converterOpen())
        return;
    QByteArray reply;
    int code = onLine(infoRequest(toAddress(address)), reply);
    QStringList texts;
    if (code == bus::ResultOk) {
        if (kind.belora) {
            texts = beloraInfoTexts(reply);
        } else {
            TVQ_info record;
            if (unpackInfo(reply.mid(kReplyDataOffset, TVQ_info::kWireSize), record))
                texts = vq02InfoTexts(record);
        }
        if (texts.isEmpty())
            code = bus::ResultWrongLength;  // too short for the labels
    }
    if (code == bus::ResultOk) {
        info = texts;
        takeFormValues(texts);
        settingsRead = true;
    } else {
        report(code);
        resetInfo();
    }
    // onLine has already notified, but with the old readouts; this second signal shows the new
    // ones.
    notify();
}

// The positions are those of each program's readout list. A missing or non-numeric text gives 0
// through toInt.
void ConverterModel::takeFormValues(const QStringList& texts)
{
    if (kind.belora) {
        // Sampling, logging and the Belora query frame. The converter answers at its PC
        // address, so the form keeps the address it just answered at, and a send of the
        // settings leaves it there unless the user changes it.
        samplingMs = texts.value(2).toInt();
        loggingMin = texts.value(3).toInt();
        pcAddress = address;
        queryFrame = texts.value(8).left(kQueryFrameMaxLength);
    } else {
        samplingMs = texts.value(0).toInt();
        loggingMin = texts.value(1).toInt();
        pcAddress = texts.value(5).toInt();
        controllerAddress = texts.value(6).toInt();
    }
    // The converter answered at the port's speed: that is its speed on the PC line.
    const int pcBaudIndex = pcBaudTexts().indexOf(QString::number(exchange_.descriptor().baudRate));
    // A port speed outside the list, such as 38400, gives -1 and leaves the chosen speed alone.
    if (pcBaudIndex >= 0)
        pcBaud = pcBaudIndex;
}

void ConverterModel::readReadings()
{
    if (linkBusy || !converterOpen())
        return;
    QByteArray reply;
    int code = onLine(currentValuesRequest(toAddress(address)), reply);
    const QStringList texts = code == bus::ResultOk ? readingTexts(reply) : QStringList();
    // An empty list means the reply could not be turned into readings; giving it an error code
    // makes report show a message, which it would not do for ResultOk.
    if (code == bus::ResultOk && texts.isEmpty())
        code = bus::ResultWrongLength;
    if (code == bus::ResultOk) {
        readings = texts;
    } else {
        report(code);
        for (QString& r : readings)
            r.clear();
    }
    notify();
}

void ConverterModel::dataProcessTest()
{
    if (linkBusy || !converterOpen())
        return;
    QByteArray reply;
    int code = onLine(dataProcessTestRequest(toAddress(address)), reply);
    // Needs the result byte and the two bytes that follow the data; without this test, at() below
    // could reach past the end of a short reply.
    if (code == bus::ResultOk && reply.size() < kReplyDataOffset + 3)
        code = bus::ResultWrongLength;
    if (code != bus::ResultOk) {
        report(code);
        return;
    }
    // Read as unsigned, so that a result of 200 is shown as 200 and not as -56.
    const int v = static_cast<std::uint8_t>(reply.at(kReplyDataOffset));
    dialogs_.message(v == 0 ? tr("Rezultat prztwarzania danych - OK")
                            : tr("Błąd przetwarzania danych - ") + QString::number(v));
}

void ConverterModel::sendPatterns()
{
    if (linkBusy)
        return;
    if (!dialogs_.question(tr("Zapis do EEPROM"), tr("Czy chcesz wysłać wzorce?"))) {
        dialogs_.message(tr("Anulowano wysłanie wzorców"));
        return;
    }
    if (!converterOpen())
        return;
    // The table goes out whole in one frame, so a single empty text stops the write before
    // anything is sent. The message comes first and the focus signal after it, naming the first
    // empty box.
    for (int i = 0; i < patterns.size(); ++i) {
        if (patterns.at(i).isEmpty()) {
            dialogs_.message(tr("Puste pole") + QStringLiteral(": ")
                             + QString::fromLatin1(patternFields()[std::size_t(i)].label).trimmed());
            emit focusPattern(i);
            return;
        }
    }
    QByteArray reply;
    const int code = onLine(patternWriteRequest(toAddress(address), packPatternTable(patterns)), reply);
    if (code == bus::ResultOk)
        dialogs_.message(tr("Wysłano wzorce"));
    else
        report(code);
}

void ConverterModel::readPatterns()
{
    if (linkBusy || !converterOpen())
        return;
    QByteArray reply;
    int code = onLine(patternReadRequest(toAddress(address)), reply);
    // The whole table plus the two bytes after it must be there, so that unpacking gets a complete
    // table.
    if (code == bus::ResultOk && reply.size() < kReplyDataOffset + kPatternTableSize + 2)
        code = bus::ResultWrongLength;
    if (code == bus::ResultOk) {
        patterns = unpackPatternTable(reply.mid(kReplyDataOffset, kPatternTableSize));
        patternsRead = true;
    } else {
        report(code);
        // The texts are emptied but the list keeps its length. patternsRead is untouched, yet
        // sendPatterns refuses the blanks until they are filled in.
        for (QString& p : patterns)
            p.clear();
    }
    notify();
}

void ConverterModel::askBelora()
{
    if (!belora_)
        return;
    dialogs_.message(tr("Podacz Belory"));
    const QString query = dialogs_.inputText(tr("Identyfikacja Belory"), tr("Wpisz ramke zapytania dla Belory"),
                                             QStringLiteral("#C 000 000^."));
    // Nothing waits for an answer here: whatever the Belora sends back arrives through pollBelora
    // and is added to `capture`.
    if (beloraOpen())
        belora_->write(text::encode(text::CodePage::Windows1250, query));
}

void ConverterModel::pollBelora()
{
    if (!beloraOpen())
        return;
    const int waiting = belora_->bytesAvailable();
    if (waiting <= 0)
        return;
    // Asks only for the bytes already waiting, so the read need not wait for more. Chunks can be
    // decoded one by one because no Windows-1250 character spans two bytes.
    const QByteArray chunk = belora_->read(waiting);
    if (chunk.isEmpty())
        return;
    capture += text::decode(text::CodePage::Windows1250, chunk);
    notify();
}

void ConverterModel::saveCapture()
{
    if (capture.isEmpty())
        return;
    QString name = dialogs_.saveFileName(QStringLiteral("text (*.txt)"));
    if (name.isEmpty())
        return;
    // "log" becomes "log.txt", while "log.dat" keeps its own ending.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    // The memo's lines, each ended with CR LF; the file appears whole or not at all.
    QStringList lines = capture.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A text ending in a line break splits into one empty entry too many, which removeLast drops.
    // Without a final break an empty entry is added to be dropped instead: "a\r\nb" still saves
    // both lines, and "a\r\n" saves one.
    if (!capture.endsWith(QLatin1Char('\n')) && !capture.endsWith(QLatin1Char('\r')))
        lines << QString();
    lines.removeLast();
    QByteArray bytes;
    for (const QString& line : std::as_const(lines))
        bytes += text::encode(text::CodePage::Windows1250, line) + "\r\n";
    QSaveFile file(name);
    // If a step fails, commit is not reached or does not succeed; QSaveFile then discards its
    // temporary file and a file already under that name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        dialogs_.message(tr("Nie można zapisać pliku %1").arg(name));
}

// Captured text lasts only until another tab is chosen; with nothing captured, the window is not
// asked to redraw.
void ConverterModel::tabChanged()
{
    if (capture.isEmpty())
        return;
    capture.clear();
    notify();
}

}  // namespace vq02
