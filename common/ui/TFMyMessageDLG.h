#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

// The program's own Yes/No dialog with the caption "Brindelax". The result is
// 6 when "Tak" was pressed and 7 for "Nie" or any other way of closing it; with Cancel
// offered, 2 for "Anuluj" or any other way of closing it. It is wide enough to show its
// whole caption.
class TFMyMessageDLG : public QDialog {
    Q_OBJECT
public:
    explicit TFMyMessageDLG(const QString& text, QWidget* parent = nullptr);
    // The same dialog with another caption (the setup tool's has none).
    TFMyMessageDLG(const QString& text, const QString& caption, QWidget* parent = nullptr);

    // A third button, "Anuluj": the question's command is called off.
    void offerCancel();

    int wynik() const { return wynik_; }

    QLabel* label() const { return Label1; }
    QPushButton* yesButton() const { return Button1; }
    QPushButton* noButton() const { return button2; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    // Laid out again for the caption it shows (CaptionFallback may give it one at its show).
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    void arrange();

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* button2;
    QPushButton* cancel_ = nullptr;
    int wynik_;
};

}  // namespace ui
