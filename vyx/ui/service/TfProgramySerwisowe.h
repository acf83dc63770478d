#pragma once

#include <QDialog>

class QPushButton;

namespace vyx {

// TfProgramySerwisowe ("Инструменты настройки"): a button for each service tool, which
// starts it when it is installed and otherwise names the file it looked for, and the
// close button.
class TfProgramySerwisowe : public QDialog {
    Q_OBJECT
public:
    explicit TfProgramySerwisowe(const QString& folderProgramu, QWidget* parent = nullptr);

    QPushButton* przycisk(const QString& nazwa) const;
    QPushButton* zamknij() const { return zamknij_; }

private:
    QPushButton* zamknij_;
};

// PokazProgramySerwisowe: the window, modally.
void PokazProgramySerwisowe(const QString& folderProgramu, QWidget* parent = nullptr);

}  // namespace vyx
