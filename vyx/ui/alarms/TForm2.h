#pragma once

#include <QDialog>

#include "vyx/core/events/ProcessAlarmSettings.h"

class QCheckBox;
class QLineEdit;
class QTimeEdit;
class QWidget;

namespace vyx {

// TForm2: the process deviation alarm: on or off, how far the chamber temperature and
// the humidity may stray from their set values and for how long.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void wypelnij(const UstawieniaAlarmuProcesu& u);
    // Each delay the time of its picker; a deviation that is no whole number gives 10.
    UstawieniaAlarmuProcesu odczytaj() const;

    QCheckBox* aktywny() const { return cb_aktywny_; }
    QWidget* panel() const { return panel_; }
    QLineEdit* roznicaTemp() const { return ed_temp_; }
    QLineEdit* roznicaWilg() const { return ed_wilg_; }
    QTimeEdit* czasTemp() const { return te_temp_; }
    QTimeEdit* czasWilg() const { return te_wilg_; }

private:
    QCheckBox* cb_aktywny_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* ed_temp_ = nullptr;
    QLineEdit* ed_wilg_ = nullptr;
    QTimeEdit* te_temp_ = nullptr;
    QTimeEdit* te_wilg_ = nullptr;
};

// EdytujAlarmProcesu: true on OK, and the values are then replaced.
bool EdytujAlarmProcesu(UstawieniaAlarmuProcesu& u, QWidget* parent = nullptr);

// The deviation a text box gives: its whole number, 10 when it is none.
int OdchylenieZTekstu(const QString& tekst);

}  // namespace vyx
