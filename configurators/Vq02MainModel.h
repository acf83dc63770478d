#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QString>

#include "common/bus/ParamTrans.h"
#include "common/platform/Timing.h"
#include "configurators/BaudRateList.h"
#include "configurators/ComPortList.h"
#include "configurators/ReadingsRows.h"
#include "configurators/VqRecords.h"

namespace vq02 {

class Vq02Procedures;
class Vq02Prompts;
class TimedMessageSink;
class SearchProgressSink;
class LinkWaitSink;
struct Vq02CommandLine;

// The behaviour of config_vq02's main window, without widgets: the window shows this
// state and forwards the user's actions; `changed` tells it to show the state again.
// Every exchange with the converter runs on a worker while the window thread goes on
// (repaints, timers, clicks); one command of the user runs at a time, `linkBusy` says
// when, and a command asked for meanwhile is refused.
class Vq02MainModel : public QObject {
    Q_OBJECT
public:
    enum class Page { Com, Vq02 };
    enum class SubPage { ConnectionParams, Logging, Default, Tools, ControllerReadings };
    enum class ReadingsPage { Info, Values };
    enum InfoLabel {
        SoftwareVersion,
        Compiler,
        PcAddress,
        ControllerAddress,
        LoggingFrequency,
        SamplingFrequency,
        ProcessCounter,
        PageWr,
        PageRd,
        InfoLabelCount
    };

    struct Services {
        Vq02Procedures& procedures;
        Vq02Prompts& prompts;
        platform::Timing& timing;  // its waits let timer ticks and clicks in
        TimedMessageSink& message;
        SearchProgressSink& progress;
        LinkWaitSink* wait = nullptr;  // none: no wait window
    };

    Vq02MainModel(Services services, ComPortEnumerator ports, QObject* parent = nullptr);
    // The wait window, made after the model (its owner is the main window).
    void setWaitWindow(LinkWaitSink* wait) { s_.wait = wait; }

    // --- state shown by the window ---
    ComPortList ports;             // "Comport"
    BaudRateList connectionBaud;   // "Baud rate" of the connection page
    bool automaticAddress = true;  // "automatic" / "custom"
    int address485 = 1;            // address box, 0..255
    bool connectEnabled = false;
    bool linkBusy = false;  // a command works on the line

    Page page = Page::Com;
    SubPage subPage = SubPage::ConnectionParams;
    ReadingsPage readingsPage = ReadingsPage::Info;
    std::array<QString, InfoLabelCount> infoLabels;

    BaudRateList pcBaud;  // "PC connection parameters"
    int pcAddress = 1;
    BaudRateList controllerBaud;  // "Controller connection parameters"
    int characterFormat = 1;      // index into characterFormatTexts()
    int controllerAddress = 1;
    int controllerErrors = 5;

    int logFreq = 1;        // 1..60 min
    int sampleFreq = 5000;  // 100..60000 ms
    bool deleteRecords = false;
    bool clearProcessCounter = false;

    bool actionsEnabled = true;  // the two "Send", "Initialization VQ-01", "Restart device"
    bool waitBlinking = false;
    bool waitVisible = false;
    bool readEnabled = false;
    bool pauseEnabled = true;
    QString controllerInfo;  // L_controllerInfo
    QList<ReadingRow> readings;
    int readingsRow = 0;  // the grid's current row

    int defaultBaudPc = 9600;
    bool blokada = false;
    bool aktualizacja = false;
    bool przerwij = false;
    int exitCode = 0;

    // --- operations ---
    int fnDajAdres485() const;
    TParamTrans ustawParamTrans(int timeoutMs, int tries) const;
    bool connectedVq02(int port, int baudCode, bool silent, int timeoutMs, int tries, int* result = nullptr);

    // Applies the parameters of the command line (help box, port, baud, address). A line
    // that names no port of this machine, a port or address that is not a number, or a
    // restart without a port is refused: one error box, `exitCode` kCommandLineRefused,
    // the settings left alone, and false.
    bool applyCommandLine(const Vq02CommandLine& line);

    void search();            // "Search..."
    void connectConverter();  // "Connect"
    bool readAll();
    bool KonfiguracjaDlg();
    void backToStart();  // "Back to start"
    void setDefault();
    void blokuj(bool on);

    void sendConnectionParams();             // "Send" on "Connection params"
    void sendLogging();                      // "Send" on "Logging"
    void initializeConverter();              // "Initialization VQ-01"
    void restartDevice(bool pressedByUser);  // "Restart device"; false for the command line

    void selectAddressMode(bool automatic);
    void portPicked(int index);
    void przerwijSzukanie();  // cancel request of the search window

    void showSubPage(SubPage page);  // a tab of the converter page was chosen
    void readClicked();              // "Read"
    void pauseClicked();             // "Pause"
    void timerTick();                // TimerRead
    void initMemData();
    void controllerInit();
    int readVyx();
    void fillMemData(const TVQ_vyxTest& record);

signals:
    void changed();

private:
    class LinkCommand;
    void notify() { emit changed(); }
    // Runs one exchange on a worker and gives its result.
    int onLine(const std::function<int()>& exchange);
    void connectNow();
    bool refuseCommandLine(const QString& reason);
    QString withCause(const QString& text, int code) const;

    Services s_;
};

}  // namespace vq02
