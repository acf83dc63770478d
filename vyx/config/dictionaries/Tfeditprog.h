#pragma once

#include <QDialog>
#include <QString>

#include "vyx/core/events/ProgramIdentifiers.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace vyx {

// Tfeditprog: one program definition of a program group (number, name, estimated time in
// the "000:00" field, deviation). "Записать" closes only with a complete time.
class Tfeditprog : public QDialog {
    Q_OBJECT
public:
    Tfeditprog(int numer, const QString& nazwa, int minuty, int odchylka, bool numerTylkoDoOdczytu,
               QWidget* parent = nullptr);
    QLineEdit* poleNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QLineEdit* poleCzasu() const { return czas_; }
    QLineEdit* poleOdchylki() const { return odchylka_; }
    // The time field in minutes (empty while a digit is missing).
    std::optional<int> minuty() const;
    void zapisz();

private:
    QLineEdit* numer_;
    QLineEdit* nazwa_;
    QLineEdit* czas_;
    QLineEdit* odchylka_;
};

// EdytujDaneProgramu: true when closed with "Записать"; the four values are taken back
// whatever the result (callers use them only on true).
bool EdytujDaneProgramu(int& numer, QString& nazwa, int& minuty, int& odchylka, bool numerTylkoDoOdczytu,
                        QWidget* parent = nullptr);

// TFormProgramEdit ("Параметры программа"): the number and the name of a product program.
class TFormProgramEdit : public QDialog {
    Q_OBJECT
public:
    TFormProgramEdit(bool numerEdytowalny, const TProgramUstawienia& program, QWidget* parent = nullptr);
    QDoubleSpinBox* poleNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* listaTypow() const { return typ_; }
    // The name and the number rounded to a whole number.
    TProgramUstawienia program() const;

private:
    QDoubleSpinBox* numer_;
    QLineEdit* nazwa_;
    QComboBox* typ_;
};

// EdytujParametryProgramu: true on OK, and then `program` holds the new number and name.
bool EdytujParametryProgramu(bool numerEdytowalny, TProgramUstawienia& program, QWidget* parent = nullptr);

}  // namespace vyx
