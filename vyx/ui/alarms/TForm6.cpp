/*
 * Edits one notification level in a modal window. EdytujPoziom fills the widgets from the level,
 * runs the window and copies the widgets back only after it was accepted, so a cancelled edit
 * leaves the caller's level untouched. accept stands between the two and keeps the window open
 * until the address passes JestAdresemEmail.
 */
#include "vyx/ui/alarms/TForm6.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "common/ui/MessageBoxes.h"
#include "common/ui/OkCancelRow.h"
#include "vyx/core/mail/MailSettings.h"
#include "vyx/core/mail/AlarmMail.h"

namespace vyx {

TForm6::TForm6(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Уровень"));
    auto* form = new QFormLayout(this);
    ed_numer_ = new QLineEdit(this);
    ed_numer_->setObjectName(QStringLiteral("Edit1"));
    ed_numer_->setReadOnly(true);
    ed_nazwa_ = new QLineEdit(this);
    ed_nazwa_->setObjectName(QStringLiteral("Edit2"));
    // The limit also cuts text set by the program, so a longer stored name is shown, and read
    // back, with its first 50 characters.
    ed_nazwa_->setMaxLength(50);
    se_opoznienie_ = new QSpinBox(this);
    se_opoznienie_->setObjectName(QStringLiteral("UpDown1"));
    se_opoznienie_->setRange(0, kNajdluzszeOpoznienieMin);
    se_opoznienie_->setSingleStep(1);
    se_opoznienie_->setValue(5);
    // The number box itself is not typed in: only the arrows move it.
    if (auto* tekst = se_opoznienie_->findChild<QLineEdit*>())
        tekst->setReadOnly(true);
    ed_adres_ = new QLineEdit(this);
    ed_adres_->setObjectName(QStringLiteral("Edit4"));
    ed_adres_->setMaxLength(50);
    form->addRow(tr("Уровень"), ed_numer_);
    form->addRow(tr("Наименование"), ed_nazwa_);
    form->addRow(tr("Задержка"), se_opoznienie_);
    form->addRow(tr("Адрес E-Mail"), ed_adres_);
    form->addRow(ui::okCancelBox(this, tr("Записать"), tr("аннулируй")).box);
    ed_nazwa_->setFocus();
}

// For a new level only the number is left blank; the other boxes still take what p holds, which
// also replaces the delay of 5 set in the constructor.
void TForm6::wypelnij(bool nowy, const TPoziom& p)
{
    ed_numer_->setText(nowy ? QString() : QString::number(p.LEVEL_NUMBER));
    ed_nazwa_->setText(p.LEVEL_NAME);
    // The spin box holds the value within its range: a negative delay shows as 0, and odczytaj
    // then returns 0.
    se_opoznienie_->setValue(p.LEVEL_TIME);
    ed_adres_->setText(p.LEVEL_EMAIL);
}

// LEVEL_NUMBER is not written, so p keeps the number it came with.
void TForm6::odczytaj(TPoziom& p) const
{
    p.LEVEL_NAME = ed_nazwa_->text();
    p.LEVEL_TIME = se_opoznienie_->value();
    p.LEVEL_EMAIL = ed_adres_->text();
}

void TForm6::accept()
{
    if (!JestAdresemEmail(ed_adres_->text())) {
        ui::PokazOstrzezenie(
            windowTitle(),
            tr("Адрес E-Mail: \"%1\" не является адресом электронной почты (имя@домен).").arg(ed_adres_->text()));
        // The window stays open with the typed text, ready to be corrected.
        ed_adres_->setFocus();
        return;
    }
    QDialog::accept();
}

bool EdytujPoziom(bool nowy, TPoziom& p, QWidget* parent)
{
    TForm6 okno(parent);
    okno.wypelnij(nowy, p);
    if (okno.exec() != QDialog::Accepted)
        return false;
    okno.odczytaj(p);
    return true;
}

}  // namespace vyx
