/*
 * Builds the dialog for the process deviation alarm and carries its values between the widgets and
 * a settings record. EdytujAlarmProcesu makes the window and hands it with the record to
 * ui::edytujWOknie. wypelnij puts a record into the widgets, and odczytaj builds a new one from
 * them. The delays leave the window as fractions of a day, the deviations as whole numbers.
 */
#include "vyx/ui/alarms/TForm2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "common/ui/DialogEditing.h"
#include "common/ui/OkCancelRow.h"

namespace vyx {

namespace {

// The picker holds a time of day shown as hours and minutes, so a delay stays below 24 hours.
QTimeEdit* wyborCzasu(const char* nazwa, QWidget* rodzic)
{
    auto* t = new QTimeEdit(rodzic);
    t->setObjectName(QLatin1String(nazwa));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

QLineEdit* poleOdchylenia(const char* nazwa, QWidget* rodzic)
{
    auto* e = new QLineEdit(QStringLiteral("5"), rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->setMaximumWidth(60);
    return e;
}

}  // namespace

// Spaces around the number are ignored: " 7 " gives 7, while an empty box or "2.5" gives 10. A
// minus sign is accepted, so "-3" gives -3.
int OdchylenieZTekstu(const QString& tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : 10;
}

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Установка тревожных сигналов в случае ошибок при выполнении процесса"));
    auto* uklad = new QVBoxLayout(this);
    cb_aktywny_ = new QCheckBox(tr("Активные"), this);
    cb_aktywny_->setObjectName(QStringLiteral("CheckBox1"));
    uklad->addWidget(cb_aktywny_);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    auto* siatka = new QGridLayout(panel_);
    ed_temp_ = poleOdchylenia("Edit1", panel_);
    ed_wilg_ = poleOdchylenia("Edit2", panel_);
    te_temp_ = wyborCzasu("DateTimePicker1", panel_);
    te_wilg_ = wyborCzasu("DateTimePicker2", panel_);
    siatka->addWidget(new QLabel(tr("допустимое отклонение темп. от заданной:"), panel_), 0, 0);
    siatka->addWidget(ed_temp_, 0, 1);
    siatka->addWidget(new QLabel(tr("через какое время подавать тревожные сигналы:"), panel_), 1, 0);
    siatka->addWidget(te_temp_, 1, 1);
    siatka->addWidget(new QLabel(tr("допустимое отклонение Влажн. от заданной:"), panel_), 2, 0);
    siatka->addWidget(ed_wilg_, 2, 1);
    siatka->addWidget(new QLabel(tr("через какое время подавать тревожные сигналы:"), panel_), 3, 0);
    siatka->addWidget(te_wilg_, 3, 1);
    // Hidden to match the check box, which starts unticked: toggled is sent only on a change, so
    // the connection below does not set this first state.
    panel_->setVisible(false);
    uklad->addWidget(panel_);

    const ui::OkCancelRow przyciski = ui::okCancelRow(this, tr("аннулируй"), "BitBtn1", "BitBtn2");
    uklad->addLayout(przyciski.row);

    connect(cb_aktywny_, &QCheckBox::toggled, panel_, &QWidget::setVisible);
    connect(przyciski.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm2::wypelnij(const UstawieniaAlarmuProcesu& u)
{
    te_temp_->setTime(CzasZUlamka(u.czasTemp));
    te_wilg_->setTime(CzasZUlamka(u.czasWilg));
    // Ticking the box sends toggled, so the panel appears or disappears to suit the record.
    cb_aktywny_->setChecked(u.aktywny);
    ed_temp_->setText(QString::number(u.roznicaTemp));
    ed_wilg_->setText(QString::number(u.roznicaWilg));
}

UstawieniaAlarmuProcesu TForm2::odczytaj() const
{
    UstawieniaAlarmuProcesu u;
    // Milliseconds since midnight over the 86400000 of a day: 06:00 is 21600000 ms and gives 0.25,
    // 00:30 gives about 0.0208.
    u.czasTemp = te_temp_->time().msecsSinceStartOfDay() / 86400000.0;
    u.czasWilg = te_wilg_->time().msecsSinceStartOfDay() / 86400000.0;
    u.aktywny = cb_aktywny_->isChecked();
    u.roznicaTemp = OdchylenieZTekstu(ed_temp_->text());
    u.roznicaWilg = OdchylenieZTekstu(ed_wilg_->text());
    return u;
}

bool EdytujAlarmProcesu(UstawieniaAlarmuProcesu& u, QWidget* parent)
{
    TForm2 okno(parent);
    return ui::edytujWOknie(okno, u);
}

}  // namespace vyx
