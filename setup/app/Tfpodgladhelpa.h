#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QTextEdit;

namespace setup {

// Resizable tool window with a read-only rich-text view (Tfpodgladhelpa).
class Tfpodgladhelpa : public QDialog {
    Q_OBJECT
public:
    explicit Tfpodgladhelpa(QWidget* parent = nullptr);
    QTextEdit* view() const { return view_; }
    // Loads a help file: RTF as its text, HTML as rich text, anything else plain.
    bool loadFile(const QString& path);

private:
    QTextEdit* view_;
};

// "F" followed by the number as at least two digits.
QString helpCaption(int number);

// Shows the help file modally captioned helpCaption(number); nothing happens
// when the file does not exist. `beforeExec` lets a caller (a test) see the
// window before it runs.
void PokazPomocFunkcji(int number, const QString& fileName,
                       const std::function<void(Tfpodgladhelpa&)>& beforeExec = {});

}  // namespace setup
