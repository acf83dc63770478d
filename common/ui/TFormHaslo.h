#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The password prompt: caption "Пароль", a label, an input that shows "*" for every
// character, OK and "аннулируй". What is typed is handed to the caller only.
class TFormHaslo : public QDialog {
    Q_OBJECT
public:
    explicit TFormHaslo(QWidget* parent = nullptr);

    // Sets the label, empties, focuses and selects the input and shows the window modally.
    // OK: `text` := the input, true. Cancel: `text` := empty, false.
    bool pokaz(const QString& etykieta, QString& text);
    // The prompt of the running program: one window, shown over the active one.
    static bool PodajHaslo(const QString& etykieta, QString& text);

    QLabel* etykieta() const { return Label1; }
    QLineEdit* pole() const { return Edit1; }
    QPushButton* przyciskOk() const { return BitBtn1; }
    QPushButton* przyciskAnuluj() const { return BitBtn2; }

private:
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

}  // namespace ui
