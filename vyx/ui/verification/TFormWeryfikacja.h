#pragma once

#include <memory>

#include <QDialog>
#include <QList>

#include "vyx/ui/verification/RegistrationImageImport.h"
#include "vyx/ui/verification/RegistrationVerification.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimeEdit;

namespace vyx {

// The data verification window "Верификаци": the user picks a controller (or "< все >") and
// a time range; the run imports the matching register images of the "data" folder in
// verifying mode (RegistrationVerification.h), each image on the window's database worker
// (RegistrationImageImport.h), and shows the report. Three pages with hidden tabs: the
// settings, the progress with its cancel button, the report.
class TFormWeryfikacja : public QDialog {
    Q_OBJECT
public:
    // `idOperatora`: the logged-in user, for the events the run writes.
    TFormWeryfikacja(Tdm1& dm, int idOperatora, QWidget* parent = nullptr);

    // PrzygotujWeryfikacje: the settings page, yesterday 00:00 to tomorrow 00:00, the
    // controllers after "< все >", the first one chosen.
    void PrzygotujWeryfikacje();
    void Bit_WykonajClick();
    void Bit_AnulujClick();

    // The run's services; a test replaces the import.
    RegistrationVerification::Uslugi& uslugi() { return uslugi_; }
    const QList<int>& idSterownikow() const { return ids_; }

    QStackedWidget* PageControl1 = nullptr;
    QWidget* Tab_Ustaw = nullptr;
    QWidget* Tab_Postep = nullptr;
    QWidget* Tab_Wynik = nullptr;
    QDateEdit* dt_d1 = nullptr;
    QTimeEdit* dt_t1 = nullptr;
    QDateEdit* dt_d2 = nullptr;
    QTimeEdit* dt_t2 = nullptr;
    QComboBox* co_sterownik = nullptr;
    QPushButton* Bit_Wykonaj = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* Bit_Anuluj = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SB_Zamknij = nullptr;

    // PokazWeryfikacjeRejestracji: the window prepared and shown modally.
    static void PokazWeryfikacjeRejestracji(Tdm1& dm, int idOperatora, QWidget* parent = nullptr);

private:
    void co_sterownikChange();

    Tdm1& dm_;
    int idOperatora_;
    QList<int> ids_;
    bool anuluj_ = false;
    std::unique_ptr<RegistrationImageImport> import_;
    RegistrationVerification::Uslugi uslugi_;
};

}  // namespace vyx
