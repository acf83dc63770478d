#pragma once

#include <QString>
#include <QStringList>

namespace vq02 {

// What sets CFGBELORA and the older Vq02 apart; one window and one model serve both.
struct ConverterProgramKind {
    bool belora = false;     // Belora port, query frame, pattern table, Capture tab
    QString caption;         // the window's caption
    int defaultAddress = 0;  // the address spin at start
    int settingsBytes = 5;   // data bytes of the settings frame ('D' 0x0C)
    int defaultFormat = 0;   // the frame format list's start position
    QStringList tabs;        // tab captions in order
    // The section of the settings file where the program keeps the ports and the address
    // it last worked with (empty: it keeps none).
    QString lastUsedSection;
};

ConverterProgramKind beloraConfigurator();  // CFGBELORA
ConverterProgramKind vq02Configurator();    // Vq02

// Items of the window's lists.
QStringList pcBaudTexts();          // "9600", "19200"
QStringList controllerBaudTexts();  // seven rates, in the order of the converter baud code
QStringList frameFormatTexts();     // "8,1,N" .. "7,1,O", in the order of `bityDanych`

// The settings file read at start (section "ust" of "ustawienia.ini" in the program
// folder): the converter port ("COM_PC", default "COM4") and the Belora port
// ("COM_BL", default "COM1"); section "ust" is never written. With `lastUsedSection`, what
// the program last worked with there ("COM_PC", "COM_BL", "Adres") comes first: a program
// folder holds one settings file for both converter programs, each at its own converter.
struct ConverterPortNames {
    QString converter;
    QString belora;
    int address = -1;  // the converter's address; -1: none kept
    bool operator==(const ConverterPortNames&) const = default;
};
ConverterPortNames readConverterPortNames(const QString& settingsFile, const QString& lastUsedSection = {});
// Keeps the ports and the address in `lastUsedSection` of the settings file (an empty
// port name or an address below 0 is left as it is there). False when the file cannot
// be written.
bool keepLastUsed(const QString& settingsFile, const QString& lastUsedSection, const ConverterPortNames& used);

}  // namespace vq02
