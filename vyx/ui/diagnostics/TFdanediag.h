#pragma once

#include <functional>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vyx {

class DiagnosticExport;

// The diagnostics window: the company name and the two ways of handing the data over.
// Either button hides both and runs the whole export; a failure is shown and the window
// stays open (it can then only be closed). The upload without the mail server or the
// recipient of its notice is refused before anything is packed (the buttons stay).
class TFdanediag : public QDialog {
    Q_OBJECT
public:
    TFdanediag(DiagnosticExport& eksport, QWidget* parent = nullptr);

    // The instruction window of the to-a-folder export (default: PokazInstrukcjeDiagnostyki).
    std::function<void(const QString& folder)> pokazInstrukcje;

    // The whole export; true when it was done (the window then closes).
    bool UtworzDaneDiagnostyczne(bool wyslij);

    QLineEdit* EditFirma;
    QPushButton* ButtonWyslij;
    QPushButton* ButtonDoPliku;

private:
    void blad(const QString& tekst);

    DiagnosticExport& eksport_;
};

// Creates the window, shows it modally and frees it.
void PokazDaneDiagnostyczne(DiagnosticExport& eksport, QWidget* parent = nullptr);

}  // namespace vyx
