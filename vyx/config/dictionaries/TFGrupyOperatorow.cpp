/*
 * Runs the modal window of operator groups and the operators in the current group. Group edits go
 * through edytorGrupy and operator edits through edytorOperatora, while checks and storage are
 * done by GrupyOperatorow functions. After a change odswiez rereads the groups and restores the
 * current one by key; the row signal from that refill makes otworzSzczegoly load its operators.
 */
#include "vyx/config/dictionaries/TFGrupyOperatorow.h"

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/dictionaries/TFNowyCzujnikN.h"
#include "vyx/config/dictionaries/Tfoperedit.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/OperatorGroups.h"

namespace vyx {

namespace {

QStringList linie(const char* sql)
{
    return QString::fromUtf8(sql).split(QLatin1Char('\n'));
}

}  // namespace

TFGrupyOperatorow::TFGrupyOperatorow(Tdm1& dm, QWidget* parent)
    : DictionaryWindow(dm, QStringLiteral("ID_GRUPY"), parent)
    , grupy_(dm.IBTransactionGet, linie(GrupyOperatorow::kZapytanieGrup))
    , operatorzy_(dm.IBTransactionGet, linie(GrupyOperatorow::kZapytanieOperatorow))
{
    setObjectName(QStringLiteral("FGrupyOperatorow"));
    setWindowTitle(tr("Группы операторов"));
    auto* g = new DictionaryGrid(
        grupy_, {{QStringLiteral("ID_GRUPY"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}}, this);
    g->setObjectName(QStringLiteral("DBGridGrupy"));
    auto* o = new DictionaryGrid(
        operatorzy_, {{QStringLiteral("ID_OPERATOR"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}},
        this);
    o->setObjectName(QStringLiteral("DBGridOperatorzy"));
    zbuduj(g, tr("Операторы"), o);
    dodajPrzycisk(false, "BtnNowaGrupa", tr("Добавить"), tr("Добавить"), [this] { nowaGrupa(); });
    dodajPrzycisk(false, "BtnEdytujGrupe", tr("Издание"), tr("Издание"), [this] { edytujGrupe(); });
    dodajPrzycisk(false, "BtnUsunGrupe", tr("Снятие "), tr("Снятие "), [this] { usunGrupe(); });
    dodajPrzycisk(true, "BtnDodajOperatora", tr("Добавить"), tr("Добавить"), [this] { dodajOperatora(); });
    dodajPrzycisk(true, "BtnEdytujOperatora", tr("Издание"), tr("Издание"), [this] { edytujOperatora(); });
    dodajPrzycisk(true, "BtnUsunOperatora", tr("Снятие "), tr("Снятие "), [this] { usunOperatora(); });
    // The generic number-and-name editor is enough for groups, given the table and its key column.
    // Being a member, it can be replaced after construction.
    edytorGrupy = [this](int klucz) {
        EdytujNrNazwa(dm_, klucz, QStringLiteral("grupy_oper"), QStringLiteral("id_grupy"), this);
    };
    edytorOperatora = [this](int& numer, QString& nazwa, bool tylkoOdczyt) {
        return EdytujOperatora(numer, nazwa, tylkoOdczyt, this);
    };
}

void TFGrupyOperatorow::odswiez()
{
    // Read before close, since the key comes from the open statement; if the group is gone
    // afterwards, the first row becomes current.
    const int klucz = biezacyKlucz();
    grupy_.close();
    otworz(grupy_);
    siatkaGlowna()->wypelnij(QStringLiteral("ID_GRUPY"), klucz);
}

// ID_GRUPY is bound anew before each opening, so the operators always belong to the master's
// current row; without a group the key is 0.
void TFGrupyOperatorow::otworzSzczegoly()
{
    operatorzy_.close();
    operatorzy_.setParam(QStringLiteral("ID_GRUPY"), biezacyKlucz());
    otworz(operatorzy_);
    siatkaSzczegolow()->wypelnij();
}

void TFGrupyOperatorow::nowaGrupa()
{
    edytorGrupy(-1);
    odswiez();
}

void TFGrupyOperatorow::edytujGrupe()
{
    if (biezacyKlucz() >= 1)
        edytorGrupy(biezacyKlucz());
    odswiez();
}

void TFGrupyOperatorow::usunGrupe()
{
    const int klucz = biezacyKlucz();
    // Short-circuit order matters: the question appears only when a group is current.
    if (klucz > 0 && ui::PytanieWlasne(tr("Хочешь ли удалить выбранную группу?")) == ui::kOwnYes)
        GrupyOperatorow::usunGrupe(dm_, klucz);
    odswiez();
}

void TFGrupyOperatorow::dodajOperatora()
{
    const int grupa = biezacyKlucz();
    if (grupa <= 0)
        return;
    // This number is a proposal that the user may overwrite, because the editor is opened with an
    // editable number.
    int numer = GrupyOperatorow::nastepnyOperator(dm_, grupa);
    QString nazwa;
    if (!edytorOperatora(numer, nazwa, false))
        return;
    // Checked after editing for that reason. If 5 was proposed but the user typed 2 and the group
    // already has operator 2, a message is shown and nothing is stored. The check covers this
    // group, not the others.
    if (GrupyOperatorow::jestOperator(dm_, grupa, numer)) {
        ui::PokazKomunikat(tr("Оператор с указанным номером уже записанный"));
        return;
    }
    GrupyOperatorow::dodajOperatora(dm_, grupa, numer, nazwa);
    odswiez();
}

void TFGrupyOperatorow::edytujOperatora()
{
    if (siatkaSzczegolow()->pusta())
        return;
    const int grupa = biezacyKlucz();
    int numer = siatkaSzczegolow()->wartosc(QStringLiteral("ID_OPERATOR")).toInt();
    QString nazwa = siatkaSzczegolow()->wartosc(QStringLiteral("NAZWA")).toString();
    // The number is read-only here because it identifies the row together with the group;
    // zmienOperatora then finds the operator by it and stores the name.
    if (!edytorOperatora(numer, nazwa, true))
        return;
    GrupyOperatorow::zmienOperatora(dm_, grupa, numer, nazwa);
    odswiez();
}

void TFGrupyOperatorow::usunOperatora()
{
    if (ui::PytanieWlasne(tr("Хочешь ли удалить выбранного оператора?")) != ui::kOwnYes)
        return;
    // Both keys come from the operator's own row rather than from the master grid. Without the
    // empty check, null values would turn into key 0.
    if (!siatkaSzczegolow()->pusta())
        GrupyOperatorow::usunOperatora(dm_, siatkaSzczegolow()->wartosc(QStringLiteral("ID_GRUPY")).toInt(),
                                       siatkaSzczegolow()->wartosc(QStringLiteral("ID_OPERATOR")).toInt());
    odswiez();
}

int PokazGrupyOperatorow(Tdm1& dm, bool wybor, QWidget* parent)
{
    TFGrupyOperatorow okno(dm, parent);
    return okno.pokaz(wybor);
}

}  // namespace vyx
