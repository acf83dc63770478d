#pragma once

#include <QDialog>

#include "vyx/core/store/PrintoutTexts.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace vyx {

// TForm1 ("Заглавие"): the printout header, the table printout's footer, the chart
// printout's footer and the chart's second channel.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    // `jestPaster`: the pasteurisation option, which adds the fourth channel.
    explicit TForm1(bool jestPaster, QWidget* parent = nullptr);

    // Each given text into its box (a text not given keeps the design text); the position
    // of the second channel (past the last item: the last; negative: none).
    void wypelnij(const TNaglowekStopka& t);
    // The boxes' HTML and the chosen position (-1 when none).
    TNaglowekStopka odczytaj() const;

    QTextEdit* naglowek() const { return naglowek_; }
    QTextEdit* stopka() const { return stopka_; }
    QTextEdit* stopkaWykresu() const { return stopkaWykresu_; }
    QButtonGroup* kanal() const { return kanal_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* anuluj() const { return anuluj_; }

private:
    QTextEdit* naglowek_;
    QTextEdit* stopka_;
    QTextEdit* stopkaWykresu_;
    QButtonGroup* kanal_;
    QPushButton* ok_;
    QPushButton* anuluj_;
};

// EdytujNaglowekStopke: shows the window modally; the texts and the position are
// rewritten from it in every case; true when it closed with OK.
bool EdytujNaglowekStopke(TNaglowekStopka& t, bool jestPaster, QWidget* parent = nullptr);

}  // namespace vyx
