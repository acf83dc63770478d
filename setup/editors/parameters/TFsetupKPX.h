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
    // "Czytaj": over words that hold an edit only after the question.
    void readFromController();
    void sendToController();
    void openFile();
    void saveFile();
    void refill();
    // Whether the words hold a value kept neither in the controller nor on disk.
    bool holdsEdits() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The words in a project of their own, for the checks and the disk's copy.
    TProjekt wordsAsProject() const;
    // The words are in a setup file now (opened or saved).
    void wordsOnDisk();

    const EditorContext& context_;
    SetupParameters parameters_;
    setuplink::SetupBlock words_;
    ParameterHelp help_;
    QTableWidget* grid_ = nullptr;
    QLabel* version_ = nullptr;
    QPushButton* passwords_ = nullptr;
};

}  // namespace setup
