#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

// The program's own OK box: the caption "Komunikat", the text as given, with a line too
// long for the smallest screen broken (ScreenFit.h), an "OK" button below; wide enough to
// show its whole caption.
class TMymessageDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMymessageDlg(const QString& text, QWidget* parent = nullptr);

    QLabel* label() const { return Label1; }
    QPushButton* button() const { return Button1; }

private:
    void arrange();

    QLabel* Label1;
    QPushButton* Button1;
};

}  // namespace ui
