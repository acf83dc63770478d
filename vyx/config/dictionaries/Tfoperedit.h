#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace vyx {

// Tfoperedit: the number and the name of one operator.
class Tfoperedit : public QDialog {
    Q_OBJECT
public:
    Tfoperedit(int numer, const QString& nazwa, bool numerTylkoDoOdczytu, QWidget* parent = nullptr);
    QLineEdit* poleNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }

private:
    QLineEdit* numer_;
    QLineEdit* nazwa_;
};

// EdytujOperatora: edits an operator's number and name (the number grey and read-only
// when numerTylkoDoOdczytu). True when closed with "Записать"; the number and the name
// are copied back in every case.
bool EdytujOperatora(int& numer, QString& nazwa, bool numerTylkoDoOdczytu, QWidget* parent = nullptr);

}  // namespace vyx
