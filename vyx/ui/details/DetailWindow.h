#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QLabel>

#include "vyx/config/controllers/pages/RelayIcons.h"
#include "vyx/ui/details/DetailViewChoice.h"
#include "vyx/ui/details/DetailViewDescription.h"

class QCustomPlot;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace vyx {

// A relay switch of a view: display only, its off or on glyph.
class PrzelacznikPrzekaznika : public QLabel {
    Q_OBJECT
public:
    explicit PrzelacznikPrzekaznika(QWidget* parent = nullptr);
    // The glyphs of a template; empty glyphs leave the switch's own.
    void ustawObrazy(const ObrazyIkony& obrazy);
    void ustawStan(bool wlaczony);
    bool wlaczony() const { return wlaczony_; }
    int Tag = 0;  // the relay icon number

private:
    void pokaz();
    ObrazyIkony obrazy_;
    bool wlaczony_ = false;
};

// What a view takes from the main window.
struct OpcjeWidoku {
    bool tylkoPodglad = false;  // archive mode
    bool trybMas = false;       // Tfszczegolyhls500: the ziz-500 layout
    // The relay icon templates of the main window (icon number -> glyphs), for the views
    // whose switches take them.
    std::function<ObrazyIkony(int)> ikony = RysowanaIkonaPrzekaznika;
    // F11 of the HLS views: the operator actions of the controller (ID_LOGGER, Qvex 1000
    // table).
    std::function<void(int idLoggera, bool tabelaQvx1000)> pokazDzialaniaOperatora;
    // F11 of the Qvex 700 view: the controller's event history (ID_LOGGER).
    std::function<void(int idLoggera)> pokazHistorie;
    // The main window's moznaZamknacBaze: cleared while the history is open.
    bool* moznaZamknacBaze = nullptr;
};

// The one window of every detail view: borderless, modal, centred; the controller name
// and close button, the alarm line with the animated error glyph, the log transfer panel,
// version and clock, and what the family's description adds: device pictures, the
// program lines and the table of set ("Заданное") and current ("Текущее") values, the
// identifier grid, the relay switches, the service panel (F10), the chart copy, the
// family's own panel and pictures; the one-second timer and the keys. It shows what its
// view logic (DetailFrame) holds.
class DetailWindow : public QDialog {
    Q_OBJECT
public:
    // The relay icon templates of the main window (icon number -> glyphs).
    using IkonyPrzekaznikow = std::function<ObrazyIkony(int)>;

    // The view of `opis` over its logic.
    DetailWindow(std::unique_ptr<DetailFrame> logika, const DetailViewDescription& opis, OpcjeWidoku opcje = {},
                 QWidget* parent = nullptr);
    ~DetailWindow() override;

    // OdswiezWidok: the logic's refresh, then the widgets show it.
    void OdswiezWidok();

    const DetailFrame& logika() const { return *logika_; }
    // The family's own logic.
    template <class T>
    const T& logika() const
    {
        return dynamic_cast<const T&>(*logika_);
    }
    const DetailViewDescription& opis() const { return opis_; }

    // F11 (in the views that name it).
    std::function<void()> naF11;

    QLabel* L_Sterownik = nullptr;
    QToolButton* sb_Zamknij = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* L_Alarm = nullptr;
    QLabel* Image_error = nullptr;
    QWidget* Panel_Odczyt = nullptr;
    QProgressBar* Gauge_Odczyt = nullptr;
    QLabel* L_odczyt = nullptr;
    QLabel* L_Wersja = nullptr;
    QLabel* L_Data = nullptr;
    QLabel* L_tempTxt = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* L_wilotnoscTxt = nullptr;
    QLabel* L_Licznik = nullptr;
    QWidget* PanelSerwisowy = nullptr;  // Panel3 or PanelF10
    QGroupBox* GrupaPrzelacznikow = nullptr;
    std::vector<PrzelacznikPrzekaznika*> Przelaczniki;  // switch n at [n - 1]
    QTableWidget* RxDBGrid1 = nullptr;
    QWidget* Panel4 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QToolButton* Image10 = nullptr;
    QToolButton* Image8 = nullptr;

    // The device picture and the one that replaces it by the logic (Imageqvex, Image1).
    QLabel* Obraz = nullptr;
    QLabel* ObrazZamienny = nullptr;
    QLabel *Label3 = nullptr, *Label1 = nullptr, *L_Program = nullptr, *L_produkt = nullptr;
    QLabel *L_ZadaneTxt = nullptr, *L_OdczytaneTxt = nullptr, *L_CzasTxt = nullptr, *L_FazaTxt = nullptr,
           *Label9 = nullptr;
    QLabel *L_tempZad = nullptr, *L_temp = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    QLabel *L_wilgotnoscZad = nullptr, *L_wilgotnosc = nullptr;
    QLabel *L_CzasCykluZad = nullptr, *L_czascyklu = nullptr, *L_FazaZad = nullptr, *L_faza = nullptr,
           *Label_krok = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* lboper = nullptr;
    QProgressBar* Gauge1 = nullptr;
    std::array<QLabel*, 8> Kanaly{};  // Label8, Label10 .. Label16 of Panel3
    QTableWidget* StringGridF10 = nullptr;
    QPushButton* But_szczegoly = nullptr;
    std::vector<QLabel*> PanelWartosci;  // the values of the family's own panel
    std::vector<QLabel*> Obrazki;        // the family's pictures
    int zaladowaneObrazy = 0;            // bitmaps loaded into the pictures

    bool animacjaBledu() const;

    // A drawn front panel with the controller family's name.
    static QPixmap RysunekSterownika(const QString& nazwa, const QColor& kolor);

protected:
    // A label of the views' font (size in points) and colour.
    QLabel* etykieta(QWidget* rodzic, const QString& nazwa, const QRect& r, int rozmiar = 9, bool pogrubiona = false,
                     const QColor& kolor = QColor(0, 0, 0), Qt::Alignment wyrownanie = Qt::AlignLeft);
    // The logic's values after a refresh (a window of its own design shows them its way).
    virtual void pokazWidok();

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbudujRamke();
    void zbudujObrazy();
    void zbudujWartosci();
    void zbudujDol();
    void zbudujIdentyfikacje();
    void zbudujPrzekazniki();
    void zbudujSerwis();
    void zbudujWykres();
    void zbudujPanel();
    void zbudujObrazki();
    void zastosujPodpisy();
    void ulozWiersz(int i, QLabel* podpis, QLabel* zadana, QLabel* biezaca);
    void klawisz(int key);
    void pokazRamke();
    void F11();

    std::unique_ptr<DetailFrame> logika_;
    const DetailViewDescription& opis_;
    OpcjeWidoku opcje_;
    IkonyPrzekaznikow ikony_;
    QTimer* animacja_ = nullptr;
    int klatka_ = 0;
    bool ikonyGotowe_ = false;
    bool ukrytePoPierwszym_ = false;
};

// The show routine of every view: the first refresh, the timer, modal run; the window is
// freed by its owner when this returns, also after an exception.
void PokazModalnie(DetailWindow& okno);

// The view of a described class on a tile (null for a class no description builds).
std::unique_ptr<DetailWindow> UtworzWidok(TileModel& kafelek, const QString& klasa, const UslugiWidoku& uslugi,
                                          const OpcjeWidoku& opcje, QWidget* parent = nullptr);
// PokazSzczegoly: the show routine of the view of `widok` on a tile.
void PokazSzczegoly(TileModel& kafelek, const WidokSzczegolow& widok, const UslugiWidoku& uslugi, OpcjeWidoku opcje,
                    QWidget* parent = nullptr);

}  // namespace vyx
