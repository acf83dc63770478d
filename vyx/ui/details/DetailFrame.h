#pragma once

#include <array>
#include <vector>

#include <QList>
#include <QString>

#include "vyx/acquisition/TileModel.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/ui/details/DetailViewServices.h"

namespace vyx {

// The switch of an HLS-family view in row r (1 = top) and column c of four rows of eight
// shows bit 8(4 - r) + c - 1 of the relay word: switch 1 bit 24, switch 25 bit 0.
int BitPrzelacznikaHls(int numer);

// What every detail view shares, without its widgets: the refresh from the tile
// (OdswiezWidok), and what the frame's labels, switches, identifier grid and chart copy
// then show. A view derives from it for its own values; its window shows the result.
// The view never talks to the controller: it reads its tile only.
class RamkaWidoku {
public:
    struct Opcje {
        int liczbaPrzelacznikow = 32;
        // Switches in four rows of eight, the top row the highest byte (HLS family);
        // otherwise switch n shows bit n - 1.
        bool ukladHls = true;
        // Panel_Odczyt shows from this ReadlogProcent on (0, or 1 in some views).
        int najmniejszyProcent = 0;
        int maksimumOdczytu = 1000;  // the read gauge's maximum
        // Identifiers 1..n in the grid (0: the view has no grid).
        int liczbaIdentyfikatorow = 0;
        bool zachowajWybor = true;  // the selected grid row survives a refresh
        // The type the error texts are named by (empty: the tile's own).
        QString typBledow;
        // In archive mode the error glyph and the alarm line are hidden.
        bool tylkoPodglad = false;
    };

    RamkaWidoku(KafelekModel& kafelek, UslugiWidoku uslugi, Opcje opcje);
    virtual ~RamkaWidoku() = default;
    RamkaWidoku(const RamkaWidoku&) = delete;
    RamkaWidoku& operator=(const RamkaWidoku&) = delete;

    // OdswiezWidok: the frame's steps with the view's own values between them.
    void OdswiezWidok();

    const KafelekModel& kafelek() const { return k_; }
    const Opcje& opcje() const { return opcje_; }
    // True while the controller runs by the view's rule (the process values are shown).
    virtual bool pracuje() const { return k_.stanSterownika() >= 10; }

    // ---- What the frame shows. ----
    QString sterownik;  // L_Sterownik
    bool pierwszeOdswiezenie = true;
    TSterownikUstawienia ustawienia;        // read on the first refresh, without SETUP
    std::array<QString, 3> podpisyWierszy;  // L_tempTxt, Label4, L_wilotnoscTxt
    std::vector<int> ikonyPrzelacznikow;    // icon number of switch n at [n - 1]
    bool bladWidoczny = false;              // Image_error
    bool bladAnimowany = false;
    bool panelOdczytWidoczny = false;  // Panel_Odczyt
    QString odczytTekst;               // L_odczyt
    bool odczytZapis = false;          // the gauge is yellow (writing), else black
    int odczytPostep = 0;              // Gauge_Odczyt
    QString alarm;                     // L_Alarm
    bool alarmWidoczny = false;
    QString wersja;  // L_Wersja
    QString data;    // L_Data
    bool gauge1Widoczny = true;
    std::vector<bool> przelaczniki;  // switch n at [n - 1]
    // False while the controller does not answer: the switches hold the last state read
    // and are drawn greyed and disabled, as the tile greys its values then.
    bool przelacznikiAktualne = true;
    // The identifier grid: its rows, whether its table is open, and the selected row
    // (-1 none; the window sets it before a refresh when the user moved it).
    QList<WpisIdentyfikatora> identyfikatory;
    bool identyfikatoryOtwarte = false;
    int wybranyIdentyfikator = -1;
    // The chart copy: the tile's three series and axes.
    std::array<SeriaTrendu, 3> serie;
    ZakresOsi osLewa, osPrawa;

protected:
    // After the settings are read on the first refresh.
    virtual void poPierwszymOdczycie() { }
    // The alarm text of the tile's NumerAlarmu.
    virtual QString tekstAlarmu() const;
    // The view's values of a correct poll (between the log transfer and the version).
    virtual void wartosciWidoku() { }
    // The view's values emptied after a transmission error.
    virtual void wyczyscWartosci() { }
    // The identifier grid for identifiers 1..liczbaIdentyfikatorow from the tile's record
    // copy; views call it while the controller runs.
    void wypelnijIdentyfikatory();
    void zamknijIdentyfikatory();

    QString typBledow() const { return opcje_.typBledow.isEmpty() ? k_.typSterownika() : opcje_.typBledow; }

    KafelekModel& k_;
    UslugiWidoku u_;
    Opcje opcje_;
};

}  // namespace vyx
