#pragma once

#include <functional>

#include <QDialog>

#include "vyx/ui/grids/DateRangeChoice.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace vyx {

// The date-range picker: a start and an end, each a date and a time of day. OK closes
// only on a range whose end is not before its start; otherwise "Ошибочный предел дат" is
// shown through the prompt interface and the dialog stays.
class TFWybor : public QDialog {
    Q_OBJECT
public:
    explicit TFWybor(QWidget* parent = nullptr);

    // Puts the range, cut to whole minutes, into the edits.
    void ustaw(const ZakresDat& zakres);
    // The range of the edits, cut to whole minutes.
    ZakresDat zakres() const;

    QGroupBox* GroupBox1 = nullptr;
    QDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    QTimeEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QPushButton* Button3 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // cancel

private:
    void Button1Click();
};

// WybierzZakresDat: runs the picker with the caption over the proposed start and an end
// of now (`teraz`, the clock; unset: the current time), both cut to whole minutes. On OK
// gives the chosen range in `start` and `koniec`, keeps it as the process's last range and
// returns true; on cancel returns false and gives back the proposed values.
bool WybierzZakresDat(QDateTime& start, QDateTime& koniec, const QString& podpis, QWidget* parent = nullptr,
                      const std::function<QDateTime()>& teraz = {});

}  // namespace vyx
