#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "vyx/ui/details/DetailFrame.h"
#include "vyx/ui/details/TksDetailValues.h"

namespace vyx {

// What a family's detail view shows and where: the window a view class opens, as data.
// The detail window builds its widgets from it; the family's values come from the logic
// the description makes. Captions are source texts of the context "vyx::DetailWindow".
struct DetailViewDescription {
    // A device picture: the drawn front panel's name and colour, and the label's name.
    struct Obraz {
        QString nazwa;
        QColor kolor;
        const char* obiekt = "ObrazSterownika";
    };
    // The program, product and operator lines: caption at x, value right of it.
    struct Linie {
        int x = 140;
        int y = 80;
        int odstep = 19;
        int podpis = 110;
        int wartosc = 380;
        bool operatorLinia = false;
    };
    // A row of the value table: caption, set value, current value (names; empty none).
    struct Wiersz {
        const char* podpis;
        const char* zadana;
        const char* biezaca;
    };
    // The relay switches. In rows of eight with their row captions (`naglowki`), or each
    // with its number above it at the place `miejsca` gives (row and column from 1).
    struct Przekazniki {
        QRect grupa;
        QStringList naglowki;
        std::vector<MiejscePrzekaznika> miejsca;
        int x0 = 0, dx = 0, y0 = 0, dy = 0, dyPrzelacznika = 12;
        int widoczne = -1;  // switches from this one on stay hidden (-1 all show)
    };
    enum class Serwis { Brak, Kanaly, Siatka };
    enum class F11 { Brak, OperatorActions, Historia };
    // A row of the family's own panel: the caption's and the value's label names (the
    // caption's text among `podpisy`), the last row on a strip of its own below the others.
    using WierszPanelu = std::pair<const char*, const char*>;
    // One of the family's pictures: its label's name and place.
    struct Obrazek {
        QString obiekt;
        QRect obszar;
    };

    QString klasa;  // the window's object name: the view's form class
    QString tytul;
    QSize rozmiar{648, 493};
    int odswiezanie = 1000;  // ms
    bool wartosci = true;    // the value table and the process lines (else the frame only)

    // The frame's places.
    QRect alarm, blad, licznik;
    QRect wersja, data, panelOdczytu;
    QRect gaugeBufora;  // Gauge1 (empty: none)
    bool gaugeBuforaPoLogice = false;
    bool podpowiedzOdczytu = false;  // the read gauges' tooltip
    bool odczytPoLogice = false;     // L_odczyt and Gauge_Odczyt shown as the logic says
    QRect etykietaOdczytu;           // L_odczyt in the read panel (empty: left of the gauge)

    std::vector<Obraz> obrazy;  // the second, where set, replaces the first by the logic
    Linie linie;
    std::vector<Wiersz> wiersze;                               // empty: the six rows of the chamber table
    bool fazaZadana = false;                                   // L_FazaZad
    std::vector<std::pair<const char*, const char*>> podpisy;  // object name, caption
    QStringList ukryte;
    QStringList ukryjPoPierwszym;  // hidden after the first refresh for the window's life
    QRect siatka;                  // the identifier grid (empty: none)
    int szerokoscRodzaju = 0;      // its first column's width (0: as it comes)
    bool przekazniki = true;
    Przekazniki uklad;
    bool ikonySzablonu = false;  // the switches take the main window's relay icons
    Serwis serwis = Serwis::Brak;
    QRect obszarSerwisu;
    int szerokoscKanalu = 120;
    bool wykres = true;
    bool przyciskDetali = false;
    std::vector<WierszPanelu> panel;
    std::vector<Obrazek> obrazki;
    bool klawisze = true;  // Esc, F10, F11 (else the window takes no key)
    bool f10 = true;
    F11 f11 = F11::Brak;
    bool fokusNaOknie = false;  // the window takes the focus before its timer starts

    // The family's values on a tile.
    std::function<std::unique_ptr<DetailFrame>(TileModel&, UslugiWidoku, bool tylkoPodglad, bool trybMas)> logika;
};

// The description of a view class ("TFszczegolyHls", "Tfszczegolyhls500", ...); null for a
// class described nowhere (the terminal monitor has its own window).
const DetailViewDescription* OpisWidoku(const QString& klasa);
// Every described view class.
QStringList KlasyWidokow();

}  // namespace vyx
