/*
 * Small modal editors for a KEV-120 operator, for an identifier and for the choice of what to
 * send. Each has a plain function that fills the dialog from its arguments, runs it and copies the
 * fields back only when it was accepted, so a cancel leaves the caller's values untouched. The two
 * record editors check their fields in accept() and stay open until these fit; the send dialog
 * translates ten check boxes to and from a bit word.
 */
#include "vyx/config/kev/TFormOperatorEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"

namespace vyx {

namespace {

// Both lengths are exact, not just upper limits: they bound the fields and are compared again in
// accept().
constexpr int kDlugoscKoduOperatora = 16;
constexpr int kDlugoscPin = 4;

QDialogButtonBox* przyciski(QDialog* d, const QString& ok)
{
    auto* b = new QDialogButtonBox(d);
    QPushButton* bOk = b->addButton(ok, QDialogButtonBox::AcceptRole);
    bOk->setObjectName(QStringLiteral("BtnOK"));
    bOk->setDefault(true);
    QPushButton* bAnuluj
        = b->addButton(QCoreApplication::translate("vyx::KevEditors", "аннулируй"), QDialogButtonBox::RejectRole);
    bAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    // accept() is virtual, so the OK button runs the checks of the derived editor before the
    // dialog can close.
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

// The limit also cuts text set by the program, so a stored value longer than `max` is shown
// shortened.
QLineEdit* pole(QWidget* w, const char* nazwa, int max)
{
    auto* e = new QLineEdit(w);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(max);
    return e;
}

void ostrzez(const QString& tekst)
{
    ui::prompt().message(ui::MessageIcon::Warning, QCoreApplication::translate("vyx::KevEditors", "Предупреждение"),
                         tekst);
}

// Upper-case as typed.
void wielkieLitery(QLineEdit* e)
{
    // textEdited comes only from the user's typing, so the setText() inside does not call this
    // handler again. For the same reason, callers have to upper-case the initial text themselves.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            // setText() moves the cursor to the end. Typing b between A and C gives "AbC" with the
            // cursor at 2; the text becomes "ABC" and the cursor goes back to 2, not 3.
            const int k = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(k);
        }
    });
}

}  // namespace

TFormOperatorEdit::TFormOperatorEdit(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOperatorEdit"));
    setWindowTitle(tr("Издание"));
    EditNr = pole(this, "EditNr", 10);
    EditNr->setReadOnly(true);
    EditNazwa = pole(this, "EditNazwa", 16);
    EditKod = pole(this, "EditKod", kDlugoscKoduOperatora);
    EditKod->setReadOnly(true);
    wielkieLitery(EditKod);
    EditPin = pole(this, "EditPin", kDlugoscPin);
    // The pattern also accepts fewer digits or none, so that the PIN can be typed step by step;
    // accept() demands the full four.
    EditPin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPin));
    auto* f = new QFormLayout;
    f->addRow(tr("№"), EditNr);
    f->addRow(tr("Наименование"), EditNazwa);
    f->addRow(tr("Код"), EditKod);
    f->addRow(tr("PIN:"), EditPin);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(przyciski(this, tr("OK")));
    setMinimumWidth(320);
}

// Checks the name, then the code, then the PIN, and stops at the first that does not fit. An empty
// name keeps the dialog open without a message.
void TFormOperatorEdit::accept()
{
    if (EditNazwa->text().isEmpty())
        return;
    if (EditKod->text().size() != kDlugoscKoduOperatora) {
        ostrzez(tr("Требуемая длина кода: %1").arg(kDlugoscKoduOperatora));
        return;
    }
    if (EditPin->text().size() != kDlugoscPin) {
        ostrzez(tr("Требуемая длина PIN: %1").arg(kDlugoscPin));
        return;
    }
    QDialog::accept();
}

// Returns true only after OK, with all three values replaced. The number is only shown, as it
// identifies the operator being edited.
bool EdytujOperatoraKev(int numer, QString& nazwa, QString& kod, QString& pin, QWidget* parent)
{
    TFormOperatorEdit f(parent);
    f.EditNr->setText(QStringLiteral("  %1").arg(numer));
    f.EditNazwa->setText(nazwa);
    f.EditKod->setText(kod.toUpper());
    f.EditPin->setText(pin);
    if (f.exec() != QDialog::Accepted)
        return false;
    nazwa = f.EditNazwa->text();
    kod = f.EditKod->text();
    pin = f.EditPin->text();
    return true;
}

TFormKev120IdEdit::TFormKev120IdEdit(int dlugoscKodu, QWidget* parent)
    : QDialog(parent)
    , dlugosc_(dlugoscKodu)
{
    setObjectName(QStringLiteral("FormKev120IdEdit"));
    setWindowTitle(tr("Издание"));
    EditNr = pole(this, "EditNr", 10);
    EditNr->setReadOnly(true);
    EditNazwa = pole(this, "EditNazwa", 16);
    // The field takes at least one character even for a length of 0, whereas accept() compares
    // with the length as it was given.
    EditKod = pole(this, "EditKod", std::max(dlugoscKodu, 1));
    EditKod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditKod));
    auto* f = new QFormLayout;
    f->addRow(tr("№"), EditNr);
    f->addRow(tr("Наименование"), EditNazwa);
    f->addRow(tr("Код"), EditKod);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(przyciski(this, tr("OK")));
    setMinimumWidth(320);
}

void TFormKev120IdEdit::accept()
{
    if (EditNazwa->text().isEmpty())
        return;
    if (EditKod->text().size() != dlugosc_) {
        ostrzez(tr("Требуемая длина кода: %1").arg(dlugosc_));
        return;
    }
    QDialog::accept();
}

// A negative `numer` stands for a new entry and leaves the number field blank. `numer` itself is
// not changed here, although it is passed by reference.
bool EdytujIdKev(int& numer, int dlugoscKodu, QString& nazwa, QString& kod, QWidget* parent)
{
    TFormKev120IdEdit f(dlugoscKodu, parent);
    f.EditNr->setText(numer < 0 ? QString() : QStringLiteral("  %1").arg(numer));
    f.EditNazwa->setText(nazwa);
    f.EditKod->setText(kod.toUpper());
    if (f.exec() != QDialog::Accepted)
        return false;
    nazwa = f.EditNazwa->text();
    kod = f.EditKod->text().toUpper();
    return true;
}

TFormKev120Wysylanie::TFormKev120Wysylanie(const std::array<QString, 8>& nazwyId, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormKev120Wysylanie"));
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < 10; ++i) {
        // Boxes 0 and 1 are fixed and boxes 2 to 9 take the eight list names, so box 2 shows
        // nazwyId[0]. The index i - 2 is evaluated only from 2 on and cannot fall below zero.
        QString tekst = i == 0 ? tr("Параметры") : i == 1 ? tr("Операторы") : nazwyId[size_t(i - 2)];
        auto* c = new QCheckBox(tekst, this);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        // toggled is also emitted when the program changes a box, so the choices preset by ustaw()
        // turn bold as well.
        connect(c, &QCheckBox::toggled, c, [c](bool on) {
            QFont f = c->font();
            f.setBold(on);
            c->setFont(f);
        });
        pola[size_t(i)] = c;
        l->addWidget(c);
    }
    l->addWidget(przyciski(this, tr("Записать")));
    setMinimumWidth(260);
}

// Bit i belongs to box i: the word 5 (binary 101) checks the parameters and the first identifier
// list. Bits 10 to 15 have no box and are ignored.
void TFormKev120Wysylanie::ustaw(quint16 slowo)
{
    for (int i = 0; i < 10; ++i)
        pola[size_t(i)]->setChecked(slowo & (1u << i));
}

// The reverse of ustaw(), with bits 10 to 15 zero in the result.
quint16 TFormKev120Wysylanie::slowo() const
{
    quint16 s = 0;
    for (int i = 0; i < 10; ++i)
        if (pola[size_t(i)]->isChecked())
            s |= quint16(1u << i);
    return s;
}

// `slowo` gives the initial choice and receives the new one. OK with no box checked still returns
// true, with a word of 0, so the caller has to tell that apart from a cancel.
bool WybierzDoWyslania(const QString& tytul, const std::array<QString, 8>& nazwyId, quint16& slowo, QWidget* parent)
{
    TFormKev120Wysylanie f(nazwyId, parent);
    f.setWindowTitle(tytul);
    f.ustaw(slowo);
    if (f.exec() != QDialog::Accepted)
        return false;
    slowo = f.slowo();
    return true;
}

}  // namespace vyx
