#pragma once

#include <memory>

#include <QString>

#include "vyx/comm/workers/TThreadVYXReadlog.h"

// The log reader class of each device-type code.
enum class RodzajCzytnika {
    Ogolny,   // TThreadVYXReadlog: TKS register images and every code without a reader of its own
    HLS2000,  // TThreadVYXReadlogHLS2000
    QVEX700,  // TThreadVYXReadlogQVEX700
    Kev120,   // TThreadVYXReadlogKev120
    Rav120,   // TThreadVYXReadlogRav120
    Fyn120,   // TThreadVYXReadlogFyn120
    PREK50,   // TThreadVYXReadlogPREK50
    TKR023,   // TThreadVYXReadlogTKR023
};

RodzajCzytnika rodzajCzytnika(const QString& typUrzadzenia);

// A reader for the controller, not started yet: the HLS-family, Qvex 700, terminal,
// Prek-50 or TKR 023 reader or the generic one. `importTKS` replaces the generic
// reader's work (empty: the register-image read, TThreadVYXReadlog::CzytajObrazTKS).
std::unique_ptr<TThreadVYXReadlog> UtworzCzytnikRejestracji(const TThreadVYX::Polaczenie& polaczenie,
                                                            TFkomunikacja& port, const TRekordOdczytu& dane,
                                                            const db::ConnectionParams& parametryBazy,
                                                            TThreadVYXReadlog::ImportTKS importTKS = {});
