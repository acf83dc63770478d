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
};

ConverterProgramKind beloraConfigurator();  // CFGBELORA
ConverterProgramKind vq02Configurator();    // Vq02

// Items of the window's lists.
QStringList pcBaudTexts();          // "9600", "19200"
QStringList controllerBaudTexts();  // seven rates, in the order of the converter baud code
QStringList frameFormatTexts();     // "8,1,N" .. "7,1,O", in the order of `bityDanych`

// The settings file read at start (section "ust" of "ustawienia.ini" in the program
// folder): the converter port ("COM_PC", default "COM4") and the Belora port
// ("COM_BL", default "COM1"). Never written.
struct ConverterPortNames {
    QString converter;
    QString belora;
};
ConverterPortNames readConverterPortNames(const QString& settingsFile);

}  // namespace vq02
