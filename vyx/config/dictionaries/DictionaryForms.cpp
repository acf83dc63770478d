/*
 * Builds the parts that dictionary dialogs share: a button row, number and name fields, and the
 * form that holds them. The smaller builders feed polaWierszaNrNazwa, which also reads the table
 * through dm to fill the fields. Widgets get the dialog as parent, while the layouts are returned
 * without one, so the caller has to add them to the dialog's layout.
 */
#include "vyx/config/dictionaries/DictionaryForms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QIntValidator>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "vyx/core/dictionaries/NumberNameTables.h"

namespace vyx {

void poleTylkoDoOdczytu(QLineEdit* pole)
{
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    // palette() yields a copy here, so the changed Base colour reaches the field only through
    // setPalette.
    QPalette p = pole->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    pole->setPalette(p);
}

QBoxLayout* przyciskiZapiszAnuluj(QDialog* okno, std::function<void()> zapisz, std::function<void()> anuluj)
{
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    auto* z = new QPushButton(QCoreApplication::translate("vyx::Slowniki", "Записать"), okno);
    z->setObjectName(QStringLiteral("BitBtnZapisz"));
    z->setToolTip(QCoreApplication::translate("vyx::Slowniki", "Записать"));
    z->setDefault(true);
    // With okno as the context object, the callback is disconnected when the dialog is destroyed.
    QObject::connect(z, &QPushButton::clicked, okno, std::move(zapisz));
    auto* a = new QPushButton(QCoreApplication::translate("vyx::Slowniki", "аннулируй"), okno);
    a->setObjectName(QStringLiteral("BitBtnAnuluj"));
    a->setToolTip(QCoreApplication::translate("vyx::Slowniki", "аннулируй"));
    a->setAutoDefault(false);
    QObject::connect(a, &QPushButton::clicked, okno, std::move(anuluj));
    dol->addWidget(z);
    dol->addWidget(a);
    return dol;
}

// The validator belongs to the field and is deleted with it. A read-only field goes without one
// because nothing can be typed there; its text is set by code.
QLineEdit* nowePoleNumeru(QWidget* okno, const QString& tekst, bool tylkoDoOdczytu)
{
    auto* pole = new QLineEdit(tekst, okno);
    pole->setObjectName(QStringLiteral("EditNr"));
    if (tylkoDoOdczytu)
        poleTylkoDoOdczytu(pole);
    else
        pole->setValidator(new QIntValidator(0, 2147483647, pole));
    return pole;
}

QLineEdit* nowePoleNazwy(QWidget* okno, const QString& tekst)
{
    auto* pole = new QLineEdit(tekst, okno);
    pole->setObjectName(QStringLiteral("EditNazwa"));
    pole->setMaxLength(100);
    pole->setMinimumWidth(300);
    return pole;
}

void wierszeNumerNazwa(QFormLayout* pola, QWidget* numer, QWidget* nazwa)
{
    pola->addRow(QCoreApplication::translate("vyx::Slowniki", "№"), numer);
    pola->addRow(QCoreApplication::translate("vyx::Slowniki", "Наименование"), nazwa);
}

QFormLayout* polaWierszaNrNazwa(QWidget* okno, Tdm1& dm, const TabelaNrNazwa& tabela, int klucz, QLineEdit*& numer,
                                QLineEdit*& nazwa)
{
    auto* pola = new QFormLayout;
    numer = nowePoleNumeru(okno, QString(), true);
    nazwa = nowePoleNazwy(okno, QString());
    wierszeNumerNazwa(pola, numer, nazwa);
    // For klucz -1 the name stays empty and the number is the one nastepnyNumer gives while the
    // form is being built. For klucz 7 the number field shows 7 and czytajNazwe supplies the name.
    if (klucz == -1) {
        numer->setText(QString::number(nastepnyNumer(dm, tabela)));
    } else {
        numer->setText(QString::number(klucz));
        nazwa->setText(czytajNazwe(dm, tabela, klucz));
    }
    return pola;
}

}  // namespace vyx
