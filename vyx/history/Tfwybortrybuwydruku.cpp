/*
 * Lets the user pick how a table is printed and remembers the choice in an ini file. The stored
 * settings are loaded into the dialog's widgets, and once its modal loop ends the widgets are read
 * back, written to the same file and returned to the caller. Reading the settings alone needs no
 * dialog.
 */
#include "vyx/history/Tfwybortrybuwydruku.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ini/IniFile.h"
#include "vyx/core/ProcessSettings.h"

namespace vyx {

namespace {

const QString kParametry = QStringLiteral("Parametry");

QString sciezka(const QString& plikIni)
{
    return plikIni.isEmpty() ? QDir(processSettings().programFolder()).filePath(QStringLiteral("ustawienia.ini"))
                             : plikIni;
}

}  // namespace

Tfwybortrybuwydruku::Tfwybortrybuwydruku(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fwybortrybuwydruku"));
    setWindowTitle(tr("Print"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(tr("Tип"), this);
    grupa->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gl = new QVBoxLayout(grupa);
    wszystkie_ = new QRadioButton(tr("Все отсчеты"), grupa);
    zakres_ = new QRadioButton(tr("Диапазон"), grupa);
    gl->addWidget(wszystkie_);
    gl->addWidget(zakres_);
    l->addWidget(grupa);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(tr("Предел каждые"), this));
    minuty_ = new QSpinBox(this);
    minuty_->setObjectName(QStringLiteral("SpinEdit1"));
    minuty_->setRange(1, 100000);
    wiersz->addWidget(minuty_);
    wiersz->addWidget(new QLabel(tr("[min]"), this));
    l->addLayout(wiersz);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Both radio buttons share one parent, so they exclude each other: checking wszystkie_
    // unchecks zakres_, and this single connection also disables the minutes.
    connect(zakres_, &QRadioButton::toggled, minuty_, &QWidget::setEnabled);
    wszystkie_->setChecked(true);
    // zakres_ starts unchecked and so has emitted no toggled signal yet; the initial state is set
    // by hand.
    minuty_->setEnabled(false);
}

void Tfwybortrybuwydruku::ustaw(const TrybWydruku& t)
{
    (t.PrintMode == 1 ? zakres_ : wszystkie_)->setChecked(true);
    minuty_->setEnabled(t.PrintMode == 1);
    // The spin box clamps to 1..100000: a stored 0 shows as 1, and 1 is what tryb() then returns.
    minuty_->setValue(t.PrintFrequency);
}

TrybWydruku Tfwybortrybuwydruku::tryb() const
{
    // The minutes are returned in mode 0 too, so the interval survives a switch to all samples.
    return TrybWydruku{zakres_->isChecked() ? 1 : 0, minuty_->value()};
}

TrybWydruku CzytajTrybWydruku(const QString& plikIni)
{
    const ini::IniFile ini(sciezka(plikIni));
    TrybWydruku t;
    // The struct's own initial value is the fallback for a missing key.
    t.PrintMode = ini.ReadInteger(kParametry, QStringLiteral("PrintMode"), t.PrintMode);
    t.PrintFrequency = ini.ReadInteger(kParametry, QStringLiteral("PrintFrequency"), t.PrintFrequency);
    return t;
}

TrybWydruku WybierzTrybWydruku(QWidget* parent, const QString& plikIni)
{
    Tfwybortrybuwydruku okno(parent);
    okno.ustaw(CzytajTrybWydruku(plikIni));
    okno.exec();
    const TrybWydruku t = okno.tryb();
    ini::IniFile ini(sciezka(plikIni));
    ini.WriteInteger(kParametry, QStringLiteral("PrintMode"), t.PrintMode);
    ini.WriteInteger(kParametry, QStringLiteral("PrintFrequency"), t.PrintFrequency);
    return t;
}

}  // namespace vyx
