#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QLabel>

#include "vyx/config/controllers/pages/RelayIcons.h"

class QCustomPlot;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;
class QToolButton;

namespace vyx {

class RamkaWidoku;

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

// The window every detail view shares: borderless, modal, centred; the controller name
// and close button, the alarm line with the animated error glyph, the log transfer panel,
// version and clock, relay switches, the identifier grid and the chart copy, the
// one-second timer and the keys. It shows what its view logic (RamkaWidoku) holds; a
// view's window adds its own labels and places the frame's.
class OknoSzczegolow : public QDialog {
    Q_OBJECT
public:
    // The relay icon templates of the main window (icon number -> glyphs).
    using IkonyPrzekaznikow = std::function<ObrazyIkony(int)>;

    OknoSzczegolow(RamkaWidoku& logika, IkonyPrzekaznikow ikony, QWidget* parent = nullptr);

    // OdswiezWidok: the logic's refresh, then the widgets show it.
    void OdswiezWidok();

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

    bool animacjaBledu() const;

protected:
    // Builds the frame's widgets on the window; the view places them afterwards.
    void zbudujRamke(int szerokosc, int wysokosc);
    // Switches in rows of eight inside the group box (display only).
    void zbudujPrzelaczniki(const QString& tytul, const QStringList& naglowkiWierszy);
    void zbudujSiatke(const QStringList& tytuly);
    void zbudujWykres(const QRect& obszar);
    // The view's own labels after a refresh.
    virtual void pokazWidok() { }

    QLabel* etykieta(QWidget* rodzic, const QString& nazwa, const QRect& r, int rozmiar = 9, bool pogrubiona = false,
                     const QColor& kolor = QColor(0, 0, 0), Qt::Alignment wyrownanie = Qt::AlignLeft);

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void klawisz(int key);
    void pokazRamke();

    RamkaWidoku& logika_;
    IkonyPrzekaznikow ikony_;
    QTimer* animacja_ = nullptr;
    int klatka_ = 0;
    bool ikonyGotowe_ = false;
};

// The show routine of every view: the first refresh, the timer, modal run; the window is
// freed by its owner when this returns, also after an exception.
void PokazModalnie(OknoSzczegolow& okno);

}  // namespace vyx
