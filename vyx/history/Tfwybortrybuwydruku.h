#pragma once

#include <QDialog>

#include "vyx/history/TablePrintout.h"

class QRadioButton;
class QSpinBox;

namespace vyx {

// The print-mode dialog "Print" before a table printout: all samples or one every N minutes.
class Tfwybortrybuwydruku : public QDialog {
    Q_OBJECT
public:
    explicit Tfwybortrybuwydruku(QWidget* parent = nullptr);

    void ustaw(const TrybWydruku& tryb);
    TrybWydruku tryb() const;

    QRadioButton* wszystkie() const { return wszystkie_; }
    QRadioButton* zakres() const { return zakres_; }
    QSpinBox* minuty() const { return minuty_; }

private:
    QRadioButton* wszystkie_ = nullptr;
    QRadioButton* zakres_ = nullptr;
    QSpinBox* minuty_ = nullptr;
};

// WybierzTrybWydruku: the dialog on the settings of "ustawienia.ini" [Parametry] in the
// program folder (`plikIni` in tests), shown modally; PrintMode and PrintFrequency are
// written back however it was closed.
TrybWydruku WybierzTrybWydruku(QWidget* parent, const QString& plikIni = QString());

// The settings as stored ("ustawienia.ini" [Parametry]; 0 and 30 by default).
TrybWydruku CzytajTrybWydruku(const QString& plikIni = QString());

}  // namespace vyx
