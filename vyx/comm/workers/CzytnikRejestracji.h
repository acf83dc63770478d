#pragma once

#include <memory>

#include <QString>

#include "vyx/comm/workers/TThreadVYXReadlog.h"

namespace vyx {

// The family log reader of each device-type code.
enum class RodzajCzytnika {
    Ogolny,   // the generic reader: TKS register images and every code without a reader of its own
    HLS2000,  // HlsReader
    QVEX700,  // Qvex700Reader
    Kev120,   // TerminalReader of the KEV-120
    Rav120,   // TerminalReader of the RAV-120
    Fyn120,   // TerminalReader of the FYN-120
    PREK50,   // PrekReader
    TKR023,   // TkrReader
};

RodzajCzytnika rodzajCzytnika(const QString& typUrzadzenia);

// A log-read thread for the controller, not started yet, over the HLS-family, Qvex 700,
// terminal, Prek-50 or TKR 023 reader or the generic one. `importTKS` replaces the generic
// reader's work (empty: the register-image read, TThreadVYXReadlog::CzytajObrazTKS).
std::unique_ptr<TThreadVYXReadlog> UtworzCzytnikRejestracji(const TThreadVYX::Polaczenie& polaczenie,
                                                            TFkomunikacja& port, const TRekordOdczytu& dane,
                                                            const db::ConnectionParams& parametryBazy,
                                                            TThreadVYXReadlog::ImportTKS importTKS = {});

}  // namespace vyx
