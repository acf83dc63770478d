#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "vyx/core/history/ProcessListColumns.h"
#include "vyx/history/ProcessEndVerification.h"

class QTableView;
class QTableWidget;
class QTabWidget;
class QLineEdit;
class QToolButton;
class QAction;
class QLabel;
class QSplitter;

namespace ini {
class IniFile;
}

namespace vyx {

class ProcessList;
class ProcessListModel;
class TFormEditId;
class TFormProbki;

// The process list window "Перечень процессов": the grid of IBQueryMain, the sort by
// column title, the identifier panel of the current process, refresh, chart and close.
// It lives as long as the program (created once, shown modally when asked for).
class TFormProcesyLista : public QDialog {
    Q_OBJECT
public:
    TFormProcesyLista(ProcessList& lista, QWidget* parent = nullptr);
    ~TFormProcesyLista() override;

    // Shows the list (the main menu's process item): when the list is stale, the filter
    // runs first and nothing is shown when it was cancelled (result below 0).
    void Pokaz();

    // The filter (TFormFiltrProcesow.Wykonaj): 0 when confirmed, -1 when cancelled. Unset:
    // the filter's default query, confirmed, and the filter button disabled.
    std::function<int()> filtr;
    // The chart of the current process (shown modally). Unset: nothing, and the chart
    // button disabled.
    std::function<void()> wykres;
    // The samples window of the current process (shown modally). Unset: nothing, and the
    // samples button disabled.
    std::function<void()> probki;
    // The logged-in user's rights level (the popup items need 100). Unset: 0.
    std::function<int()> poziomUprawnien;
    // The table printout of the current process (sb_drukuj, with the print mask). Unset:
    // nothing, and the print button disabled.
    std::function<void(int maska)> drukujProces;

    // The login of the logged-in user (the approval line names it). Unset: nobody.
    std::function<QString()> zalogowany;
    // The forced F-value of a process (Button1); false (with *blad) when it failed. Unset:
    // the button stays hidden.
    std::function<bool(int idProces, QString* blad)> przeliczF0Wymuszone;
    // The finder and the import of the register images for the end-of-process verification.
    // Unset: the menu item disabled.
    ProcessEndVerification::Uslugi uslugiWeryfikacji;
    // The samples window whose columns and samples the detailed report uses. Unset: the
    // report button disabled.
    TFormProbki* oknoProbek = nullptr;

    // --- The commands (each on the current row, or on the whole list) -------------------
    // Remarks and approval (sb_uwaga, Uwagi1, Ctrl+U).
    void sb_uwagaClick();
    // The identifier editor (editIdentyfication).
    void editIdentyfikationClick();
    // Delete (Bit_Usun, shown by F10 at the rights level 100), on the list's worker.
    void Bit_UsunClick();
    // Completeness of the current process and of every row of the list, one job on the list's
    // worker with the progress window.
    void WeryfikujKompletnoscProcesu();
    void WeryfikujKompletnoscListy();
    // The end-of-process verification from the data folder's zips and images.
    void WeryfikujKoniecProcesu();
    // The forced F0/P0 of the current process (Button1).
    void Button1Click();
    // Text export of the grid (RxSpeedButton2) to the file; false when it was not written.
    bool EksportujSiatke(const QString& fileName);
    // The detailed report (RxSpeedButton3) to the file; false when it was not written.
    bool RaportSzczegolowy(const QString& fileName);
    TFormEditId* edytorId() const { return edytorId_.get(); }
    QLabel* panelgen() const { return panelgen_; }
    QToolButton* przyciskUsun() const { return usunB_; }
    QAction* akcja(const QString& objectName) const;

    // The print mask of the identifiers: bit i-1 set when print toggle i is not pressed.
    int MaskaDrukowanychId() const;
    QToolButton* przyciskDruku(int i) const { return PrzyciskiDruku[i - 1]; }
    QLineEdit* tytulIdentyfikatora(int i) const { return tytuly_[i - 1]; }
    // The "column.ini" of the print toggles (default: the program folder's).
    QString plikKolumn() const;
    void ZapiszPrzelacznikiDruku() const;
    // The bottom panel's height as shown, and its store in "column.ini" (at close; not in
    // an archive).
    int wysokoscPaneluDolnego() const;
    void ZapiszWysokoscPaneluDolnego() const;
    // The navigator's moves of the current row.
    enum class Ruch { Pierwszy, Poprzedni, Nastepny, Ostatni };
    void przejdz(Ruch r);
    // Prints the grid as shown (RxSpeedButton1) on the report preview.
    bool DrukujListe();

    // The column layout dialog; after OK the stored layout is applied again.
    void UstawWlasciwosciOkna();
    // Applies a column layout to the grid (the model's order becomes the shown order).
    void ustawKolumny(const QList<KolumnaListy>& kolumny);
    // The columns as the grid shows them now: shown order, titles, widths.
    QList<KolumnaListy> kolumnyWKolejnosci() const;
    QAction* ustawKolumnyAction() const { return ustawKolumnyA_; }

    // Grid title click on the column of a field (also what a header click does).
    void kliknijTytul(const QString& fieldName);
    QTableView* grid() const { return grid_; }
    QTableWidget* identyfikatory() const { return ids_; }
    QTabWidget* zakladki() const { return tabs_; }
    // The grid column showing a field, -1 when none.
    int kolumna(const QString& fieldName) const;

protected:
    void showEvent(QShowEvent* e) override;
    // The eight caption edits of the terminal tab: two blanks and the identifier's name.
    void pokazTytulyIdentyfikatorow();
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The stored height of the bottom panel: 195 when none is stored, 5 for one of 0 or less.
    static int wysokoscPaneluDolnego(const ini::IniFile& kolumny);
    void zaladujSzczegoly();
    // The panels of the current row's details as the list holds them.
    void pokazSzczegoly();
    void ustawZnacznikSortowania();
    void sb_wykresClick();
    // The current row's field; invalid when the list is closed or empty.
    QVariant pole(const QString& name) const;
    bool naWierszu() const;
    void odswiezNaProcesie();
    // The unfinished processes of `ids` closed at their last samples, the failures said.
    void uzupelnijKonce(const QVector<int>& ids, const QString& tekst);
    void ustawPrawa();
    void RxSpeedButton2Click();
    void RxSpeedButton3Click();

    ProcessList& lista_;
    ProcessListModel* model_ = nullptr;
    QAction* ustawKolumnyA_ = nullptr;
    QList<int> szerokosci_;
    QTableView* grid_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTableWidget* ids_ = nullptr;
    QToolButton* wykresB_ = nullptr;
    QToolButton* filtrB_ = nullptr;
    QToolButton* probkiB_ = nullptr;
    QLineEdit* czesci_[8][8] = {};
    QLineEdit* tytuly_[8] = {};
    QToolButton* PrzyciskiDruku[8] = {};
    QToolButton* drukujB_ = nullptr;
    QToolButton* uwagaB_ = nullptr;
    QToolButton* raportB_ = nullptr;
    QToolButton* usunB_ = nullptr;
    QToolButton* f0B_ = nullptr;
    QAction* editIdA_ = nullptr;
    QAction* weryfikacjaA_ = nullptr;
    QList<QAction*> akcje_;
    QLabel* panelgen_ = nullptr;
    std::unique_ptr<TFormEditId> edytorId_;
};

}  // namespace vyx
