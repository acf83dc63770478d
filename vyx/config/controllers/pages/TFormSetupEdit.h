#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace vyx {

// What the value editor does with one SETUP value, without the window: kind 0 a whole
// number in minimum..maximum, kind 1 the index of one of the function's texts, kind 2 a
// number with decimal places stored times the divisor; any other kind is not edited.
// Minimum and maximum are stored values; both 0 mean 0..255.
struct EdycjaWartosciSetup {
    int rodzaj = 0;
    int minimum = 0;
    int maksimum = 0;
    int miejsca = 0;   // decimal places (kind 2)
    int dzielnik = 1;  // 10, 100, 1,000 or 10,000 for 1 to 4 places, else 1

    EdycjaWartosciSetup(int rodzaj, int minimum, int maksimum, int miejsca);
    // "%d do %d" (kind 0), "%*.*f do %*.*f" with width 6 and the places (kind 2), else empty.
    QString tekstZakresu() const;
    // A stored value as kind 2 shows it, and a shown number as it is stored (rounded).
    double pokazana(int wartosc) const { return double(wartosc) / dzielnik; }
    int zapisana(double pokazana) const;
};

// The SETUP value editor: the page of the value's kind (whole number, list of texts,
// decimal number), "Запиши" stores, "аннулируй" or Esc leaves the value.
class TFormSetupEdit : public QDialog {
    Q_OBJECT
public:
    TFormSetupEdit(int numer, const QString& opis, const QStringList& opcje, const EdycjaWartosciSetup& e, int wartosc,
                   QWidget* parent = nullptr);

    // The value the window holds now (as "Запиши" would store it); for a kind that is
    // not edited, the value it was given.
    int wartosc() const;

    QStackedWidget* strony() const { return strony_; }
    QSpinBox* liczba() const { return liczba_; }
    QComboBox* lista() const { return lista_; }
    QDoubleSpinBox* dziesietna() const { return dziesietna_; }
    QLabel* zakres(int strona) const { return strona == 0 ? zakres1_ : zakres3_; }
    QLabel* opis() const { return opis_; }
    QPushButton* zapisz() const { return zapisz_; }
    QPushButton* anuluj() const { return anuluj_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    EdycjaWartosciSetup e_;
    int poczatkowa_ = 0;
    QStackedWidget* strony_ = nullptr;
    QSpinBox* liczba_ = nullptr;
    QComboBox* lista_ = nullptr;
    QDoubleSpinBox* dziesietna_ = nullptr;
    QLabel* zakres1_ = nullptr;
    QLabel* zakres3_ = nullptr;
    QLabel* opis_ = nullptr;
    QPushButton* zapisz_ = nullptr;
    QPushButton* anuluj_ = nullptr;
};

// Edits one value; it changes only when the user presses "Запиши". `numer` goes into the
// caption (" F%2.2d"). `pokaz` shows the window modally (tests drive it there); unset:
// exec().
void EdytujWartoscSetup(int numer, const QString& opis, const QStringList& opcje, int rodzaj, int minimum, int maksimum,
                        int miejsca, int& wartosc, QWidget* parent = nullptr,
                        const std::function<int(QDialog&)>& pokaz = {});

}  // namespace vyx
