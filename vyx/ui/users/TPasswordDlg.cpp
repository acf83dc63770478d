/*
 * Asks for a login and password in a modal window: the static call builds the form, fills it with
 * the caller's texts, runs it and hands the edited texts back.
 */
#include "vyx/ui/users/TPasswordDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vyx {

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(tr("Вход в систему"));
    auto* form = new QFormLayout(this);
    ed_login = new QLineEdit(this);
    ed_login->setObjectName(QStringLiteral("ed_login"));
    ed_haslo = new QLineEdit(this);
    ed_haslo->setObjectName(QStringLiteral("ed_haslo"));
    // Masks the display only; text() still gives the password as typed.
    ed_haslo->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Потребитель:"), ed_login);
    form->addRow(tr("&Пароль"), ed_haslo);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("аннулируй"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TPasswordDlg::pytaj(QString& login, QString& haslo, QWidget* parent)
{
    TPasswordDlg dlg(parent);
    dlg.ed_login->setText(login);
    dlg.ed_haslo->setText(haslo);
    // Cancel, Esc or closing the window leaves here, so the caller's login and haslo keep the
    // values they came with.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    login = dlg.ed_login->text();
    haslo = dlg.ed_haslo->text();
    return true;
}

}  // namespace vyx
