/*
 * Drives the converter window's behaviour: finding the converter, reading its data, writing its
 * settings and polling the controller readings. A command that uses the line takes a LinkCommand
 * first, passes a Vq02Procedures call through onLine, which runs it on a worker, and turns the bus
 * result code into a box, a page change or new label texts. linkBusy keeps a second command off
 * the line, while blokada holds back the timer's polling and readAll, so it has to be cleared
 * before a read-back. The state lives in the model's fields, and notify asks the window to show
 * them again.
 */
#include "configurators/Vq02MainModel.h"

#include "common/bus/Frame.h"
#include "common/platform/WorkerThread.h"
#include "configurators/DeviceFamilyNames.h"
#include "configurators/TransmissionResultText.h"
#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02CommandLine.h"
#include "configurators/TimedMessageSink.h"
#include "configurators/Vq02Procedures.h"
#include "configurators/Vq02Prompts.h"

namespace vq02 {

namespace {
// Takes the place of address485 in automatic mode.
constexpr int kDefaultConverterAddress = 246;
constexpr int kConverterOnlyBaudCodeMin = 6;  // 9600
constexpr int kConnectionBaudCodeMin = 5;     // 4800
constexpr int kBaudCodeMax = 12;              // 115200
// Lies between the limits above, so setDefault has to take it out of the lists by itself.
constexpr int kUnusableRate = 56000;

// Colours of readAll's timed message: green while reading, blue when a controller answered, red
// when the converter's data could not be read either.
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QString number(int value)
{
    return QString::asprintf("%d ", value);
}

// baudCode is the list's code, such as 6 for 9600, not the rate itself, so callers pass valueOld()
// and not value().
TParamTrans paramTrans(int port, int baudCode, int timeoutMs, int tries)
{
    TParamTrans trans;
    trans.port = port;
    trans.predkosc = baudCode;
    trans.IlePowtorzen = tries;
    trans.ReadTotalTimeoutConstant = timeoutMs;
    return trans;
}
}  // namespace

// One command of the user on the line: refused (false) while another runs. `quiet` is
// for the readings timer: the controls are not switched off for each poll.
class Vq02MainModel::LinkCommand {
public:
    // The caller must test the object before sending: a refused one leaves started_ false and
    // changes nothing in the model.
    LinkCommand(Vq02MainModel& model, bool showWait, bool quiet = false)
        : model_(model)
        , quiet_(quiet)
    {
        if (model_.linkBusy)
            return;
        started_ = true;
        model_.linkBusy = true;
        // Kept for the destructor, so that the window closed is the one opened here. Null when the
        // caller wants none or none was set.
        wait_ = showWait ? model_.s_.wait : nullptr;
        if (wait_)
            wait_->pokazOkno();
        if (!quiet_)
            model_.notify();
    }
    ~LinkCommand()
    {
        // A refused command must not clear linkBusy, which belongs to the command still running.
        if (!started_)
            return;
        if (wait_)
            wait_->zamknij();
        model_.linkBusy = false;
        if (!quiet_)
            model_.notify();
    }
    LinkCommand(const LinkCommand&) = delete;
    LinkCommand& operator=(const LinkCommand&) = delete;
    explicit operator bool() const { return started_; }

private:
    Vq02MainModel& model_;
    bool quiet_;
    bool started_ = false;
    LinkWaitSink* wait_ = nullptr;
};

Vq02MainModel::Vq02MainModel(Services services, ComPortEnumerator portNames, QObject* parent)
    : QObject(parent)
    , ports(std::move(portNames))
    , s_(services)
{
    // The limits go in before setDefault, which updates the lists and then selects rates in them.
    connectionBaud.setMinValue(kConnectionBaudCodeMin);
    connectionBaud.setMaxValue(kBaudCodeMax);
    pcBaud.setMinValue(kConverterOnlyBaudCodeMin);
    pcBaud.setMaxValue(kBaudCodeMax);
    controllerBaud.setMinValue(kConverterOnlyBaudCodeMin);
    controllerBaud.setMaxValue(kBaudCodeMax);
    setDefault();
    initMemData();
}

// With automaticAddress set the result is 246 whatever address485 holds; with it cleared and
// address485 at 12, the result is 12.
int Vq02MainModel::fnDajAdres485() const
{
    return automaticAddress ? kDefaultConverterAddress : address485;
}

TParamTrans Vq02MainModel::ustawParamTrans(int timeoutMs, int tries) const
{
    return paramTrans(ports.value(), connectionBaud.valueOld(), timeoutMs, tries);
}

// Returns after the exchange has finished, so lambdas may capture the caller's locals by
// reference. Callers work out address and descriptor beforehand, because clicks let in meanwhile
// can change the model's fields.
int Vq02MainModel::onLine(const std::function<int()>& exchange)
{
    int result = 0;
    platform::runOnWorker([&] { result = exchange(); });
    return result;
}

// Adds the bus master's last open failure to the text. The port's name replaces the given text
// just when the code is a port error and the master recorded a failure.
QString Vq02MainModel::withCause(const QString& text, int code) const
{
    const Vq02BusMaster& master = s_.procedures.busMaster();
    const bus::OpenFailure failure = master.portFailure();
    // A port that could not be opened is named, in the program's language.
    if (code == bus::ResultPortError && failure != bus::OpenFailure::None)
        return withFailureCause(tr("Nie mogę otworzyć portu: %1").arg(master.portName()), code, failure);
    return withFailureCause(text, code, failure);
}

// Asks for the device type and accepts one answer, whatever its letter case. `result` receives the
// bus code before the type is judged, so it can be ResultOk while the method returns false: some
// other device answered.
bool Vq02MainModel::connectedVq02(int port, int baudCode, bool silent, int timeoutMs, int tries, int* result)
{
    QString type;
    const int address = fnDajAdres485();
    const TParamTrans trans = paramTrans(port, baudCode, timeoutMs, tries);
    const int code = onLine([&] { return s_.procedures.CzytajTypSterownika(type, address, trans); });
    if (result)
        *result = code;
    const bool isConverter = code == bus::ResultOk && type.toUpper() == QLatin1String("KON-VQ-");
    if (!isConverter && !silent) {
        if (code == bus::ResultOk)
            s_.prompts.errorBox(tr("Check connected device - This is not VQ-02!"));
        else
            s_.prompts.errorBox(withCause(tr("Device not responding!"), code));
    }
    return isConverter;
}

bool Vq02MainModel::applyCommandLine(const Vq02CommandLine& line)
{
    if (!line.hasParameters)
        return true;
    if (!line.refusal.isEmpty())
        return refuseCommandLine(line.refusal);
    if (line.showHelp)
        s_.prompts.informationBox(vq02HelpText());
    if (line.com) {
        // The choice is tried on a copy. If the value read back differs from the requested number,
        // the port is not in the list, and the real selection stays as it was.
        ComPortList chosen = ports;
        chosen.setValue(*line.com);
        if (chosen.value() != *line.com)
            return refuseCommandLine(tr("Port COM%1 is not a port of this computer. Nothing was sent.").arg(*line.com));
        ports = chosen;
    } else if (line.restartRequested()) {
        return refuseCommandLine(tr("The restart needs the port: add /COM:<number>. Nothing was sent."));
    }
    if (line.baud)
        connectionBaud.setValue(*line.baud);
    // Custom mode has to be switched on too, or fnDajAdres485 would go on giving 246.
    if (line.address) {
        address485 = *line.address;
        automaticAddress = false;
    }
    connectEnabled = ports.value() > 0;
    notify();
    return true;
}

bool Vq02MainModel::refuseCommandLine(const QString& reason)
{
    s_.prompts.errorBox(reason);
    exitCode = kCommandLineRefused;
    return false;
}

// Tries each baud rate on each port, silently, until a converter answers or the user cancels. The
// LinkCommand is held through connectNow as well, so no other command can slip in between finding
// and connecting.
void Vq02MainModel::search()
{
    const LinkCommand command(*this, false);
    if (!command)
        return;
    // Clears a cancel left from an earlier search, which would otherwise end the loop before its
    // first step.
    przerwij = false;
    ports.refreshKeepingSelection();
    if (ports.items().isEmpty()) {
        s_.prompts.warningBox(tr("No comports found!"));
        connectEnabled = false;
        notify();
        return;
    }
    const int portCount = static_cast<int>(ports.items().size());
    const int baudCount = static_cast<int>(connectionBaud.items().size());
    s_.progress.open(QStringLiteral("Searching..."), portCount, baudCount);
    const int rememberedPort = ports.currentIndex();
    const int rememberedBaud = connectionBaud.currentIndex();

    bool found = false;
    for (int p = 0; p < portCount && !found && !przerwij; ++p) {
        for (int b = 0; b < baudCount; ++b) {
            ports.setCurrentIndex(p);
            connectionBaud.setCurrentIndex(b);
            notify();
            s_.progress.update(p, b + 1, QStringLiteral("Baud rate: ") + connectionBaud.items().at(b),
                               QStringLiteral("Comport: ") + ports.items().at(p));
            // Lets the cancel click through; przerwij is looked at after the exchange that
            // follows.
            s_.timing.waitMs(20);
            int result = 0;
            found = connectedVq02(ports.value(), connectionBaud.valueOld(), true, 400, 2, &result);
            // A port that cannot be used fails at every rate, so the remaining rates are skipped
            // and the outer loop takes the next port.
            if (found || przerwij || result == bus::ResultPortError)
                break;
        }
    }
    s_.progress.close();
    // The loop moved the visible selections, so a failed or cancelled search puts the user's own
    // choice back. After a success they already point at the converter.
    if (!found) {
        ports.setCurrentIndex(rememberedPort);
        connectionBaud.setCurrentIndex(rememberedBaud);
    }
    connectEnabled = found;
    notify();
    if (found)
        connectNow();
}

void Vq02MainModel::connectConverter()
{
    const LinkCommand command(*this, true);
    if (command)
        connectNow();
}

// Expects the caller to hold the LinkCommand. The type is checked aloud first, then the converter
// page is opened and filled.
void Vq02MainModel::connectNow()
{
    if (!connectedVq02(ports.value(), connectionBaud.valueOld(), false, 500, 3))
        return;
    blokuj(true);
    // Remembers the rate that worked, since setDefault selects it again when the program goes back
    // to the start page.
    defaultBaudPc = connectionBaud.value();
    // readAll gives up at once while blokada is set. Clearing just this flag lets it run while the
    // buttons stay off.
    blokada = false;
    if (!KonfiguracjaDlg())
        s_.prompts.warningBox(
            tr("Communication with VQ-02 correct, but configuration is not possible. Probably because a new type of "
               "controller is connected. Please try to disconnect the controller and restart VQ-02 to do the "
               "configuration. "));
    blokuj(false);
    pauseEnabled = false;
    notify();
}

bool Vq02MainModel::KonfiguracjaDlg()
{
    page = Page::Vq02;
    notify();
    return readAll();
}

// Asks for the controller type first and reads the converter's own data if no controller answers.
// An answering controller therefore counts as failure: its name is shown and the start page
// returns. Needs blokada cleared by the caller.
bool Vq02MainModel::readAll()
{
    if (blokada)
        return false;
    aktualizacja = true;
    s_.message.pokazOkno(kGreen, QStringLiteral("Refreshing data ..."), 10000);
    s_.timing.waitMs(100);

    const int address = fnDajAdres485();
    const TParamTrans typeTrans = ustawParamTrans(500, 3);
    const TParamTrans infoTrans = ustawParamTrans(3500, 3);
    QString controllerType;
    const bool controllerAnswered
        = onLine([&] { return s_.procedures.CzytajVq_TypSterownika(controllerType, address, typeTrans); })
        == bus::ResultOk;
    // The && skips the info request, with its 3500 ms time-out, once a controller has answered.
    TVQ_info info;
    const bool ok = !controllerAnswered
        && onLine([&] { return s_.procedures.CzytajVQ_info(info, address, infoTrans); }) == bus::ResultOk;

    if (ok) {
        infoLabels[Compiler] = number(info.kompilator);
        // soft is in hundredths: 123 with build 7 gives "1.23 (7)".
        infoLabels[SoftwareVersion] = QString::asprintf("%3.2f (%d)", info.soft / 100.0, info.build);
        infoLabels[PcAddress] = number(info.adresPc);
        infoLabels[ControllerAddress] = number(info.adres);
        infoLabels[LoggingFrequency] = number(info.czestRejestracji);
        infoLabels[SamplingFrequency] = number(info.czasProbkowania);
        infoLabels[ProcessCounter] = number(info.licznikProcesow);
        infoLabels[PageWr] = number(info.StronaZapis);
        infoLabels[PageRd] = number(info.StronaOdczyt);
        // The edit boxes start from what the converter holds, so "Send" without an edit
        // keeps its addresses.
        pcAddress = info.adresPc;
        controllerAddress = info.adres;
        s_.message.close();
    } else {
        s_.message.close();
        if (controllerAnswered)
            s_.message.pokazOkno(
                kBlue, QStringLiteral("VQ-02 connected with: ") + deviceFamilyDisplayName(controllerType), 6000);
        else
            s_.message.pokazOkno(kRed, QStringLiteral("Device disconnected !"), 4000);
        backToStart();
    }
    notify();
    // Lets pending events run while aktualizacja is still set.
    s_.timing.waitMs(0);
    aktualizacja = false;
    return ok;
}

void Vq02MainModel::backToStart()
{
    setDefault();
    page = Page::Com;
    notify();
}

// Resets the edit boxes, labels and rates but leaves the port, the address mode and address485
// alone, so the user can connect again the same way.
void Vq02MainModel::setDefault()
{
    for (BaudRateList* list : {&connectionBaud, &pcBaud, &controllerBaud}) {
        list->updateList();
        list->removeRate(kUnusableRate);
    }
    connectionBaud.setValue(defaultBaudPc);
    pcBaud.setValue(9600);
    controllerBaud.setValue(9600);
    pcAddress = 1;
    controllerAddress = 1;
    controllerErrors = 5;
    characterFormat = 1;
    for (QString& label : infoLabels)
        label.clear();
    logFreq = 1;
    sampleFreq = 5000;
    deleteRecords = false;
    clearProcessCounter = false;
    notify();
}

// Moves three flags together: the blinking wait text, the action buttons and blokada. It does not
// count nested calls, so one blokuj(false) releases everything.
void Vq02MainModel::blokuj(bool on)
{
    waitBlinking = on;
    actionsEnabled = !on;
    blokada = on;
    notify();
}

void Vq02MainModel::sendConnectionParams()
{
    const LinkCommand command(*this, true);
    if (!command)
        return;
    blokuj(true);
    if (aktualizacja)
        s_.timing.waitMs(1600);
    TVQ_settings settings;
    // Both rates are selected as plain numbers and sent as the converter's codes.
    settings.baudPC = converterBaudCode(pcBaud.value());
    settings.BaudCaontroller = converterBaudCode(controllerBaud.value());
    settings.AdresPC = static_cast<std::uint8_t>(pcAddress);
    settings.bityDanych = static_cast<std::uint8_t>(characterFormat);
    settings.mexErrors = static_cast<std::uint8_t>(controllerErrors);
    settings.AdresController = static_cast<std::uint8_t>(controllerAddress);
    const int address = fnDajAdres485();
    const TParamTrans trans = ustawParamTrans(1200, 3);
    const int result = onLine([&] { return s_.procedures.ZapisVQ_settings(settings, address, trans); });
    if (result != bus::ResultOk) {
        s_.prompts.errorBox(withCause(OpisBleduTransmisji(result), result));
        backToStart();
    } else {
        s_.prompts.informationBox(tr("Settings sent."));
        // The read-back has to use the rate and address just written. In automatic mode the
        // changed address485 has no effect on it.
        connectionBaud.setValue(pcBaud.value());
        address485 = pcAddress;
        // readAll would return at once with blokada still set.
        blokuj(false);
        readAll();
    }
    // Releases the failure path; after a success it repeats what was already done.
    blokuj(false);
}

// Unlike sendConnectionParams, a failure leaves the user on the page with the entered values, as
// the connection itself was not changed.
void Vq02MainModel::sendLogging()
{
    const LinkCommand command(*this, true);
    if (!command)
        return;
    blokuj(true);
    TVQ_logSetting settings;
    // The largest period, 60000 ms, still fits into 16 bits.
    settings.sampleFreq = static_cast<std::uint16_t>(sampleFreq);
    settings.loggingFreq = static_cast<std::uint16_t>(logFreq);
    settings.deletelogs = deleteRecords;
    settings.clsProcessCnt = clearProcessCounter;
    const int address = fnDajAdres485();
    const TParamTrans trans = ustawParamTrans(1200, 3);
    const int result = onLine([&] { return s_.procedures.ZapisVQ_logs(settings, address, trans); });
    if (result != bus::ResultOk) {
        s_.prompts.errorBox(withCause(OpisBleduTransmisji(result), result));
    } else {
        s_.prompts.informationBox(tr("Settings sent."));
        blokuj(false);
        readAll();
    }
    blokuj(false);
}

void Vq02MainModel::initializeConverter()
{
    const LinkCommand command(*this, true);
    if (!command)
        return;
    // The question is asked with the line already taken, so the timer cannot poll behind the box.
    // "No" releases it through the destructor.
    if (!s_.prompts.questionBox(tr("Sending default values and init VQ-02.") + QChar(13)
                                + QStringLiteral("Are You sure?")))
        return;
    waitVisible = true;
    blokuj(true);
    const int address = fnDajAdres485();
    // One try with a longer time-out, where the other writes allow three.
    const TParamTrans trans = ustawParamTrans(2000, 1);
    const int result = onLine([&] { return s_.procedures.ZapisVQ_init(address, trans); });
    if (result != bus::ResultOk) {
        s_.prompts.errorBox(withCause(OpisBleduTransmisji(result), result));
    } else {
        s_.prompts.informationBox(tr("Init settings sent."));
        connectionBaud.setValue(defaultBaudPc);
        notify();
        // Six seconds pass before the read-back. Timer ticks run during this wait, and blokada,
        // still set, turns them away.
        s_.timing.waitMs(6000);
        blokuj(false);
        readAll();
    }
    blokuj(false);
    waitVisible = false;
    notify();
}

// From the command line a success shows no box and is reported through exitCode, 0 for done or the
// bus code for a failure. The error box appears in both cases.
void Vq02MainModel::restartDevice(bool pressedByUser)
{
    const LinkCommand command(*this, pressedByUser);
    if (!command)
        return;
    blokuj(true);
    if (aktualizacja)
        s_.timing.waitMs(1600);
    const int address = fnDajAdres485();
    const TParamTrans trans = ustawParamTrans(1200, 3);
    const int result = onLine([&] { return s_.procedures.ZapisVQ_restart(address, trans); });
    if (result != bus::ResultOk) {
        s_.prompts.errorBox(withCause(OpisBleduTransmisji(result), result));
        if (!pressedByUser)
            exitCode = result;
        backToStart();
    } else if (pressedByUser) {
        s_.prompts.informationBox(tr("Device restarted"));
    } else {
        exitCode = 0;
    }
    blokuj(false);
}

void Vq02MainModel::selectAddressMode(bool automatic)
{
    automaticAddress = automatic;
    notify();
}

void Vq02MainModel::portPicked(int index)
{
    ports.setCurrentIndex(index);
    connectEnabled = ports.value() > 0;
    notify();
}

void Vq02MainModel::przerwijSzukanie()
{
    przerwij = true;
}

// The rows are emptied before the line is asked for, so old values vanish even if another command
// is running and the controller check is refused.
void Vq02MainModel::showSubPage(SubPage newPage)
{
    subPage = newPage;
    readEnabled = true;
    pauseEnabled = false;
    notify();
    if (newPage == SubPage::ControllerReadings) {
        initMemData();
        const LinkCommand command(*this, true);
        if (command)
            controllerInit();
    }
}

// pauseEnabled is more than a button state: timerTick polls the values while it is set, so this
// starts the polling and pauseClicked stops it.
void Vq02MainModel::readClicked()
{
    readEnabled = false;
    pauseEnabled = true;
    notify();
}

void Vq02MainModel::pauseClicked()
{
    readEnabled = true;
    pauseEnabled = false;
    notify();
}

void Vq02MainModel::timerTick()
{
    // A command in progress (its pauses let timer ticks in) keeps the readings out.
    if (blokada)
        return;
    // Quiet, as this runs on each tick; it also gives way to a command that holds the line without
    // blokada.
    const LinkCommand command(*this, false, /*quiet*/ true);
    if (!command)
        return;
    const bool readingsShown = page == Page::Vq02 && subPage == SubPage::ControllerReadings;
    // blokada keeps out ticks that arrive while the exchange is on the worker.
    if (pauseEnabled && readingsShown) {
        blokuj(true);
        readVyx();
        blokuj(false);
    }
    // Until a controller has answered, each tick on this tab asks again, even while paused.
    if (readingsShown && readingsPage == ReadingsPage::Info)
        controllerInit();
}

void Vq02MainModel::initMemData()
{
    readings = emptyReadingRows();
    notify();
}

// Falls back to the "unknown" page and leaves it once a record can be read. The record is just a
// probe and is dropped; readVyx fills the rows.
void Vq02MainModel::controllerInit()
{
    readingsPage = ReadingsPage::Info;
    controllerInfo = QStringLiteral("unknown");
    notify();
    TVQ_vyxTest record;
    const int address = fnDajAdres485();
    const TParamTrans trans = ustawParamTrans(700, 3);
    if (onLine([&] { return s_.procedures.czytajVQ_vyxTest(record, address, trans); }) == bus::ResultOk) {
        readingsPage = ReadingsPage::Values;
        notify();
    }
}

int Vq02MainModel::readVyx()
{
    const TParamTrans trans = ustawParamTrans(1200, 3);
    const int address = fnDajAdres485();
    TVQ_vyxTest record;
    // Both requests share one worker run. If the first fails, the second is not sent and the first
    // code is returned.
    int result = onLine([&] {
        const int first = s_.procedures.czytajVq_DataProcessTest(record.DataTest, address, trans);
        return first == bus::ResultOk ? s_.procedures.czytajVQ_vyxTest(record, address, trans) : first;
    });
    if (result != bus::ResultOk)
        initMemData();
    else
        fillMemData(record);
    // Stops the polling, so the same error is not met again on each tick; "Read" starts it anew.
    if (result == ResultInvalidClock)
        pauseClicked();
    return result;
}

void Vq02MainModel::fillMemData(const TVQ_vyxTest& record)
{
    const QStringList values = readingValues(record);
    // Values are matched to rows by position, up to the end of the shorter list, so the order of
    // readingValues must follow that of emptyReadingRows.
    for (int i = 0; i < readings.size() && i < values.size(); ++i)
        readings[i].value = values.at(i);
    notify();
}

}  // namespace vq02
