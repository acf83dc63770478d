#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/acquisition/TileModel.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/ui/details/DetailViewServices.h"

namespace vyx {

// UsunZera: the text without any "0".
QString UsunZera(const QString& tekst);

// The value through the format when it is above `granica` (no sensor below), else "***".
QString FormatujWartosc(const QString& format, double wartosc, double granica = -300);

// "<nazwa> Level= 0x%2.2X, PC Level= 0x%2.2X" of the controller's and the PC's log address.
QString LiniaPoziomu(const QString& nazwa, int adresOstatni, int adresPoprzedni);

// The switch of an HLS-family view in row r (1 = top) and column c of four rows of eight
// shows bit 8(4 - r) + c - 1 of the relay word: switch 1 bit 24, switch 25 bit 0.
int BitPrzelacznikaHls(int numer);

// One row of a service grid (F10): the channel's caption and its value.
struct WierszF10 {
    QString nazwa;
    QString wartosc;
    bool operator==(const WierszF10&) const = default;
};

// What every detail view shares, without its widgets: the refresh from the tile
// (OdswiezWidok), and what the frame's labels, switches, value table, identifier grid,
// service panel and chart copy then show. A family derives from it for the values it
// computes its own way; the detail window shows the result.
// The view never talks to the controller: it reads its tile only.
class DetailFrame {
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
        // Identifiers made of nothing but zeros are no identifiers; the last row is the
        // selected one (else the first).
        bool bezZer = false;
        bool wybierzOstatni = false;
        // In archive mode the error glyph and the alarm line are hidden.
        bool tylkoPodglad = false;
        // State 2 (paused) counts as running, and the alarm line then says so.
        bool pauzaPracuje = false;
        // Where the alarm text comes from: the alarm table of `typAlarmow` (empty: the
        // tile's type), the controller state description, or nowhere.
        enum class Alarmy { Tabela, OpisStanu, Brak };
        Alarmy alarmy = Alarmy::Tabela;
        QString typAlarmow;
    };

    // The chamber controllers' options: 32 switches in rows of eight, twelve identifiers,
    // the HLS 2000 alarm texts, paused counts as running.
    static Opcje OpcjeKomory(const QString& typBledow, bool tylkoPodglad);
    // A view without relay switches; the read gauge counts to 100.
    static Opcje OpcjeBezPrzekaznikow(Opcje::Alarmy alarmy, bool tylkoPodglad = false);

    DetailFrame(TileModel& kafelek, UslugiWidoku uslugi, Opcje opcje);
    virtual ~DetailFrame() = default;
    DetailFrame(const DetailFrame&) = delete;
    DetailFrame& operator=(const DetailFrame&) = delete;

    // OdswiezWidok: the frame's steps with the view's own values between them.
    void OdswiezWidok();

    const TileModel& kafelek() const { return k_; }
    const Opcje& opcje() const { return opcje_; }
    // True while the controller runs by the view's rule (the process values are shown).
    virtual bool pracuje() const;
    // A humidity as "%3.0f %%", "***" at 101 and above.
    static QString wilgotnoscTekst(double v);
    // The second device picture in place of the first (chosen on the first refresh).
    virtual bool obrazZamienny() const { return false; }
    // The values of the family's own panel, in the order of its rows.
    virtual QStringList wartosciPanelu() const { return {}; }
    // The family's pictures: the state tag (0 none yet) and the bitmap name of each.
    virtual std::vector<std::pair<int, QString>> obrazki() const { return {}; }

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

    // ---- The value table and the service panel. ----
    QString program;                     // L_Program
    QString produkt;                     // L_produkt
    QString operatorNazwa;               // lboper
    QString tempZadana;                  // L_tempZad
    QString tempBatonuZadana;            // Label2
    QString wilgotnoscZadana;            // L_wilgotnoscZad
    QString czasKroku;                   // L_czascyklu
    QString czasKrokuZadany;             // L_CzasCykluZad
    QString fazaZadana;                  // L_FazaZad
    QString faza;                        // L_faza
    QString nazwaKroku;                  // Label_krok
    bool nazwaKrokuWidoczna = true;      // Label9 and Label_krok after the first refresh
    QString temp;                        // L_temp
    QString tempBatonu;                  // Label5
    QString wilgotnosc;                  // L_wilgotnosc
    QString licznik;                     // L_Licznik: the level line
    int gauge1Postep = 0;                // Gauge1: the buffer fill
    bool odczytEtykietaWidoczna = true;  // L_odczyt
    bool odczytGaugeWidoczny = true;     // Gauge_Odczyt
    std::array<QString, 8> kanaly;       // Label8, Label10 .. Label16: channels 3 to 10
    std::vector<WierszF10> wierszeF10;   // StringGridF10

protected:
    // After the settings are read on the first refresh.
    virtual void poPierwszymOdczycie() { }
    // The alarm text of the tile's NumerAlarmu.
    virtual QString tekstAlarmu() const;
    // The view's values of a correct poll (between the log transfer and the version).
    virtual void wartosciWidoku() { }
    // The view's values emptied after a transmission error: the set block, the current
    // values, the channels, the operator and the identifiers.
    virtual void wyczyscWartosci();
    // The identifier grid for identifiers 1..liczbaIdentyfikatorow from the tile's record
    // copy; views call it while the controller runs.
    void wypelnijIdentyfikatory();
    void zamknijIdentyfikatory();

    // The chamber controllers' refresh: the level line; while the controller runs the
    // pause, the identifiers and the set block (true), else the set block and the
    // identifiers emptied (false).
    bool wypelnijKomore();
    // Empties the set block: program, product, set values, step time, phase, step name.
    void wyczyscProces();
    // Empties the current chamber, core and humidity values.
    void wyczyscBiezace();
    // The set block as most families show it: program number, product, set chamber and
    // core temperature, set humidity, step time and set time of the record, step number.
    void wypelnijProces();
    // "Пауза" in the alarm line while the controller is paused.
    void pokazPauze();
    // The operator name of the number in the record copy; letters give none.
    QString operatorZNumeru() const;
    // Channels 3 to 10 with their numbers ("3: ", or "3. " for the first three with a
    // dot), the value where a sensor gives one.
    void wypelnijKanaly(QChar znakPierwszych = QLatin1Char(':'));
    // A temperature in the tile's format, "***" at -300 and below.
    QString temperatura(double v) const { return FormatujWartosc(k_.FormatTemperatury, v); }

    QString typBledow() const { return opcje_.typBledow.isEmpty() ? k_.typSterownika() : opcje_.typBledow; }

    TileModel& k_;
    UslugiWidoku u_;
    Opcje opcje_;
};

}  // namespace vyx
