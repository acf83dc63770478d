/*
 * Tracks each SETUP value shown together with its origin, and separately the last values learned
 * from the controller. Reads and sends replace both, a compare only the latter. A position is
 * marked Odczytana only while odczytNa_ is set, which is what lets ustawPolaczenie find the values
 * to take back.
 */
#include "vyx/config/technology/SetupKnowledge.h"

namespace vyx {

SetupKnowledge::SetupKnowledge(const Wartosci& wiersza)
    : wiersza_(wiersza)
    , wartosci_(wiersza)
{
    skad_.fill(Skad::Wiersz);
}

void SetupKnowledge::wpisz(int pozycja, qint32 wartosc)
{
    if (pozycja < 0 || pozycja >= kLiczba)
        return;
    wartosci_[static_cast<size_t>(pozycja)] = wartosc;
    skad_[static_cast<size_t>(pozycja)] = Skad::Wpisana;
}

void SetupKnowledge::odczytano(const Wartosci& w, const PolaczenieSterownika& p)
{
    wartosci_ = w;
    skad_.fill(Skad::Odczytana);
    odczytNa_ = p;
    sterownika_ = Sterownika{w, p, Zrodlo::Odczyt};
}

void SetupKnowledge::porownano(const Wartosci& w, const PolaczenieSterownika& p)
{
    sterownika_ = Sterownika{w, p, Zrodlo::Porownanie};
}

void SetupKnowledge::wyslano(const Wartosci& w, const PolaczenieSterownika& p, int odczytaneOd)
{
    bool odczytane = false;
    for (int i = 0; i < kLiczba; ++i) {
        const auto k = static_cast<size_t>(i);
        wartosci_[k] = w[k];
        if (i < odczytaneOd) {
            skad_[k] = Skad::Wyslana;
        } else {
            skad_[k] = Skad::Odczytana;
            odczytane = true;
        }
    }
    // With `odczytaneOd` 90, positions 0..89 become Wyslana and the rest Odczytana on `p`; at
    // kLiczba or above nothing counts as read, so the connection is cleared.
    if (odczytane)
        odczytNa_ = p;
    else
        odczytNa_.reset();
    sterownika_ = Sterownika{w, p, Zrodlo::Wysylka};
}

QList<int> SetupKnowledge::ustawPolaczenie(const PolaczenieSterownika& p)
{
    if (sterownika_ && !(sterownika_->polaczenie == p))
        sterownika_.reset();
    QList<int> zmienione;
    if (!odczytNa_ || *odczytNa_ == p)
        return zmienione;
    for (int i = 0; i < kLiczba; ++i) {
        const auto k = static_cast<size_t>(i);
        if (skad_[k] != Skad::Odczytana)
            continue;
        skad_[k] = Skad::Wiersz;
        // A read value equal to the row's changes only its mark and is not reported.
        if (wartosci_[k] != wiersza_[k])
            zmienione << i;
        wartosci_[k] = wiersza_[k];
    }
    odczytNa_.reset();
    return zmienione;
}

}  // namespace vyx
