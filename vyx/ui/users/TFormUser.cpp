/*
 * Edits a copy of one user record in a modal dialog and hands it back only when OK is accepted.
 * The constructor fills the fields from the record, done() decides whether the dialog may close,
 * and wynik() reads the fields back. Nothing is stored here; that is left to the caller of
 * EdytujUzytkownika.
 */
#include "vyx/ui/users/TFormUser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/Prompt.h"
#include "vyx/core/users/UserRights.h"

namespace vyx {

TFormUser::TFormUser(const QStringList& prawa, const TUzytkownikUstawienia& u, QWidget* parent)
    : QDialog(parent)
    , u_(u)
{
    setObjectName(QStringLiteral("FormUser"));
    setWindowTitle(tr("Пользователи программы – модификация"));
    auto* form = new QFormLayout(this);
    ed_login = new QLineEdit(u.login, this);
    ed_login->setObjectName(QStringLiteral("ed_login"));
    // The login can be typed only when the record arrives without one, as for a new user; an
    // existing login is shown locked.
    ed_login->setEnabled(u.login.isEmpty());
    ed_login->setMaxLength(20);
    ed_nazwa = new QLineEdit(u.nazwa, this);
    ed_nazwa->setObjectName(QStringLiteral("ed_nazwa"));
    ed_nazwa->setMaxLength(50);
    ed_haslo = new QLineEdit(this);
    ed_haslo->setObjectName(QStringLiteral("ed_haslo"));
    ed_haslo->setEchoMode(QLineEdit::Password);
    ed_haslo2 = new QLineEdit(this);
    ed_haslo2->setObjectName(QStringLiteral("ed_haslo2"));
    ed_haslo2->setEchoMode(QLineEdit::Password);
    cb_prawa = new QComboBox(this);
    cb_prawa->setObjectName(QStringLiteral("cb_prawa"));
    // The item data is the position in the list, so the order of prawa defines the level numbers
    // that wynik() returns.
    for (int i = 0; i < prawa.size(); ++i)
        cb_prawa->addItem(prawa[i], i);
    if (u.uprawnienia == kUprawnieniaBezZmian) {
        // The entry shows the stored level but carries the marker as its data, so confirming
        // returns the marker and not a number from the list. Trimming covers a level without a
        // text: " (7)" becomes "(7)".
        cb_prawa->addItem(
            QStringLiteral("%1 (%2)").arg(TekstUprawnien(u.poziomZapisany)).arg(u.poziomZapisany).trimmed(),
            kUprawnieniaBezZmian);
        cb_prawa->setCurrentIndex(cb_prawa->count() - 1);
    } else {
        cb_prawa->setCurrentIndex(cb_prawa->findData(u.uprawnienia));
    }
    form->addRow(tr("Потребитель:"), ed_login);
    form->addRow(tr("Фамилия"), ed_nazwa);
    form->addRow(tr("&Пароль"), ed_haslo);
    form->addRow(tr("Повтори новый пароль"), ed_haslo2);
    form->addRow(tr("Степень доступа"), cb_prawa);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("аннулируй"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TUzytkownikUstawienia TFormUser::wynik() const
{
    // Starting from the original record keeps the values that have no field in the window, such as
    // poziomZapisany.
    TUzytkownikUstawienia u = u_;
    u.login = ed_login->text();
    u.nazwa = ed_nazwa->text();
    // Either password field would do after OK, since done() accepts only equal ones.
    u.haslo = ed_haslo2->text();
    u.uprawnienia = cb_prawa->currentData().toInt();
    return u;
}

// QDialog's accept() and reject() both end here, so this covers OK, Cancel, Escape and the
// window's close button. Returning without calling the base method keeps the window open and
// exec() running.
void TFormUser::done(int r)
{
    // Closing by any button is refused while the two password fields differ; not a cancel at
    // the program's end, which stores nothing.
    if (r != QDialog::Accepted && platform::programEnding()) {
        QDialog::done(r);
        return;
    }
    // Two empty fields are equal, so an unchanged password passes.
    if (ed_haslo->text() != ed_haslo2->text()) {
        ui::prompt().message(ui::MessageIcon::Warning, tr("Заметка"),
                             tr("Введенные пароли не совпадают. Еще раз введите пароли"));
        return;
    }
    // Texts their columns cannot store are refused before anything is written; the
    // window stays open for the correction.
    if (r == QDialog::Accepted && textCheck_) {
        // The check gets the same record the caller would receive.
        const QString refusal = textCheck_(wynik());
        if (!refusal.isEmpty()) {
            ui::prompt().message(ui::MessageIcon::Warning, tr("Заметка"), refusal);
            return;
        }
    }
    QDialog::done(r);
}

bool TFormUser::EdytujUzytkownika(const QStringList& prawa, TUzytkownikUstawienia& u, QWidget* parent,
                                  const TextCheck& textCheck)
{
    TFormUser okno(prawa, u, parent);
    okno.setTextCheck(textCheck);
    if (okno.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, so a cancel leaves the caller's record untouched.
    u = okno.wynik();
    return true;
}

}  // namespace vyx
