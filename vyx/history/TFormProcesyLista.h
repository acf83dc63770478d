#pragma once

#include <functional>

#include <QDialog>

class QTableView;
class QTableWidget;
class QTabWidget;
class QLineEdit;
class QToolButton;
class QAbstractProxyModel;

namespace vyx {

class ProcesyLista;

// The process list window "Перечень процессов": the grid of IBQueryMain, the sort by
// column title, the identifier panel of the current process, refresh, chart and close.
// It lives as long as the program (created once, shown modally when asked for).
class TFormProcesyLista : public QDialog {
    Q_OBJECT
public:
    TFormProcesyLista(ProcesyLista& lista, QWidget* parent = nullptr);

    // Shows the list (the main menu's process item): when the list is stale, the filter
    // runs first and nothing is shown when it was cancelled (result below 0).
    void Pokaz();

    // The filter (TFormFiltrProcesow.Wykonaj): 0 when confirmed, -1 when cancelled. Unset:
    // the filter's default query, confirmed, and the filter button disabled.
    std::function<int()> filtr;
    // The chart of the current process (shown modally). Unset: nothing, and the chart
    // button disabled.
    std::function<void()> wykres;

    // Grid title click on the column of a field (also what a header click does).
    void kliknijTytul(const QString& fieldName);
    QTableView* grid() const { return grid_; }
    QTableWidget* identyfikatory() const { return ids_; }
    QTabWidget* zakladki() const { return tabs_; }
    // The grid column showing a field, -1 when none.
    int kolumna(const QString& fieldName) const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void zaladujSzczegoly();
    void ustawZnacznikSortowania();
    void sb_wykresClick();

    ProcesyLista& lista_;
    QAbstractProxyModel* proxy_ = nullptr;
    QTableView* grid_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* ids_ = nullptr;
    QToolButton* wykresB_ = nullptr;
    QToolButton* filtrB_ = nullptr;
    QLineEdit* czesci_[8][8] = {};
};

}  // namespace vyx
