/*
 * Provides two dialogs for identifiers: one edits a single identifier, the other a group header
 * with twelve kind choosers. Both fill their choosers through wypelnijRodzaje and read them
 * through wybranyRodzaj, with -1 standing for no choice in both directions. The first dialog
 * writes nothing to the database and hands its values back through EdytujIdentyfikator. The second
 * saves by itself through ZapiszGrupeIdent and stays open when that fails.
 */
#include "vyx/config/dictionaries/Tfeditident.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/config/dictionaries/DictionaryForms.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/NumberNameTables.h"

namespace vyx {

namespace {

// The kinds by name into a chooser (ID_NAGLOWEK as item data); `wybrany` preselected, none
// when it is -1 or not in the list.
void wypelnijRodzaje(Tdm1& dm, QComboBox* lista, int wybrany)
{
    // The statement is stored as one text with line breaks, while the query is given a list of
    // lines.
    db::Query q(dm.IBTransactionGet,
                QString::fromLatin1(GrupyIdent::kZapytanieRodzajowWgNazwy).split(QLatin1Char('\n')));
    q.open();
    for (q.first(); !q.eof(); q.next())
        lista->addItem(q.field(QStringLiteral("NAZWA")).toString(), q.field(QStringLiteral("ID_NAGLOWEK")).toInt());
    q.close();
    // The index has to be set even for no choice, since QComboBox selects its first item by itself
    // when filled. findData gives -1 for a kind that is not in the list, which also clears the
    // selection.
    lista->setCurrentIndex(wybrany == -1 ? -1 : lista->findData(wybrany));
}

int wybranyRodzaj(const QComboBox* lista)
{
    // Without the index test an empty selection would read as 0, because an invalid QVariant
    // converts to 0, and not as -1.
    return lista->currentIndex() < 0 ? -1 : lista->currentData().toInt();
}

}  // namespace

Tfeditident::Tfeditident(Tdm1& dm, int rodzaj, const QString& identyfikator, const QString& nazwa, bool tylkoDoOdczytu,
                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("feditident"));
    setWindowTitle(tr("Издание"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    identyfikator_ = new QLineEdit(identyfikator, this);
    identyfikator_->setObjectName(QStringLiteral("EditIdentyfikator"));
    // The limit also applies to the text already set: an identifier of 34 characters is cut to 30
    // here.
    identyfikator_->setMaxLength(30);
    nazwa_ = nowePoleNazwy(this, nazwa);
    rodzaj_ = new QComboBox(this);
    rodzaj_->setObjectName(QStringLiteral("ComboBoxRodzaj"));
    wypelnijRodzaje(dm, rodzaj_, rodzaj);
    pola->addRow(tr("Tип"), rodzaj_);
    pola->addRow(tr("Идентификатор"), identyfikator_);
    pola->addRow(tr("Наименование"), nazwa_);
    uklad->addLayout(pola);
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { zapisz(); }, [this] { reject(); }));
    // With the identifier and the kind locked, the name is the one field left to edit, so it gets
    // the focus.
    if (tylkoDoOdczytu) {
        poleTylkoDoOdczytu(identyfikator_);
        rodzaj_->setEnabled(false);
        nazwa_->setFocus();
    }
}

int Tfeditident::rodzaj() const
{
    return wybranyRodzaj(rodzaj_);
}

void Tfeditident::zapisz()
{
    if (rodzaj_->currentIndex() < 0) {
        ui::PokazKomunikat(tr("Укажите, пожалуйста вид идентификатора"));
        return;
    }
    accept();
}

bool EdytujIdentyfikator(Tdm1& dm, int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoDoOdczytu,
                         QWidget* parent)
{
    Tfeditident okno(dm, rodzaj, identyfikator, nazwa, tylkoDoOdczytu, parent);
    // exec only hides the dialog, so its fields can still be read below. The arguments are
    // overwritten after a cancel too, so a caller must test the result before using them.
    const bool ok = okno.exec() == QDialog::Accepted;
    rodzaj = okno.rodzaj();
    identyfikator = okno.poleIdentyfikatora()->text();
    nazwa = okno.poleNazwy()->text();
    return ok;
}

TForm9::TForm9(Tdm1& dm, int klucz, const GrupyIdent::RodzajePozycji& rodzaje, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , klucz_(klucz)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(tr("Группы идентификаторов"));
    auto* uklad = new QVBoxLayout(this);
    const TabelaNrNazwa grupy{QStringLiteral("GRUPY_IDENTYFIKATOROW"), QStringLiteral("ID_GRUPY")};
    // The helper fills in numer_ and nazwa_, which the focus call below and zapisz rely on.
    uklad->addLayout(polaWierszaNrNazwa(this, dm_, grupy, klucz_, numer_, nazwa_));
    auto* siatka = new QGridLayout;
    for (int n = 0; n < 12; ++n) {
        auto* l = new QComboBox(this);
        l->setObjectName(QStringLiteral("ComboBoxID%1").arg(n + 1));
        l->setMinimumWidth(180);
        // The kinds query runs anew for each chooser, twelve times per dialog.
        wypelnijRodzaje(dm, l, rodzaje[n]);
        listy_[n] = l;
        // The choosers stand in two blocks of six rows, each block taking a label column and a
        // chooser column. For n = 7 the row is 1, the label goes to column 2 and the chooser to
        // column 3, under the caption ID8.
        siatka->addWidget(new QLabel(tr("ID%1: ").arg(n + 1), this), n % 6, (n / 6) * 2);
        siatka->addWidget(l, n % 6, (n / 6) * 2 + 1);
    }
    uklad->addLayout(siatka);
    auto* uwaga = new QLabel(tr("Если данный идентификатор не будет найден среди определенных идентификаторов, вид "
                                "будет определяться на основании номера идентификатора"),
                             this);
    uwaga->setObjectName(QStringLiteral("LabelUwaga"));
    uwaga->setWordWrap(true);
    uwaga->hide();
    uklad->addWidget(uwaga);
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { zapisz(); }, [this] { reject(); }));
    nazwa_->setFocus();
}

GrupyIdent::RodzajePozycji TForm9::rodzaje() const
{
    // Starts from the "no kinds" value, then overwrites positions 0 to 11 in the same order as the
    // constructor read them.
    GrupyIdent::RodzajePozycji r = GrupyIdent::kBezRodzajow;
    for (int n = 0; n < 12; ++n)
        r[n] = wybranyRodzaj(listy_[n]);
    return r;
}

void TForm9::zapisz()
{
    // The key the dialog was opened with travels beside the number in the field. When the write
    // fails the window stays open with the entries intact.
    if (GrupyIdent::ZapiszGrupeIdent(dm_, klucz_, numer_->text().toInt(), nazwa_->text(), rodzaje()))
        accept();
}

void EdytujGrupeIdent(Tdm1& dm, int klucz, const GrupyIdent::RodzajePozycji& rodzaje, QWidget* parent)
{
    TForm9 okno(dm, klucz, rodzaje, parent);
    okno.exec();
}

}  // namespace vyx
