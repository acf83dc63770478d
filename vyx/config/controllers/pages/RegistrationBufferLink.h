#pragma once

#include <QString>

#include "common/bus/ParamTrans.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;

// The registration buffer clear and the PC record counter reset of the registrations
// page (no window): the device type goes with "kon-vq" and "kon-vq-q500" taken as
// "hls-500", one try.

enum class SposobKasowania {
    StronaOdczytu,      // HLS-type controllers: the read pointer below the last written page
    WskaznikTerminala,  // a terminal with the refresh box ticked: its PC read pointer to 0
    KasujBufor,         // every other type: the controller clears its buffer itself
};

// By the substituted device type: "vrl-500", "ziz-500", "hls-500", "hls2000", "qvx1000",
// "hlsmas", "belora", "kon-vq", "vq-026" read the pointer; the terminals with the refresh
// box shown and ticked set theirs to 0; the others clear.
SposobKasowania SposobKasowaniaBufora(const QString& typZastepczy, bool odswiezZaznaczony);

// The read pointer an HLS-type controller gets: the last written page - 1 (0 when it is 0),
// minus the pages kept when the keep box is ticked, never below 0.
int WskaznikPoKasowaniu(int adresOstRej, bool pozostaw, int ileStron);

struct ZlecenieKasowania {
    TSterownikUstawienia u;  // the record of the operation
    TParamTrans param;       // the selected port and baud code (the HLS-type read and pointer)
    bool odswiezZaznaczony = false;
    bool pozostaw = false;
    int ileStron = 0;
};

// The clear: the result code of the call that decides (200 for an exception).
int KasujBuforRejestracji(TFkomunikacja& kom, const ZlecenieKasowania& z);

// The counter reset (ZerujLicznikPC): its result code.
int ZerujLicznikRejestracji(TFkomunikacja& kom, const TSterownikUstawienia& u);

}  // namespace vyx
