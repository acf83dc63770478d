/*
 * Edits one stored SETUP integer in a modal window. The kind held in EdycjaWartosciSetup decides
 * which page is shown, which control is loaded and focused, and which one is read back. Decimal
 * values are divided by the divisor for display and multiplied back on reading, so callers deal in
 * stored units only. EdytujWartoscSetup joins the steps: it builds the dialog, runs it and copies
 * the value out after acceptance.
 */
#include "vyx/config/controllers/pages/TFormSetupEdit.h"

#include <cmath>

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vyx {

namespace {
constexpr int kMaksimumDomyslne = 255;
constexpr int kSzerokoscZakresu = 6;
}  // namespace

EdycjaWartosciSetup::EdycjaWartosciSetup(int rodzaj_, int minimum_, int maksimum_, int miejsca_)
    : rodzaj(rodzaj_)
    , minimum(minimum_)
    , maksimum(maksimum_)
    , miejsca(miejsca_)
{
    // Only the pair 0 and 0 is replaced; 0..10 or -5..0 stay as given. The default is a stored
    // value too, so with one decimal place the upper limit shows as 25.5.
    if (minimum == 0 && maksimum == 0)
        maksimum = kMaksimumDomyslne;
    // The default of 1 covers 0 places and counts outside 1 to 4, and keeps the division in
    // pokazana() defined.
    switch (miejsca) {
    case 1:
        dzielnik = 10;
        break;
    case 2:
        dzielnik = 100;
        break;
    case 3:
        dzielnik = 1000;
        break;
    case 4:
        dzielnik = 10000;
        break;
    default:
        dzielnik = 1;
        break;
    }
}

// The limits are stored values, so kind 2 scales them first: 0 and 255 with one place read 0.0 and
// 25.5, each padded to the field width.
QString EdycjaWartosciSetup::tekstZakresu() const
{
    // The word between the two limits is in the program's language.
    const QString wzor = QCoreApplication::translate("vyx::TFormSetupEdit", "%1 do %2");
    if (rodzaj == 0)
        return wzor.arg(minimum).arg(maksimum);
    if (rodzaj == 2)
        return wzor.arg(QString::asprintf("%*.*f", kSzerokoscZakresu, miejsca, pokazana(minimum)),
                        QString::asprintf("%*.*f", kSzerokoscZakresu, miejsca, pokazana(maksimum)));
    return {};
}

// Rounding matters because the product can fall just below the whole number: 0.29 * 100 gives
// 28.999..., which a plain cast would store as 28 instead of 29.
int EdycjaWartosciSetup::zapisana(double pokazana) const
{
    // Delphi's rounding: halves to even.
    return int(std::nearbyint(pokazana * dzielnik));
}

TFormSetupEdit::TFormSetupEdit(int numer, const QString& opis, const QStringList& opcje, const EdycjaWartosciSetup& e,
                               int wartosc, QWidget* parent)
    : QDialog(parent)
    , e_(e)
    , poczatkowa_(wartosc)
{
    setWindowTitle(tr("Редактирование Значения Функции") + QString::asprintf(" F%2.2d", numer));
    auto* l = new QVBoxLayout(this);
    opis_ = new QLabel(opis, this);
    l->addWidget(opis_);
    // The pages are added in the order of the kinds, so a page's index equals its kind; the
    // setCurrentIndex calls below depend on it. All three are built whatever the kind, so each
    // accessor has a control to return.
    strony_ = new QStackedWidget(this);

    // Page 1: a whole number.
    auto* s1 = new QWidget;
    auto* f1 = new QFormLayout(s1);
    liczba_ = new QSpinBox(s1);
    zakres1_ = new QLabel(s1);
    f1->addRow(tr("Значение"), liczba_);
    f1->addRow(tr("допустимые пределы"), zakres1_);
    strony_->addWidget(s1);
    // Page 2: one of the function's texts.
    auto* s2 = new QWidget;
    auto* f2 = new QFormLayout(s2);
    lista_ = new QComboBox(s2);
    // The position in this list is the stored value, so the order of the texts must match the
    // controller's numbering.
    lista_->addItems(opcje);
    f2->addRow(tr("Значение"), lista_);
    strony_->addWidget(s2);
    // Page 3: a number with decimal places.
    auto* s3 = new QWidget;
    auto* f3 = new QFormLayout(s3);
    dziesietna_ = new QDoubleSpinBox(s3);
    dziesietna_->setDecimals(1);
    zakres3_ = new QLabel(s3);
    f3->addRow(tr("Значение"), dziesietna_);
    f3->addRow(tr("допустимые пределы"), zakres3_);
    strony_->addWidget(s3);
    l->addWidget(strony_);

    auto* przyciski = new QHBoxLayout;
    zapisz_ = new QPushButton(tr("Запиши"), this);
    anuluj_ = new QPushButton(tr("аннулируй"), this);
    zapisz_->setDefault(true);
    przyciski->addStretch();
    przyciski->addWidget(zapisz_);
    przyciski->addWidget(anuluj_);
    l->addLayout(przyciski);
    connect(zapisz_, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);

    const QString zakres = e_.tekstZakresu();
    switch (e_.rodzaj) {
    case 0:
        // The range goes in before the value because a spin box clamps to its current range, 0..99
        // at first: 200 set too early would become 99. A value outside the limits appears as the
        // nearest limit, and accepting stores that limit.
        liczba_->setRange(e_.minimum, e_.maksimum);
        liczba_->setValue(wartosc);
        zakres1_->setText(zakres);
        zakres3_->setText(zakres);
        strony_->setCurrentIndex(0);
        break;
    case 1:
        // An index outside the list leaves nothing selected, and wartosc() then falls back to the
        // initial value.
        lista_->setCurrentIndex(wartosc);
        strony_->setCurrentIndex(1);
        break;
    case 2:
        // Places come first, since the spin box rounds limits and value to them: 1234 with two
        // places is 12.34, but at one decimal it would become 12.3 and be stored as 1230.
        dziesietna_->setDecimals(e_.miejsca);
        dziesietna_->setRange(e_.pokazana(e_.minimum), e_.pokazana(e_.maksimum));
        dziesietna_->setValue(e_.pokazana(wartosc));
        zakres1_->setText(zakres);
        zakres3_->setText(zakres);
        strony_->setCurrentIndex(2);
        break;
    default:
        strony_->setVisible(false);  // nothing to edit
        break;
    }
}

int TFormSetupEdit::wartosc() const
{
    switch (e_.rodzaj) {
    case 0:
        return liczba_->value();
    case 1:
        // A value no text stands for stays as it was until a text is chosen.
        return lista_->currentIndex() < 0 ? poczatkowa_ : lista_->currentIndex();
    case 2:
        return e_.zapisana(dziesietna_->value());
    default:
        return poczatkowa_;
    }
}

void TFormSetupEdit::showEvent(QShowEvent* e)
{
    // Selecting the whole number lets the first key typed replace it.
    QDialog::showEvent(e);
    // The value's own control takes the focus.
    switch (e_.rodzaj) {
    case 0:
        liczba_->setFocus();
        liczba_->selectAll();
        break;
    case 1:
        lista_->setFocus();
        break;
    case 2:
        dziesietna_->setFocus();
        dziesietna_->selectAll();
        break;
    default:
        break;
    }
}

void EdytujWartoscSetup(int numer, const QString& opis, const QStringList& opcje, int rodzaj, int minimum, int maksimum,
                        int miejsca, int& wartosc, QWidget* parent, const std::function<int(QDialog&)>& pokaz)
{
    // The dialog works on its own copy of the value; the caller's variable is written only after
    // an accepted close, while the dialog still exists to be asked.
    TFormSetupEdit okno(numer, opis, opcje, EdycjaWartosciSetup(rodzaj, minimum, maksimum, miejsca), wartosc, parent);
    const int wynik = pokaz ? pokaz(okno) : okno.exec();
    if (wynik == QDialog::Accepted)
        wartosc = okno.wartosc();
}

}  // namespace vyx
