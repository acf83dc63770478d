#pragma once

#include <array>

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace vyx {

// EdytujOperatoraKev: one terminal operator (number read-only, name up to 16, code of 16
// upper-case and read-only, PIN of 4 digits). True on OK, the texts then copied back.
bool EdytujOperatoraKev(int numer, QString& nazwa, QString& kod, QString& pin, QWidget* parent = nullptr);

// EdytujIdKev: one entry of an identifier list (a number below 0: a new one); the code is
// digits of exactly `dlugoscKodu`. True on OK, name and code then copied back.
bool EdytujIdKev(int& numer, int dlugoscKodu, QString& nazwa, QString& kod, QWidget* parent = nullptr);

// WybierzDoWyslania: what to send (bit 0 basic settings, bit 1 operators, bits 2..9 lists
// ID1..ID8, boxes named after the ID names). True on "Записать", the word then rebuilt.
bool WybierzDoWyslania(const QString& tytul, const std::array<QString, 8>& nazwyId, quint16& slowo,
                       QWidget* parent = nullptr);

class TFormOperatorEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFormOperatorEdit(QWidget* parent = nullptr);
    QLineEdit* EditNr;
    QLineEdit* EditNazwa;
    QLineEdit* EditKod;
    QLineEdit* EditPin;
    void accept() override;
};

class TFormKev120IdEdit : public QDialog {
    Q_OBJECT
public:
    TFormKev120IdEdit(int dlugoscKodu, QWidget* parent = nullptr);
    QLineEdit* EditNr;
    QLineEdit* EditNazwa;
    QLineEdit* EditKod;
    void accept() override;

private:
    int dlugosc_;
};

class TFormKev120Wysylanie : public QDialog {
    Q_OBJECT
public:
    TFormKev120Wysylanie(const std::array<QString, 8>& nazwyId, QWidget* parent = nullptr);
    std::array<QCheckBox*, 10> pola{};  // bit i
    void ustaw(quint16 slowo);
    quint16 slowo() const;
};

}  // namespace vyx
