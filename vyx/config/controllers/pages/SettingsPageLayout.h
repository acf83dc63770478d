#pragma once

#include <array>

#include <QString>

namespace vyx {

// The pages of the controller settings window, in the order the window shows them.
enum class Strona {
    Tr,  // connection
    In,  // other settings
    DT,  // controller clock
    Rg,  // registration buffer and counter, service read
    R7,  // Qvex 700 registration verification
    Se,  // SETUP parameters
    AL,  // alarm notification levels
    AN,  // alarm names
    PN,  // program, step and washing-step names
    Op,  // operators
    P2,  // program names of TKS-type controllers
    Id,  // identifiers and identifier kinds
    IW,  // product identifier split
    Ch,  // channel names
    Co,  // process-list columns
    St,  // TKS 2100 step names
    Re,  // relay icons
};
inline constexpr int kLiczbaStron = 17;
inline constexpr int indeks(Strona s)
{
    return static_cast<int>(s);
}
// The page's key as written above ("Tr", "In", ...), for tests and traces.
QString kluczStrony(Strona s);

// The page controls whose visibility follows the device type.
enum class Kontrolka {
    KasujBufor,         // erase-buffer box "Tks100 Tks050" (connection page)
    PozostawStrony,     // keep-last-pages box, its caption and page-count edit (Rg)
    Odswiez,            // refresh box "Odswież odczyty" (Rg)
    OdczytSerwisowy,    // service-read button (Rg)
    Analiza,            // analysis button "Старт верификации" (Rg)
    WskaznikSerwisowy,  // the service-read gauge (Rg)
    ZerujLicznik,       // counter-reset button "Удалить счетчик" (Rg)
    OdczytTks,          // read button of the TKS program names page (P2)
    WskaznikTks,        // gauge of the TKS program names page (P2)
    EdycjaP2,           // program-edit button of the TKS program names page (P2)
    OdczytNazw,         // read button of the names page (PN)
    WskaznikNazw,       // gauge and Stop button of the names page's read (PN)
    EdycjaPN,           // program-edit button of the names page (PN)
    SiatkaKrokow,       // steps grid and its caption (PN)
    SiatkaProgramow,    // program names grid and its caption (PN)
    SiatkaMycia,        // washing-steps grid and its caption "МОЙКА" (PN)
    WyslijOperatorow,   // send-operators button (Op)
    DaneZPliku,         // data-from-file button (button column)
    Licznik,            // counter button "Установить счетчик" (button column)
};
inline constexpr int kLiczbaKontrolek = 19;
inline constexpr int indeks(Kontrolka k)
{
    return static_cast<int>(k);
}

// What the layout of a device type decides. UkryjStrony() and UstawStronyTypu() change it
// step by step, as the window applies them; the window then shows it.
struct UkladStron {
    std::array<bool, kLiczbaStron> strony{};
    std::array<bool, kLiczbaKontrolek> kontrolki{};
    bool licznikWlaczony = false;  // the counter button may be used (stored controller)
    int liczbaKanalow = 13;
    int numerUrzadzenia = 0;        // DEVICETYPEINT as shown; not above 0: hidden
    QString etykietaTypu;           // "Tип: " and the display name
    bool jednostkiKanalow = false;  // the channel names grid has the unit column
    int wierszeKrokow = 0;          // data rows of the steps grid; 0: as it is
    int wierszeMycia = 0;           // data rows of the washing-steps grid; 0: as it is
    // IW follows the older-controllers box (its clicks show or hide IW at once).
    bool iwZaPolemStarszych = false;
    // What the window runs after showing the layout (hooks of the pages' own parts).
    bool zaladujTechnologie = false;  // the controller's technology file
    bool zaladujPlikTks2100 = false;  // the TKS 2100 program file
    bool wejdzNaPN = false;           // the names load at once (rights level 99)
    bool wejdzNaP2 = false;           // the TKS program names query at once (rights level 99)

    bool widoczna(Strona s) const { return strony[static_cast<size_t>(indeks(s))]; }
    bool widoczna(Kontrolka k) const { return kontrolki[static_cast<size_t>(indeks(k))]; }
    void pokaz(Strona s, bool tak = true) { strony[static_cast<size_t>(indeks(s))] = tak; }
    void pokaz(Kontrolka k, bool tak = true) { kontrolki[static_cast<size_t>(indeks(k))] = tak; }
};

// What the layout takes from the window and the program.
struct WejscieUkladu {
    QString typ;                     // device-type code
    int poziomUprawnien = 100;       // the logged-in user's rights level
    bool starszeSterowniki = false;  // the older-controllers box is checked
    qint32 idLogger = 0;             // the controller number (0: not stored yet)
    int numerUrzadzenia = 0;         // the device number shown now
    QString kodUrzadzenia;           // DEVICECODE: "VQ" behind a converter
};

// The pages and controls of a newly opened window: the connection, channel names,
// process-list columns and TKS 2100 step names pages, every control visible but the
// button column's.
UkladStron UkladPoczatkowy();

// Hides the device pages: the counter button, the erase-buffer box and the pages Re, P2,
// Op, AL, DT, In, Rg, R7, Se, PN, AN, Id and IW; shows Tr (Ch, Co and St stay as they are).
void UkryjStrony(UkladStron& u);

// The layout of a device type, on top of what `u` holds (the window runs UkryjStrony()
// first when it re-lays the pages after a test).
void UstawStronyTypu(UkladStron& u, const WejscieUkladu& w);

// The HLS group of the settings window: qvex700, qvx1000, hls2000, hlsmas, hls-500,
// ziz-500, vrl-500 and kon-vq-q500.
bool isSettingsHlsGroup(QStringView typ);

}  // namespace vyx
