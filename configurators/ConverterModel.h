#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "common/bus/Port.h"
#include "common/platform/Timing.h"
#include "configurators/ConverterExchange.h"
#include "configurators/ConverterProgramKind.h"

namespace vq02 {

class ConverterDialogs;

// The behaviour of the CFGBELORA and Vq02 window without widgets: the window shows this
// state and forwards the user's actions; `changed` tells it to show the state again.
// Every exchange with the converter is one try on a worker while the window thread
// goes on; one runs at a time (`linkBusy`), and the converter buttons are off meanwhile.
// The follow-up frames of "Inicjalizacja" and "Inicjalizacja EEPROM" go out from
// one-shot timers.
class ConverterModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettingsAddress = 0xF6;
    static constexpr int kCounterClearDelayMs = 500;
    static constexpr int kDeleteDelayMs = 1000;
    static constexpr int kDefaultsDelayMs = 2500;
    static constexpr int kQueryFrameMaxLength = 32;
    // The largest values the converter's records hold: its addresses are bytes (its own
    // address leaves the factory as 246), its periods 16-bit numbers. The form takes any
    // value a read brings.
    static constexpr int kMaxAddress = 255;
    static constexpr int kMaxPeriod = 65535;

    // `belora` is the Belora port (CFGBELORA only, else null).
    ConverterModel(ConverterProgramKind kind, bus::Port& converter, bus::Port* belora, ConverterDialogs& dialogs,
                   platform::Timing& timing, const ConverterPortNames& portNames, QObject* parent = nullptr);
    ~ConverterModel() override;

    const ConverterProgramKind kind;

    // --- values of the window's controls ---
    int address = 0;                   // "RS485   modbus adres :", 0..246
    int pcBaud = 0;                    // position in pcBaudTexts()
    int controllerBaud = 0;            // position in controllerBaudTexts()
    int pcAddress = 1;                 // 0..kMaxAddress
    int frameFormat = 0;               // position in frameFormatTexts()
    int maxErrors = 5;                 // 0..10
    int controllerAddress = 0;         // 0..kMaxAddress (Vq02)
    int samplingMs = 5000;             // 0..kMaxPeriod
    int loggingMin = 1;                // 0..kMaxPeriod
    bool deleteRecords = false;        // "Kasuj rejestracje"
    bool clearProcessCounter = false;  // "Kasuj licznik procesow"
    QString queryFrame;                // "Ramka zapytania dla Belory"
    QStringList patterns;              // the 30 pattern texts

    // --- what the window shows ---
    QStringList info;      // CFGBELORA 9, Vq02 10 values
    QStringList readings;  // the 19 boxes of "Test VYX"
    QString capture;       // the memo of "Capture"
    bool linkBusy = false;
    // The form holds the converter's values: the info read filled the periods, the
    // addresses (CFGBELORA: the PC address is the one the converter answered the read at)
    // and CFGBELORA's query frame; the pattern read filled the patterns.
    // Until then the window keeps their "Wyslij" buttons disabled.
    bool settingsRead = false;
    bool patternsRead = false;

    bool converterOpen() const { return converter_.isOpen(); }
    bool beloraOpen() const { return belora_ && belora_->isOpen(); }
    bool saveCaptureEnabled() const { return !capture.isEmpty(); }
    QString converterStatus() const;
    QString beloraStatus() const;
    const ConverterPortDescriptor& descriptor() const { return exchange_.descriptor(); }

    // At start, the program that keeps the ports it last worked with opens them again
    // without asking; a port that does not open shows so in its status ("rozłączony") and
    // waits for "COM PC" / "COM BL".
    void openRememberedPorts();

    // --- the user's actions ---
    void setUpConverterPort();  // "COM PC"
    void setUpBeloraPort();     // "COM BL"
    void sendSettings();        // "Wyslij" (Setup / "Ustawienia 1")
    void sendTiming();          // "Wyslij" under "Zaleznosci czasowe"
    void initialise();          // "Wyslij" under "Inicjalizacja"
    void restoreDefaults();     // "Inicjalizacja EEPROM"
    void sendQueryFrame();      // "Wyslij" under "Adres Belory"
    void readInfo();            // "Czytaj" (Diagnostic / Info)
    void readReadings();        // "czytaj biezace"
    void dataProcessTest();     // " Test przetwarzania danych"
    void sendPatterns();        // "Wyslij" (Patterns)
    void readPatterns();        // "Czytaj" (Patterns)
    void askBelora();           // "Wyslij  Zapytanie dla BL"
    void saveCapture();         // "Zapisz Ramke"
    void tabChanged();          // another tab was chosen
    void closePorts();          // the window closes

    // The data of the settings frame: 5 bytes (CFGBELORA) or 6 (Vq02).
    QByteArray settingsData() const;

    // Gets the ports each time one opens and the address each time the converter answered
    // at it, when they differ from what it got last (the program keeps them for its next
    // start).
    std::function<void(const ConverterPortNames&)> remember;

signals:
    void changed();
    // The pattern box at this position is empty and takes the focus.
    void focusPattern(int index);

private:
    // One exchange on a worker; gives its code.
    int onLine(const QByteArray& request, QByteArray& reply, bool noReply = false);
    // Shows the message of a failed exchange with its cause.
    void report(int code);
    // One command whose reply carries only the result: `done` is shown when it went through.
    void sendResultOnly(const QByteArray& request, const QString& done);
    void clearCounterDue();
    void deleteRecordsDue();
    void defaultsDue();
    void pollBelora();
    void resetInfo();
    // The form values the info reply carries.
    void takeFormValues(const QStringList& texts);
    bool openPort(bus::Port& port, const QString& title);
    void notify() { emit changed(); }
    void rememberUsed(int answeredAddress = -1);

    bus::Port& converter_;
    bus::Port* belora_;
    ConverterDialogs& dialogs_;
    ConverterExchange exchange_;
    QByteArray lastReply_;     // of the last exchange, for the cause of a failure
    ConverterPortNames used_;  // what `remember` got last
    bool converterEverOpened_ = false;
    bool beloraEverOpened_ = false;
    QTimer counterTimer_;
    QTimer deleteTimer_;
    QTimer defaultsTimer_;
    QTimer beloraPoll_;
};

}  // namespace vq02
