/*
 * Holds two editors: one for a program definition in a group, with an estimated time and a
 * deviation, and one for the number and name of a product program. Neither writes to the database;
 * each is run by a free function that copies the fields back to the caller. They differ on cancel:
 * EdytujDaneProgramu overwrites its arguments anyway, while EdytujParametryProgramu leaves its
 * record untouched.
 */
#include "vyx/config/dictionaries/Tfeditprog.h"

#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/config/dictionaries/DictionaryForms.h"
#include "vyx/core/dictionaries/ProgramGroups.h"

namespace vyx {

Tfeditprog::Tfeditprog(int numer, const QString& nazwa, int minuty, int odchylka, bool numerTylkoDoOdczytu,
                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("feditprog"));
    setWindowTitle(tr("Издание"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    numer_ = nowePoleNumeru(this, QString::number(numer), numerTylkoDoOdczytu);
    nazwa_ = nowePoleNazwy(this, nazwa);
    czas_ = new QLineEdit(this);
    czas_->setObjectName(QStringLiteral("MaskEditCzas"));
    // Each 9 demands a digit, and the underscore marks a position not yet filled. The mask is set
    // before the text so that the text is fitted into it.
    czas_->setInputMask(QStringLiteral("999:99;_"));
    czas_->setText(GrupyProgramow::czasDoPola(minuty));
    odchylka_ = new QLineEdit(QString::number(odchylka), this);
    odchylka_->setObjectName(QStringLiteral("EditOdchylka"));
    // Negative deviations are allowed. An unfinished entry, such as a lone minus sign, is read
    // back as 0 by EdytujDaneProgramu.
    odchylka_->setValidator(new QIntValidator(-2147483647, 2147483647, odchylka_));
    wierszeNumerNazwa(pola, numer_, nazwa_);
    pola->addRow(tr("Расчетное время "), czas_);
    pola->addRow(tr("Отклонение "), odchylka_);
    uklad->addLayout(pola);
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { zapisz(); }, [this] { reject(); }));
    if (numerTylkoDoOdczytu)
        nazwa_->setFocus();
}

std::optional<int> Tfeditprog::minuty() const
{
    // With a mask, text() leaves out the blanks while displayText() keeps them. For "12_:30"
    // text() would give "12:30" and hide the missing digit from czasZPola.
    return GrupyProgramow::czasZPola(czas_->displayText());
}

void Tfeditprog::zapisz()
{
    // Tests whether there is a value at all, not whether it is zero, so a time of 0 minutes is
    // accepted.
    if (!minuty()) {
        ui::PokazKomunikat(tr("Укажите, пожалуйста расчетное время в формате 000:00"));
        czas_->setFocus();
        return;
    }
    accept();
}

bool EdytujDaneProgramu(int& numer, QString& nazwa, int& minuty, int& odchylka, bool numerTylkoDoOdczytu,
                        QWidget* parent)
{
    Tfeditprog okno(numer, nazwa, minuty, odchylka, numerTylkoDoOdczytu, parent);
    const bool ok = okno.exec() == QDialog::Accepted;
    numer = okno.poleNumeru()->text().toInt();
    nazwa = okno.poleNazwy()->text();
    odchylka = okno.poleOdchylki()->text().toInt();
    // After a cancel the time may be incomplete; the caller's former minutes are then kept.
    minuty = okno.minuty().value_or(minuty);
    return ok;
}

TFormProgramEdit::TFormProgramEdit(bool numerEdytowalny, const TProgramUstawienia& program, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormProgramEdit"));
    setWindowTitle(tr("Параметры программа"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    typ_ = new QComboBox(this);
    typ_->setObjectName(QStringLiteral("ComboBoxTyp"));
    // The type is shown for information only: the list has one entry and is disabled.
    typ_->addItem(QStringLiteral("TKS 026"));
    typ_->setEnabled(false);
    numer_ = new QDoubleSpinBox(this);
    numer_->setObjectName(QStringLiteral("EditNr"));
    numer_->setDecimals(0);
    // The range comes before the value because setValue clamps to it: a program number of 120
    // would show as 99.
    numer_->setRange(0, 99);
    numer_->setValue(program.ID_PROGRAM);
    numer_->setEnabled(numerEdytowalny);
    nazwa_ = new QLineEdit(program.CAPTION_PROGRAM, this);
    nazwa_->setObjectName(QStringLiteral("EditNazwa"));
    nazwa_->setMinimumWidth(300);
    pola->addRow(tr("тип"), typ_);
    wierszeNumerNazwa(pola, numer_, nazwa_);
    uklad->addLayout(pola);
    auto* przyciski = przyciskiZapiszAnuluj(
        this, [this] { accept(); }, [this] { reject(); });
    // The button row must already exist for this lookup by object name. When no such button is
    // found, its caption is left alone.
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("BitBtnZapisz")))
        ok->setText(tr("OK"));
    uklad->addLayout(przyciski);
}

TProgramUstawienia TFormProgramEdit::program() const
{
    TProgramUstawienia p;
    // The spin box returns a double. Rounding before the cast keeps a value such as 6.9999 from
    // being truncated to 6.
    p.ID_PROGRAM = qint32(std::nearbyint(numer_->value()));
    p.CAPTION_PROGRAM = nazwa_->text();
    return p;
}

bool EdytujParametryProgramu(bool numerEdytowalny, TProgramUstawienia& program, QWidget* parent)
{
    TFormProgramEdit okno(numerEdytowalny, program, parent);
    if (okno.exec() != QDialog::Accepted)
        return false;
    program = okno.program();
    return true;
}

}  // namespace vyx
