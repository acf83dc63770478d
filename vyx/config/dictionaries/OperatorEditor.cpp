/*
 * Asks for an operator's number and name in a small modal dialog and hands both back through
 * references. EdytujOperatora creates the dialog, runs it and copies the field texts out; storing
 * them is left to the caller.
 */
#include "vyx/config/dictionaries/OperatorEditor.h"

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
    numer_ = new QLineEdit(QString::number(numer), this);
    numer_->setObjectName(QStringLiteral("EditNr"));
    numer_->setValidator(new QIntValidator(0, 2147483647, numer_));
    nazwa_ = new QLineEdit(nazwa, this);
    nazwa_->setObjectName(QStringLiteral("EditNazwa"));
    nazwa_->setMaxLength(100);
    nazwa_->setMinimumWidth(300);
    pola->addRow(tr("№"), numer_);
    pola->addRow(tr("Наименование"), nazwa_);
    uklad->addLayout(pola);
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { accept(); }, [this] { reject(); }));
    // The read-only number field takes no focus, so the cursor is put straight into the name.
    if (numerTylkoDoOdczytu) {
        poleTylkoDoOdczytu(numer_);
        nazwa_->setFocus();
    }
}

bool EdytujOperatora(int& numer, QString& nazwa, bool numerTylkoDoOdczytu, QWidget* parent)
{
    Tfoperedit okno(numer, nazwa, numerTylkoDoOdczytu, parent);
    const bool ok = okno.exec() == QDialog::Accepted;
    // Both references are overwritten on cancel as well, so the caller must check the result
    // before using them. An empty number reads as 0.
    numer = okno.poleNumeru()->text().toInt();
    nazwa = okno.poleNazwy()->text();
    return ok;
}

}  // namespace vyx
