/*
 * Lets the user pick a start and an end and hands them back cut to whole minutes. WybierzZakresDat
 * fills the dialog through ustaw(), runs it, and reads it with zakres() after OK. The order of the
 * two ends is checked in the OK handler, so an accepted dialog holds a valid range, which is then
 * also stored as the last one of the process.
 */
#include "vyx/ui/grids/TFWybor.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"

namespace vyx {

TFWybor::TFWybor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFWybor"));
    setWindowTitle(tr("Выбор объема"));
    setModal(true);

    GroupBox1 = new QGroupBox(tr("Выбор объема"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(GroupBox1);
    auto* od = new QLabel(tr("С"), GroupBox1);
    auto* doL = new QLabel(tr("До"), GroupBox1);
    DateEdit1 = new QDateEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new QDateEdit(GroupBox1);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    for (QDateEdit* d : {DateEdit1, DateEdit2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    DateTimePicker1 = new QTimeEdit(GroupBox1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = new QTimeEdit(GroupBox1);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    for (QTimeEdit* t : {DateTimePicker1, DateTimePicker2})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    siatka->addWidget(od, 0, 0);
    siatka->addWidget(DateEdit1, 0, 1);
    siatka->addWidget(DateTimePicker1, 0, 2);
    siatka->addWidget(doL, 1, 0);
    siatka->addWidget(DateEdit2, 1, 1);
    siatka->addWidget(DateTimePicker2, 1, 2);

    Button3 = new QPushButton(tr("OK"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setDefault(true);
    Button2 = new QPushButton(tr("аннулируй"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // OK goes through the check and not straight to accept(), so a wrong range cannot close the
    // window; cancel needs no check.
    connect(Button3, &QPushButton::clicked, this, &TFWybor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addLayout(przyciski);
}

void TFWybor::ustaw(const ZakresDat& zakres)
{
    // The time edits show only HH:mm but would keep seconds set into them. An invalid date-time
    // stays invalid here, and Qt's edits ignore it and keep what they had.
    const QDateTime s = DoPelnejMinuty(zakres.start);
    const QDateTime k = DoPelnejMinuty(zakres.koniec);
    DateEdit1->setDate(s.date());
    DateTimePicker1->setTime(s.time());
    DateEdit2->setDate(k.date());
    DateTimePicker2->setTime(k.time());
}

ZakresDat TFWybor::zakres() const
{
    // Cutting both ends lets a range within one minute pass the check: 10:15:40 to 10:15:10
    // becomes 10:15 to 10:15, which is accepted.
    return {DoPelnejMinuty(QDateTime(DateEdit1->date(), DateTimePicker1->time())),
            DoPelnejMinuty(QDateTime(DateEdit2->date(), DateTimePicker2->time()))};
}

void TFWybor::Button1Click()
{
    if (ZakresDatPoprawny(zakres())) {
        accept();
        return;
    }
    ui::prompt().message(ui::MessageIcon::Warning, windowTitle(), tr("Ошибочный предел дат"));
}

bool WybierzZakresDat(QDateTime& start, QDateTime& koniec, const QString& podpis, QWidget* parent,
                      const std::function<QDateTime()>& teraz)
{
    TFWybor okno(parent);
    okno.setWindowTitle(podpis);
    start = DoPelnejMinuty(start);
    // The end the caller passed in is overwritten without being read. A start later than now still
    // opens the dialog, but OK refuses it until one of the ends is changed.
    koniec = DoPelnejMinuty(teraz ? teraz() : QDateTime::currentDateTime());
    okno.ustaw({start, koniec});
    if (okno.exec() != QDialog::Accepted)
        return false;
    // Read while the dialog still exists; Button1Click has already checked these values.
    const ZakresDat z = okno.zakres();
    start = z.start;
    koniec = z.koniec;
    ZapamietajZakresDat(z);
    return true;
}

}  // namespace vyx
