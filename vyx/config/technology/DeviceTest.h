#pragma once

#include <functional>

#include <QString>

#include "common/bus/ParamTrans.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;
class TFormLan;

// What the device part of the test is given: the record of the device operation (its
// LAN_ACTIVE chooses the RS-485 bus or the LAN) and the port descriptor of the selectors.
struct PolaczenieTestu {
    TSterownikUstawienia u;
    TParamTrans param;
    // Asked before every try on the bus (from the thread that runs the test): true ends the
    // test there, the try under way finishing first.
    std::function<bool()> przerwano;
};

// What the device said.
struct OdpowiedzUrzadzenia {
    bool znaleziony = false;    // the device was identified (later reads may still fail)
    bool przerwany = false;     // the user cancelled it before the device was identified
    int wynik = -1;             // the last code: after the identification, that of the status and serial reads
    int wynikRozpoznania = -1;  // the identification's own code (bus families or LAN; -1: not reached)
    QString typ;                // the type found (the type before the test when none was)
    bool konwerter = false;     // behind a VQ-02 converter
    // Read only when they answered:
    bool jestTerminal = false;
    QString wersjaTerminala;  // the terminal's firmware text
    quint16 limitStron = 0;   // the terminal's log-page limit
    bool jestNumerSeryjny = false;
    int wersjaQvex700 = 0;  // firmware version from the status
    qint32 numerSeryjny = 0;
    bool jestInfoVq = false;
    quint8 softVq = 0;
    quint16 buildVq = 0;
};

// The device part of the test (the bus and LAN calls, no window): the identification,
// the other families when nothing of the bus families answered, the Qvex 700 status and
// serial number, the converter's information. `postep` gets 15 and 30 (from the thread
// that runs it). Exceptions of the device calls are swallowed: the code last set stays.
OdpowiedzUrzadzenia RozpoznajUrzadzenie(TFkomunikacja& kom, TFormLan& lan, const PolaczenieTestu& p,
                                        const QString& typPrzedTestem, const std::function<void(int)>& postep);

// The code the device part gives when none of the families answered.
inline constexpr int kTestNicNieOdpowiada = 320;

// The box of a failed test: which step failed and why ("Отсутствие связи: распознавание
// типа контроллера"); when no family answered, the identification's own code tells why.
QString OpisNieudanegoTestu(const OdpowiedzUrzadzenia& o, const QString& typ, bool lan);

// The port descriptor of the test: the selected port + 1, the baud code of the selected
// baud text (6 when unknown), 3 tries, the given read time-out.
TParamTrans ParametryTestu(int indeksPortu, const QString& tekstPredkosci, int czasOdczytuMs);

// The firmware line of the information box ("Версия программы: ..."); empty when nothing
// was read.
QString TekstWersji(const OdpowiedzUrzadzenia& o);
// "S/N: n" when the serial number was read, else empty.
QString TekstNumeruSeryjnego(const OdpowiedzUrzadzenia& o);

}  // namespace vyx
