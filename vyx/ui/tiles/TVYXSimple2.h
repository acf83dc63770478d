#pragma once

#include <array>

#include <QFrame>

#include "vyx/acquisition/TileModel.h"

class QCustomPlot;
class QLabel;
class QTimer;
class QToolButton;

namespace vyx {

// The controller tile of the main window (248 x 207): name, state or program and product,
// value table, alarm panel with the animated error glyph, trend chart, and the chart,
// details and view buttons. Everything it shows comes from its model; the main window
// sets the properties on the model (or through the forwarding setters here) and calls
// OdswiezKafelek with it after each measurement.
class TVYXSimple2 : public QFrame {
    Q_OBJECT
public:
    explicit TVYXSimple2(KafelekUslugi uslugi = {}, QWidget* owner = nullptr);

    TileModel& model() { return model_; }
    const TileModel& model() const { return model_; }
    int tag() const { return model_.Tag; }
    void setTag(int idLogger) { model_.Tag = idLogger; }

    // Shows the model's current state in the widgets.
    void pokaz();

    // The children, for the main window and the tests.
    QWidget* PanelWartosci = nullptr;
    QWidget* PanelAlarmu = nullptr;
    QWidget* PanelWykresu = nullptr;
    QCustomPlot* WykresTrendu = nullptr;
    QLabel* EtykietaNazwa = nullptr;
    QLabel* EtykietaStanu = nullptr;
    QLabel* EtykietaAlarmu = nullptr;
    QLabel* ObrazekBledu = nullptr;
    // The controller's log read could not store what it read: a red line between the chart
    // and the detail buttons, the whole text in its tip.
    QLabel* EtykietaZapisu = nullptr;
    QToolButton* PrzyciskWykres = nullptr;
    QToolButton* PrzyciskSzczegoly = nullptr;
    QToolButton* IkonaWartosci = nullptr;
    QToolButton* IkonaWykresu = nullptr;

signals:
    // The chart of the controller's newest process / its detail view were asked for.
    void pokazWykres(int idLogger);
    void pokazSzczegoly(int idLogger);

private:
    QLabel* etykieta(QWidget* rodzic, int x, int y, int w, int h, int rozmiar, bool pogrubiona, const QColor& kolor,
                     Qt::Alignment wyrownanie);
    static void ustaw(QLabel* l, const EtykietaKafelka& e);
    void pokazWykresTrendu();

    TileModel model_;
    QLabel *etykietaProgram_ = nullptr, *etykietaProdukt_ = nullptr, *wartoscProgram_ = nullptr,
           *wartoscProdukt_ = nullptr, *naglowekZadane_ = nullptr, *naglowekBiezace_ = nullptr, *numerKroku_ = nullptr,
           *nazwaKroku_ = nullptr;
    std::array<QLabel*, 6> wiersze_{};
    std::array<QLabel*, 4> zadane_{}, biezace_{};
    QTimer* animacja_ = nullptr;
    int klatka_ = 0;
    bool wierszeDoLewej_ = false;
};

}  // namespace vyx
