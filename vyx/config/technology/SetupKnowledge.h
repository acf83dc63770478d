#pragma once

#include <array>
#include <optional>

#include <QList>

#include "vyx/config/technology/PolaczenieSterownika.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// The SETUP values of the controller a settings window edits, each with where it came from:
// the row as stored, typed by the user (a cell, the value editor, a SETUP file), read from
// the controller (on the connection of the read) or sent to it. The SETUP page shows them
// and OK stores them; the window keeps no copy of its own. Apart from them: the controller's
// values as the last Read, Compare or Send learned them, with their connection, which lets
// a Send give values back as the controller holds them.
//
// A change of the form's connection forgets what a Read brought on another connection (its
// values are that controller's: the row's come back) and what was learned of the controller
// there. What the user typed or sent stays.
class SetupKnowledge {
public:
    static constexpr int kLiczba = TSterownikUstawienia::kLiczbaSetup;
    using Wartosci = std::array<qint32, kLiczba>;

    // Where a value shown came from.
    enum class Skad {
        Wiersz,     // the row as stored when the window opened
        Wpisana,    // typed by the user
        Odczytana,  // brought by a Read (or read back by a Send) on odczytNa()
        Wyslana,    // went out with a Send: the user's, as typed
    };
    // What taught the window the controller's values.
    enum class Zrodlo { Odczyt, Porownanie, Wysylka };
    struct Sterownika {
        Wartosci wartosci{};
        PolaczenieSterownika polaczenie;
        Zrodlo zrodlo = Zrodlo::Odczyt;
    };

    explicit SetupKnowledge(const Wartosci& wiersza = {});

    const Wartosci& wiersza() const { return wiersza_; }
    // The values shown: what the grid holds and OK stores.
    const Wartosci& wartosci() const { return wartosci_; }
    Skad skad(int pozycja) const { return skad_[static_cast<size_t>(pozycja)]; }
    // The connection the values read were read on; none while no value shown was read.
    const std::optional<PolaczenieSterownika>& odczytNa() const { return odczytNa_; }

    // The user typed `wartosc` at `pozycja` (0..99; others are ignored).
    void wpisz(int pozycja, qint32 wartosc);
    // A Read on `p` brought `w`: every value shown is the controller's now (typed ones too:
    // the user asked for the controller's).
    void odczytano(const Wartosci& w, const PolaczenieSterownika& p);
    // A Compare on `p` found `w` in the controller: what is shown stays.
    void porownano(const Wartosci& w, const PolaczenieSterownika& p);
    // A Send on `p` put `w` into the controller; the values from `odczytaneOd` on were read
    // back from it before the send (they went back as it held them). What went before them
    // is the user's now; the ones read back are shown as read.
    void wyslano(const Wartosci& w, const PolaczenieSterownika& p, int odczytaneOd);
    // The controller's values as last learned on the form's connection; none before or after
    // a change of the connection.
    const std::optional<Sterownika>& sterownika() const { return sterownika_; }

    // The form names `p`: what a Read brought on another connection goes back to the row's,
    // and what was learned of the controller there is forgotten. The positions whose shown
    // value changed, in order.
    QList<int> ustawPolaczenie(const PolaczenieSterownika& p);

private:
    Wartosci wiersza_;
    Wartosci wartosci_;
    std::array<Skad, kLiczba> skad_;
    std::optional<PolaczenieSterownika> odczytNa_;
    std::optional<Sterownika> sterownika_;
};

}  // namespace vyx
