#pragma once

#include <functional>

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableView;
class Tdm1;

namespace vyx {

class Qvex700History;

// The event history window of a Qvex 700 ("Historia"): the events of the chosen range in
// a read-only grid, "Tylko procesy" and "Zamknij".
class TfHistoriaqvex700 : public QDialog {
    Q_OBJECT
public:
    explicit TfHistoriaqvex700(QWidget* parent = nullptr);

    Qvex700History& historia() { return *historia_; }

    QTableView* RxDBGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

private:
    Qvex700History* historia_ = nullptr;
};

// How PokazHistorieQvex700 asks for the range and shows the window; tests replace them.
struct OpcjeHistoriiQvex700 {
    std::function<QDateTime()> teraz;  // unset: the current time
    // The range picker (WybierzZakresDat by default).
    std::function<bool(QDateTime& start, QDateTime& koniec, const QString& podpis)> wybierzZakres;
    // Shows the filled window (modally by default).
    std::function<void(TfHistoriaqvex700& okno)> pokaz;
};

// PokazHistorieQvex700: proposes the last two days up to now ("Wybierz daty"); on OK reads
// the controller's events of the range on a worker, the window waiting with the progress
// window, and shows them; a cancelled picker or reading opens nothing (false). Database
// errors reach the caller.
bool PokazHistorieQvex700(Tdm1& dm, int idLoggera, QWidget* parent = nullptr, const OpcjeHistoriiQvex700& opcje = {});

}  // namespace vyx
