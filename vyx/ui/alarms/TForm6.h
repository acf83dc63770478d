#pragma once

#include <QDialog>

#include "vyx/core/events/Tdm1Zdarzenia.h"

class QLineEdit;
class QSpinBox;

namespace vyx {

// TForm6: one notification level: its name, delay (0 to 1000 minutes, moved only by the
// arrows) and the address that receives the mail. The level number is shown, never taken
// back from the window.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void wypelnij(bool nowy, const TPoziom& p);
    void odczytaj(TPoziom& p) const;

    QLineEdit* numer() const { return ed_numer_; }
    QLineEdit* nazwa() const { return ed_nazwa_; }
    QSpinBox* opoznienie() const { return se_opoznienie_; }
    QLineEdit* adres() const { return ed_adres_; }

    // Save: refused, with a message naming the field, while the address is no mail address.
    void accept() override;

private:
    QLineEdit* ed_numer_ = nullptr;
    QLineEdit* ed_nazwa_ = nullptr;
    QSpinBox* se_opoznienie_ = nullptr;
    QLineEdit* ed_adres_ = nullptr;
};

// EdytujPoziom: true when the window closed with its save button; the level's name, delay
// and address are then the window's.
bool EdytujPoziom(bool nowy, TPoziom& p, QWidget* parent = nullptr);

}  // namespace vyx
