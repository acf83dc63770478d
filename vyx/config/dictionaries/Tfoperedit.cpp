/*
 * Edits an operator's number and name in a small modal dialog that checks nothing and writes
 * nothing to the database. EdytujOperatora runs it and copies both fields back.
 */
#include "vyx/config/dictionaries/Tfoperedit.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include "vyx/config/dictionaries/DictionaryForms.h"

namespace vyx {

Tfoperedit::Tfoperedit(int numer, const QString& nazwa, bool numerTylkoDoOdczytu, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("foperedit"));
    setWindowTitle(tr("Издание"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    numer_ = nowePoleNumeru(this, QString::number(numer), numerTylkoDoOdczytu);
    nazwa_ = nowePoleNazwy(this, nazwa);
    wierszeNumerNazwa(pola, numer_, nazwa_);
    uklad->addLayout(pola);
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { accept(); }, [this] { reject(); }));
    // A locked number leaves only the name to type, so the cursor starts there.
    if (numerTylkoDoOdczytu)
        nazwa_->setFocus();
}

bool EdytujOperatora(int& numer, QString& nazwa, bool numerTylkoDoOdczytu, QWidget* parent)
{
    Tfoperedit okno(numer, nazwa, numerTylkoDoOdczytu, parent);
    const bool ok = okno.exec() == QDialog::Accepted;
    // Text that is not a number becomes 0. Both values are overwritten after a cancel as well, so
    // the result decides whether they count.
    numer = okno.poleNumeru()->text().toInt();
    nazwa = okno.poleNazwy()->text();
    return ok;
}

}  // namespace vyx
