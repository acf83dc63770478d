#pragma once

#include <QDialog>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/parameters/TFEdycjaParametru.h"
#include "setup/editors/parameters/SetupParameters.h"
#include "setup/link/bus/ControllerSetupRead.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace setup {

// "Setup": the setup parameters on a working copy of the setup block. A double click
// or Enter on a row edits its parameter; "Otwórz" / "Zapisz" the setup file,
// "Czytaj" / "Wyślij" the controller, "Hasła" the password window (second and third
// builds).
class TFsetupKPX : public QDialog {
    Q_OBJECT
public:
    TFsetupKPX(const EditorContext& context, const setuplink::SetupBlock& words, const ParameterHelp& help,
               QWidget* parent = nullptr);

    const setuplink::SetupBlock& words() const { return words_; }
    const SetupParameters& parameters() const { return parameters_; }
    QTableWidget* grid() const { return grid_; }
    QLabel* versionLabel() const { return version_; }
    QPushButton* passwordsButton() const { return passwords_; }

    void editRow(int row);
    void readFromController();
    void sendToController();
    void openFile();
    void saveFile();
    void refill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const EditorContext& context_;
    SetupParameters parameters_;
    setuplink::SetupBlock words_;
    ParameterHelp help_;
    QTableWidget* grid_ = nullptr;
    QLabel* version_ = nullptr;
    QPushButton* passwords_ = nullptr;
};

}  // namespace setup
