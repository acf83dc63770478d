#pragma once

#include <QDialog>

class QTableWidget;
class Tdm1;

namespace vyx {

// "Идентификатор": picks an identifier value of one kind from the identifier dictionary.
class TFPmocIdentyfikator : public QDialog {
    Q_OBJECT
public:
    TFPmocIdentyfikator(Tdm1& dm, int idRodzaju, QWidget* parent = nullptr);

    QString wynik;  // the chosen IDENTYFIKATOR, empty when cancelled
    QTableWidget* siatka() const { return siatka_; }
    void wybierz();  // "Выберите": the current row's value, and close

private:
    QTableWidget* siatka_ = nullptr;
};

// WybierzIdentyfikator: the chosen value of the kind, empty when cancelled or closed.
QString WybierzIdentyfikator(Tdm1& dm, int idRodzaju, QWidget* parent = nullptr);

}  // namespace vyx
