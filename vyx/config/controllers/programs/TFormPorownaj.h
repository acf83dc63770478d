#pragma once

#include <functional>

#include <QDialog>

#include "vyx/config/controllers/programs/ProgramComparison.h"

class QPushButton;
class QTableWidget;

namespace vyx {

// The program comparison list: one row per difference (number, item, value in the PC's
// program, value in the controller), read-only; "Закройте" and Esc close it. Differences
// are only shown.
class TFormPorownaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormPorownaj(QWidget* parent = nullptr);

    // Empties the list and sets the caption.
    void WyczyscPorownanie(const QString& tytul);
    // Appends a row per difference; true when at least one was added.
    bool PorownajProgramy(bool mycie, const TProgramQvex700& pc, const TProgramQvex700& sterownik);
    void DodajRoznice(const QString& id, const QString& nazwa, const QString& program, const QString& sterownik);
    // Shows the list modally (through `pokaz` when set: tests look at it there).
    void PokazPorownanie();

    const QList<RoznicaProgramu>& wiersze() const { return wiersze_; }
    QTableWidget* siatka() const { return siatka_; }
    QPushButton* przyciskZamknij() const { return zamknij_; }
    std::function<int(QDialog&)> pokaz;

private:
    QList<RoznicaProgramu> wiersze_;
    QTableWidget* siatka_;
    QPushButton* zamknij_;
};

}  // namespace vyx
