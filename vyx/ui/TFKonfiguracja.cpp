/*
 * Edits a TKonfigUstaw in a modal dialog: the constructor copies the settings into the widgets,
 * and ustawienia() reads them back into a new record. EdytujKonfiguracje joins the two and
 * overwrites the caller's record after OK, so a cancel leaves it as it was. The code writes to no
 * storage itself; trzebaZapisacTrybPracy compares the records from before and after for a caller
 * that must decide on that.
 */
#include "vyx/ui/TFKonfiguracja.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/OkCancelRow.h"

namespace vyx {

bool trzebaZapisacTrybPracy(const TKonfigUstaw& przed, const TKonfigUstaw& po)
{
    // Network mode with the same path "srv:base" before and after still gives true, as the path is
    // not compared. Direct mode in both records gives false even if the path text differs.
    return po.trybSieciowy != przed.trybSieciowy || (po.trybSieciowy && !po.sciezkaBazy.isEmpty());
}

TFKonfiguracja::TFKonfiguracja(const TKonfigUstaw& u, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FKonfiguracja"));
    // The first letter is a Latin K, as the program has always shown it.
    setWindowTitle(tr("Kонфигурация программы"));
    auto* layout = new QVBoxLayout(this);
    strony = new QTabWidget(this);
    layout->addWidget(strony);

    auto* opcje = new QWidget(strony);
    opcje->setObjectName(QStringLiteral("TabSheet1"));
    auto* opcjeLayout = new QVBoxLayout(opcje);
    auto* typ = new QGroupBox(tr("Tип работы"), opcje);
    typ->setObjectName(QStringLiteral("RadioGroup1"));
    auto* typLayout = new QVBoxLayout(typ);
    // Both buttons share the parent typ, so Qt keeps them mutually exclusive and watching
    // sieciowyRadio alone is enough to follow the mode.
    prostyRadio = new QRadioButton(tr("Прямый"), typ);
    prostyRadio->setObjectName(QStringLiteral("Prosty"));
    sieciowyRadio = new QRadioButton(tr("Сетевой"), typ);
    sieciowyRadio->setObjectName(QStringLiteral("Sieciowy"));
    typLayout->addWidget(prostyRadio);
    typLayout->addWidget(sieciowyRadio);
    opcjeLayout->addWidget(typ);
    opcjeLayout->addWidget(new QLabel(tr("Наименование сервера (сервер:<дорожка на сервере >)"), opcje));
    sciezka = new QLineEdit(opcje);
    sciezka->setObjectName(QStringLiteral("Edit1"));
    opcjeLayout->addWidget(sciezka);
    opcjeLayout->addStretch();
    strony->addTab(opcje, tr("Опции"));

    auto* urzadzenia = new QWidget(strony);
    urzadzenia->setObjectName(QStringLiteral("TabSheet2"));
    auto* urzLayout = new QVBoxLayout(urzadzenia);
    auto* qvex = new QGroupBox(QStringLiteral("Qvex 700"), urzadzenia);
    auto* qvexLayout = new QVBoxLayout(qvex);
    offline = new QCheckBox(tr("офлайн режим разрешен"), qvex);
    offline->setObjectName(QStringLiteral("CheckBox1"));
    qvexLayout->addWidget(offline);
    urzLayout->addWidget(qvex);
    urzLayout->addStretch();
    strony->addTab(urzadzenia, tr("Установка устройст управления"));

    layout->addWidget(ui::okCancelBox(this, QStringLiteral("OK"), tr("аннулируй")).box);

    (u.trybSieciowy ? sieciowyRadio : prostyRadio)->setChecked(true);
    sciezka->setText(u.sciezkaBazy);
    offline->setChecked(u.offlineQvex700);
    connect(sieciowyRadio, &QRadioButton::toggled, this, &TFKonfiguracja::odswiezSciezke);
    // The setChecked above ran before the connection, and in direct mode sieciowyRadio does not
    // toggle at all, so the initial state of the path field must be set by hand.
    odswiezSciezke();
    strony->setCurrentIndex(0);
}

void TFKonfiguracja::odswiezSciezke()
{
    // Enabled with the window colour for network mode, greyed otherwise.
    sciezka->setEnabled(sieciowyRadio->isChecked());
}

TKonfigUstaw TFKonfiguracja::ustawienia() const
{
    TKonfigUstaw u;
    u.trybSieciowy = sieciowyRadio->isChecked();
    // Disabling the field keeps its text, so a path typed for network mode is returned in direct
    // mode too.
    u.sciezkaBazy = sciezka->text();
    u.offlineQvex700 = offline->isChecked();
    return u;
}

bool EdytujKonfiguracje(TKonfigUstaw& ustawienia, QWidget* parent)
{
    TFKonfiguracja okno(ustawienia, parent);
    if (okno.exec() != QDialog::Accepted)
        return false;
    ustawienia = okno.ustawienia();
    return true;
}

}  // namespace vyx
