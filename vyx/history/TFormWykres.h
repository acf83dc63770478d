#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QDialog>
#include <QList>

#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/history/ChartIdentifiers.h"
#include "vyx/history/ChartLayout.h"
#include "vyx/history/ChartMarks.h"
#include "vyx/history/ChartSampleTable.h"
#include "vyx/history/ChartSeriesPoints.h"
#include "vyx/history/ChartSettings.h"
#include "vyx/core/history/SampleRowValues.h"

class QCheckBox;
class QCPGraph;
class QLabel;
class QSplitter;
class QTableView;
class QToolButton;
class QWidget;

class Tdm1;

namespace vyx {

class ChartSamplesModel;
class DatabaseWorker;
class ProcessList;
class ChartWidget;

// The process chart window "Диаграмма": the current process of the process list as a time
// chart (channels, set points, F0/P0, phase and cycle marks, alarm icons) over its samples
// table, with the measuring cursor that ties the two, the channel rows that are legend and
// switch at once, and the chart settings of "vyx3.ini". It lives as long as the program
// and is shown modally.
class TFormWykres : public QDialog {
    Q_OBJECT
public:
    TFormWykres(ProcessList& lista, QWidget* parent = nullptr);
    ~TFormWykres() override;

    // The list's chart command: takes the list's print mask, reads the samples of the
    // current process and shows the window modally. Database errors reach the caller.
    int Pokaz(quint8 maskaDrukowanychId = 0xFF);
    // Reads the samples of the list's current process (the window builds from them) and
    // sets the first-paint flag.
    void przeladujProbki();

    // The opening sequence (run when the window shows).
    void FormShow();
    // Rebuilds tables, marks, series, rows and axes from the current process.
    void BudujWykres();
    // The part of the build after the read: alarm icons, series, zoom undone, series switched
    // from the rows. The series take the points made on the worker whole, or without them get
    // theirs written here from the chart table.
    void pokazZTabel(const PunktySerii* gotowe = nullptr);
    // Switches the series from the rows; replots unless told not to.
    void UstawWidocznoscSerii(bool odswiez = true);
    void UstawNazwyKanalow();
    void ZastosujUstawieniaWykresu();
    void UstawGruboscLinii();
    // The measuring cursor at a point of the chart widget.
    void DBChart1MouseMove(const QPoint& punkt);

    // The ini file of the chart (default: "vyx3.ini" in the program folder).
    QString plikIni;
    // The marks' look-up of recorded step names. Unset: the main module's dictionary.
    std::function<int(int idLogger, int krok, int idProces, int idData)> jestNazwaKroku;

    // What tests and the printouts read.
    quint8 MaskaId() const { return maskaId_; }
    bool gotowy() const { return gotowy_; }
    bool przerwano() const { return przerwano_; }
    bool pierwszeMalowanie() const { return pierwszeMalowanie_; }
    std::optional<int> liniaKursora() const { return kursorX_; }
    std::optional<double> czasKursora() const { return czasKursora_; }
    const ChartSampleTable& RxMemoryDataProbkiAll() const { return wszystkie_; }
    const ChartSampleTable& RxMemoryDataProbkiWyk() const { return wykres_; }
    const ZnacznikiWykresu& znaczniki() const { return znaczniki_; }
    const UkladWykresu& uklad() const { return uklad_; }
    const UstawieniaWykresu& ustawienia() const { return ust_; }
    const StanOknaWykresu& stan() const { return stan_; }
    ChartWidget* DBChart1() const { return wykres1_; }
    QCPGraph* seria(int i) const { return serie_[size_t(i)]; }
    QWidget* wiersz(int i) const { return wiersze_[size_t(i)]; }
    QCheckBox* zaznaczenie(int i) const { return zaznaczenia_[size_t(i)]; }
    QTableView* RxDBGridProbki() const { return tabela_; }
    ChartSamplesModel* modelProbek() const { return model_; }
    QToolButton* przycisk(const char* nazwa) const;
    QList<QLabel*> ikonyAlarmow() const { return ikony_; }
    const PanelIdentyfikatorow& panelIdentyfikatorow() const { return panel_; }
    int biezacyIdentyfikator() const { return biezacyId_; }
    QLabel* podpisIdentyfikatora(int i) const { return idPodpisy_[size_t(i)]; }
    QLabel* wartoscIdentyfikatora(int i) const { return idWartosci_[size_t(i)]; }
    DatabaseWorker* watek() const { return watek_.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // On the window's worker: the controller's row, the samples and the marks read there, the
    // layout and the series' points made there; false when the wait was cancelled.
    bool czytajNaWatku(int idLogger, UkladWykresu& uklad, PunktySerii& punkty);
    // The process and the step-name hook of the marks (their look-ups come with the module).
    ZrodlaZnacznikow procesZnacznikow() const;
    // Axes, rows and series of a layout.
    void ustawUklad(const UkladWykresu& uklad);
    void zbudujNaglowek(QWidget* naglowek);
    void wypelnijNaglowek();
    void PokazIdentyfikatory();
    void pokazWierszIdentyfikatorow(int i);
    void UstawKolumnyProbekWykresu();
    void RysujZnaczniki(QPainter& p);
    void przelaczPunkty();
    void ustawPunkty();
    void przelacz3D();
    void Image7Click();
    void BitBtn1Click();
    void Image9Click();
    void RxSpeedButton1Click();
    void FormClose();
    void DataSource2DataChange();
    std::array<bool, kLiczbaWierszyKanalow> flagiWierszy() const;
    std::array<bool, kLiczbaWierszyKanalow> zaznaczeniaWierszy() const;
    void ustawPrzelacznik(const char* nazwa, bool stan);
    bool przelacznik(const char* nazwa) const;

    ProcessList& lista_;
    // The window's reads of the database.
    std::unique_ptr<DatabaseWorker> watek_;
    // The process whose samples the chart shows and their number; the chart reads them
    // straight into its tables.
    std::optional<ProcesProbek> procesProbek_;
    int liczbaProbek_ = 0;
    ChartSampleTable wszystkie_;
    ChartSampleTable wykres_;
    ZnacznikiWykresu znaczniki_;
    UkladWykresu uklad_;
    UstawieniaWykresu ust_;
    StanOknaWykresu stan_;
    TSterownikUstawienia sterownik_;
    PanelIdentyfikatorow panel_;
    QString typ_;
    quint8 maskaId_ = 0xFF;
    quint8 maskaListy_ = 0xFF;  // the list's print mask, for the table printout
    bool gotowy_ = false;
    bool pierwszeMalowanie_ = false;
    bool zamiana_ = false;
    bool przerwano_ = false;
    bool paster_ = false;
    int biezacyId_ = -1;
    std::optional<int> kursorX_;
    std::optional<double> czasKursora_;

    ChartWidget* wykres1_ = nullptr;
    std::array<QCPGraph*, kLiczbaSerii> serie_{};
    std::array<QWidget*, kLiczbaWierszyKanalow> wiersze_{};
    std::array<QLabel*, kLiczbaWierszyKanalow> podpisy_{};
    std::array<QCheckBox*, kLiczbaWierszyKanalow> zaznaczenia_{};
    QWidget* pasekAlarmow_ = nullptr;
    QList<QLabel*> ikony_;
    QTableView* tabela_ = nullptr;
    ChartSamplesModel* model_ = nullptr;
    QSplitter* podzial_ = nullptr;
    QWidget* panelProbek_ = nullptr;
    QList<QToolButton*> przyciski_;
    QLabel* pola_[10] = {};
    QWidget* operator_[2] = {};
    std::array<QLabel*, 12> idPodpisy_{};
    std::array<QLabel*, 12> idWartosci_{};
};

}  // namespace vyx
