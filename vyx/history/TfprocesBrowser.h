#pragma once

#include <functional>
#include <memory>

#include <QDate>
#include <QDialog>
#include <QList>

#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/core/history/ProcessCalendarReads.h"
#include "vyx/history/ChartSettings.h"

class QElapsedTimer;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class Tdm1;

namespace vyx {

class TfMiesiac;
class Tfmiesiacduzy;
class Tframeproces;

// The calendar process browser: a tree of years and months at left; at right the year
// view (twelve small month frames), the month view (one large frame) or a day page (one
// card per process of the day, with a tab per controller). A card's chart opens the
// process through the process list. What it shows is read on a worker of the window's: the
// years, the counts of a year or a month and the cards of a day while the window waits (a
// cancel leaves the view as it was), the cards' samples as they come.
class TfprocesBrowser : public QDialog {
    Q_OBJECT
public:
    // `otworzProces`: the process list's open-one-process sequence with the chart.
    TfprocesBrowser(Tdm1& dm, std::function<void(int idProces)> otworzProces, const UstawieniaWykresu& ustawienia,
                    QWidget* parent = nullptr);
    ~TfprocesBrowser() override;

    // What the 100 ms start timer runs.
    void start();
    // The selected node shown (also on every tree change).
    void PokazWybranyWezel();
    // A day of a month frame.
    void WybranoDzien(QObject* sender, int rok, int miesiac, int dzien);
    void OtworzProcesZRamki(QObject* sender, int idProcesu);

    // A day page: its date, header, tabs, box and cards.
    struct StronaDnia {
        QDate data;
        QWidget* strona = nullptr;
        QLabel* naglowek = nullptr;
        QTabBar* zakladki = nullptr;
        QScrollArea* pole = nullptr;
        QWidget* wnetrze = nullptr;
        QList<Tframeproces*> ramki;
        bool budowana = false;
    };

    // What tests read.
    QTreeWidget* TreeView1() const { return drzewo_; }
    QScrollArea* ScrollBoxRok() const { return rok_; }
    QScrollArea* ScrollBoxMiesiac() const { return miesiac_; }
    QWidget* panelPrawy() const { return prawy_; }
    TfMiesiac* miesiacRoku(int m) const { return male_[m - 1]; }
    Tfmiesiacduzy* miesiacDuzy() const { return duzy_; }
    const QList<StronaDnia*>& stronyDni() const { return strony_; }
    StronaDnia* biezacaStrona() const { return biezaca_; }
    // The day the newest process started (invalid: no process).
    QDate najnowszy() const { return najnowszy_; }
    // The calendar's statements run so far (what a test watches to see a fill reused).
    int odczyty() const { return odczyty_.zapytania(); }
    int rodzajWidoku() const { return rodzaj_; }
    DatabaseWorker& watek() const { return *watek_; }
    bool zajety() const { return wTrakcie_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZbudujDrzewo();
    void ulozMiesiaceRoku();
    void pokazNajnowszyMiesiac();
    void ZbudujStroneDnia(const QDate& data, const QList<KartaProcesu>& karty);
    void FiltrujRamkiDnia(StronaDnia* s, int indeks);
    void pokazStrone(StronaDnia* s);
    void czekaj(const QElapsedTimer& animacja);
    // Whether a read of the window's is there to show: false when its wait was cancelled; a
    // failure throws.
    static bool przeczytano(const DatabaseWorker::Outcome& o);

    std::function<void(int)> otworzProces_;
    UstawieniaWykresu ustawienia_;
    std::unique_ptr<DatabaseWorker> watek_;
    ProcessCalendarReads odczyty_;
    QDate najnowszy_;
    QTreeWidget* drzewo_;
    QWidget* prawy_;
    QProgressBar* animacja_;
    QScrollArea* rok_;
    QScrollArea* miesiac_;
    QWidget* rokWnetrze_;
    Tfmiesiacduzy* duzy_ = nullptr;
    TfMiesiac* male_[12]{};
    QList<StronaDnia*> strony_;
    StronaDnia* biezaca_ = nullptr;
    bool wystartowal_ = false;
    bool wTrakcie_ = false;
    bool naNajnowszym_ = false;  // the year view follows the newest process's month
    int rodzaj_ = 0;
    int numer_ = 0;
    int rokWezla_ = 0;
    int rokWidoku_ = 0;      // the year the year view holds
    int miesiacWidoku_ = 0;  // month + 100 * year of the month view
};

// PokazPrzegladarkeProcesow: the browser shown modally and freed.
void PokazPrzegladarkeProcesow(Tdm1& dm, std::function<void(int idProces)> otworzProces,
                               const UstawieniaWykresu& ustawienia, QWidget* parent = nullptr);

}  // namespace vyx
