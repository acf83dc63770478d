#pragma once

#include <QDialog>
#include <QString>

#include "setup/link/bus/SetupLinkSettings.h"

class QLabel;
class QPushButton;

namespace setuplink {

// The setup tool's own message box: one label and "OK", empty caption,
// stay-on-top, centred on the screen, fixed size.
class TMymessageDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMymessageDlg(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }
    QPushButton* okButton() const { return ok_; }

private:
    QLabel* label_;
    QPushButton* ok_;
};

// The setup tool's own yes/no box: result 7 when it opens, 6 after "Tak"
// ("Yes"), 7 after "Nie" ("No") or closing.
class TFMyMessageDLG : public QDialog {
    Q_OBJECT
public:
    TFMyMessageDLG(const QString& text, BuildKind build, QWidget* parent = nullptr);
    int answer() const { return answer_; }
    QLabel* label() const { return label_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

private:
    QLabel* label_;
    QPushButton* yes_;
    QPushButton* no_;
    int answer_ = 7;
};

// Shows `text` in TMymessageDlg, modal.
void PokazKomunikat(const QString& text);
// Shows `text` in TFMyMessageDLG, modal; 6 for yes, 7 for no or closing.
int PytanieWlasne(const QString& text, BuildKind build);

// Centres a window on its screen.
void centreOnScreen(QWidget* window);

}  // namespace setuplink
