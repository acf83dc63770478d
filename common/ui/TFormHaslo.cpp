/*
 * Asks for a password in a modal dialog and hands the typed text back through a reference.
 * PodajHaslo builds a dialog for one question and runs pokaz on it, which blocks until the user
 * answers. The input is emptied before and after each run, so a reused window does not show the
 * previous entry.
 */
#include "common/ui/TFormHaslo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/WindowPlacement.h"

namespace ui {

TFormHaslo::TFormHaslo(QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(tr("Пароль"), this))
    , Edit1(new QLineEdit(this))
    , BitBtn1(nullptr)
    , BitBtn2(nullptr)
{
    setWindowTitle(tr("Пароль"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    auto* przyciski = new QDialogButtonBox(this);
    BitBtn1 = przyciski->addButton(QDialogButtonBox::Ok);
    // The reject role makes the button box emit rejected() for this button, which is what closes
    // the dialog as cancelled.
    BitBtn2 = przyciski->addButton(tr("аннулируй"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Edit1);
    l->addWidget(przyciski);
    // The echo character of the platform style may be a dot: the prompt shows "*".
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    setMinimumWidth(260);
}

bool TFormHaslo::pokaz(const QString& etykieta, QString& text)
{
    Label1->setText(etykieta);
    Edit1->clear();
    Edit1->setFocus();
    Edit1->selectAll();
    if (exec() == QDialog::Accepted) {
        // Copied out before the input is cleared. On cancel the caller's string is emptied too, so
        // a value it held before does not survive.
        text = Edit1->text();
        Edit1->clear();
        return true;
    }
    Edit1->clear();
    text.clear();
    return false;
}

bool TFormHaslo::PodajHaslo(const QString& etykieta, QString& text)
{
    TFormHaslo okno(dialogOwner());
    return okno.pokaz(etykieta, text);
}

}  // namespace ui
