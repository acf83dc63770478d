#pragma once

#include <functional>

#include <QString>

namespace vyx {

// One row of a view's identifier grid: the identifier's kind and its name.
struct WpisIdentyfikatora {
    QString rodzaj;
    QString nazwa;
    bool operator==(const WpisIdentyfikatora&) const = default;
};

// What the detail views look up beyond the tile's own hooks (settings, error and alarm
// texts, step names). A hook left unset gives an empty text; a hook that throws leaves
// its label empty.
struct UslugiWidoku {
    // The name of operator `numer` of the controller (OPERATORZY); empty without one.
    std::function<QString(int idLoggera, int numer)> nazwaOperatora;
    // Identifier n (1..12) of the controller: its kind and dictionary name when it is
    // registered, else the kind and the identifier's own text.
    std::function<WpisIdentyfikatora(int idLoggera, int n, const QString& identyfikator)> identyfikator;
};

}  // namespace vyx
