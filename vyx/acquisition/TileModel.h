#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QPointF>
#include <QString>

#include "vyx/acquisition/TileServices.h"
#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

// One label of a tile: its text and whether it shows.
struct EtykietaKafelka {
    QString tekst;
    bool widoczna = true;
};

// Colour of the controller name: white at rest, lime while measured, yellow while its log
// is read, red when the controller clock is more than an hour off.
enum class KolorNazwy { Bialy, Limonkowy, Zolty, Czerwony };

// Axis of a trend series.
enum class OsWykresu { Lewa, Prawa };

// One line of the trend chart: its points (x a day serial) and its axis.
struct SeriaTrendu {
    std::vector<QPointF> punkty;
    OsWykresu os = OsWykresu::Lewa;
};

struct ZakresOsi {
    double min = 0;
    double max = 0;
    bool operator==(const ZakresOsi&) const = default;
};

// The HLS family and the Qvex 700: the live views show their state and alarm texts the HLS way.
bool TypHls(const QString& typ);

// The state text of a tile: 0 " С Т О П " (" В Р У Ч Н У Ю " in manual mode), 1
// " А В Т О - С Т А Р Т ", 2 " П А У З А ", 10 " С Т А Р Т ", 11 " В Р У Ч Н У Ю ", any
// other " ? ".
QString TekstStanu(int stan, bool recznie);

// The unread part of a controller's log ring of 24,576 addresses in percent, to the
// nearest whole number.
int ZapelnienieBufora(int adresOstatni, int adresPoprzedni);

// The controller tile without its widgets: the fields a tile keeps (its copy of the live
// state and the scalar copies the detail views read), the property setters with their
// side effects on the labels and views, and the drawing by device type. The widget
// (TVYXSimple2) shows what this holds; a test reads it directly.
class TileModel {
public:
    explicit TileModel(KafelekUslugi uslugi = {});

    KafelekUslugi& uslugi() { return uslugi_; }

    // ---- Properties: setters with the tile's rules. ----
    void setOnline(bool v);
    void setOnline2(bool v);
    void setNazwaSterownika(const QString& v);
    void setDataCzasSterownika(double v);
    void setTransmitStatus(int v);
    void setAlarmJest(bool v);
    void setStanSterownika(int v);
    void setLiniaWyrobu(const QString& v);
    void setLiniaStanu(const QString& v);
    void setLiniaCzasu(const QString& v);
    void setTypSterownika(const QString& v);
    void setReadlogProcent(int v) { ReadlogProcent = v; }
    // The controller's log read could not store what it read (`blad`: what and why; empty
    // once a store went through): EtykietaZapisu shows it, its tip the whole text.
    void setBladZapisu(const QString& blad);

    bool online() const { return online_; }
    bool online2() const { return online2_; }
    const QString& nazwaSterownika() const { return nazwa_; }
    double dataCzasSterownika() const { return dataCzas_; }
    int transmitStatus() const { return transmitStatus_; }
    bool alarmJest() const { return alarmJest_; }
    int stanSterownika() const { return stan_; }
    const QString& liniaWyrobu() const { return liniaWyrobu_; }
    const QString& liniaStanu() const { return liniaStanu_; }
    const QString& liniaCzasu() const { return liniaCzasu_; }
    const QString& typSterownika() const { return typ_; }
    const QString& bladZapisu() const { return bladZapisu_; }

    // Shows panel n: 1 value table, 3 alarm, 4 trend chart.
    void UstawWidok(int n);
    // A click on one of the two view icons.
    enum class Ikona { Wartosci, Wykresu };
    void IkonaClick(Ikona ikona);
    // Redraws the values by the drawing rule of the device type. `ust`: the controller's
    // settings as the refresh read them (the first drawing takes the channel names and
    // the product options from them).
    void RysujKafelek(const TSterownikUstawienia& ust);

    // ---- Fields. ----
    int Tag = 0;  // ID_LOGGER
    int ReadlogProcent = 0;
    bool KasujBufor = false;  // a VQ-02's controller clears its buffer (its ERASEBUFFER is 1)
    int TypProduktu = 0;
    int Widok = 1;
    double OstatniOdczyt = 0;
    bool Zapis = false;
    int NumerAlarmu = 0;
    QString Operator;
    quint8 WybranyId = 0;
    std::array<int, 8> IdFlagi{};
    std::array<QString, 8> Identyfikator;
    int NumerProgramu = 0;
    float TempKomory = 0;
    float TempBatonu = 0;
    float TempKomoryZad = 0;
    float Wilgotnosc = 0;
    float WilgotnoscZad = 0;
    QString WersjaProgramu;
    QString FormatTemperatury = QStringLiteral("%3.1f");
    int Faza = 0, FazaMin = 0, FazaMinZad = 0;
    int NumerKroku = 0;
    quint32 Przekazniki = 0;
    int ZapelnienieBufora = 0;
    int AdresOstatniRej = 0, AdresPoprzedniRej = 0;
    double PoczatekOdchylkiTemp = 0, PoczatekOdchylkiWilg = 0;
    TDaneBiezace DaneBiezace;
    bool PierwszeOdswiezenie = true;
    double OstatniPunktWykresu = 0;
    bool WykresWidoczny = false;
    std::array<QString, 3> Jednostka;
    bool Konwerter026 = false;
    bool Recznie = false, ReczniePoprzednio = false;

    // ---- What the widgets show. ----
    KolorNazwy kolorNazwy = KolorNazwy::Bialy;
    EtykietaKafelka EtykietaNazwa, EtykietaProgram, EtykietaProdukt, WartoscProgram, WartoscProdukt, EtykietaStanu,
        EtykietaAlarmu, NaglowekZadane, NaglowekBiezace;
    std::array<EtykietaKafelka, 6> EtykietaWiersza;  // rows 1..6 at [0..5]
    std::array<EtykietaKafelka, 4> Zadana, Biezaca;  // values 1..4 at [0..3]
    EtykietaKafelka NumerKrokuEtykieta, NazwaKrokuEtykieta;
    // The log store failed: a red line beside the tile's buttons, and its tip.
    EtykietaKafelka EtykietaZapisu{QString(), false};
    QString podpowiedzZapisu;
    bool wierszeDoLewej = false;  // kev120-style rows: left-aligned at left 10
    bool bladAnimowany = false;   // the error glyph runs
    // The controller did not answer the last poll: the values shown are the last ones
    // read, drawn as not current.
    bool valuesNotCurrent = false;
    int obrazIkonyWartosci = 13, obrazIkonyWykresu = 12;  // pictures Image13/14 and Image12/11
    // Trend chart: blue, red, green.
    std::array<SeriaTrendu, 3> serie;
    ZakresOsi osLewa{20, 30}, osPrawa{0, 100};
    enum Seria { Niebieska = 0, Czerwona = 1, Zielona = 2 };

    // Called after every change the widgets should show.
    std::function<void()> poZmianie;

private:
    void zmieniono();
    void showStateLine();
    void rysujWspolnie();
    void rysujTerminal();
    void rysujTks026();
    void rysujPrek50();
    void dodajPunkt(Seria s, double x, double y, int poszerza);  // poszerza: 0 none, 1 rule of the left, 2 of the right
    void resetujWykres(bool obieOsie);
    static void poszerz(ZakresOsi& os, double x);
    QString temperatura(double v, double brak = -300) const;
    QString wilgotnosc(double v, const QString& maska = QStringLiteral("%3.0f %%")) const;

    KafelekUslugi uslugi_;
    bool online_ = false, online2_ = false;
    QString nazwa_;
    double dataCzas_ = 0;
    int transmitStatus_ = 0;
    bool alarmJest_ = false;
    int stan_ = -1;
    QString liniaWyrobu_, liniaStanu_, liniaCzasu_, typ_;
    QString bladZapisu_;
};

}  // namespace vyx
