#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vyx {

// The process as the remarks dialog shows it (the current row of the process list).
struct ProcesUwag {
    int idProces = 0;
    QDateTime start;
    QString sterownik;  // CAPTION_LOGGER
    QString program;    // PROGRAM_NR as text; empty hides the program label
    QString produkt;    // PRODUKT_NAME
};

// The remarks and approval dialog "Заметка": the process's data, the approval choice
// "Процесс принято" (Нет / Да) and the remarks memo. Created for one call.
class TFormUwagi : public QDialog {
    Q_OBJECT
public:
    TFormUwagi(const ProcesUwag& proces, QWidget* parent = nullptr);

    QRadioButton* nie() const { return nie_; }
    QRadioButton* tak() const { return tak_; }
    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* ok() const { return ok_; }
    QLabel* etykietaProgramu() const { return programL_; }

private:
    QRadioButton* nie_ = nullptr;
    QRadioButton* tak_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* programL_ = nullptr;
};

// EdytujUwagiProcesu: shows the dialog for the process with its remarks and approval (0
// or 1). When confirmed and the approval changed, the approval line naming `login` is
// appended to the remarks. Whether confirmed or not, `zatwierdzony` and `uwagi` take the
// dialog's choice and text, and `idProces` the process's id. With nobody logged in
// (`mozeZatwierdzac` false) the approval cannot be changed. True when confirmed.
bool EdytujUwagiProcesu(const ProcesUwag& proces, int& idProces, QByteArray& uwagi, int& zatwierdzony,
                        const QString& login, bool mozeZatwierdzac, QWidget* parent = nullptr);

}  // namespace vyx
