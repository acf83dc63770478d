/*
 * Puts together the Qvex 700 window: value table, identifiers with relay outputs, and two things
 * laid over the table, a service grid and a chart copy. The texts come from the logic object, and
 * pokazWidok copies them into the labels and the seven service rows. F11 is bound as a callback in
 * the constructor and runs the history hook from the options, with the database flag lowered for
 * that time.
 */
#include "vyx/ui/details/Tfszczegolyqvex700.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>

namespace vyx {

namespace {

const QColor kBiezaca(170, 90, 0);
const QColor kNaglowek(1, 89, 118);

}  // namespace

// The order of initialisation matters: the base takes opcje.ikony and logika_ reads
// opcje.tylkoPodglad before opcje_ moves the structure away. Members follow their declaration
// order in the class, so opcje_ has to stay declared after logika_.
Tfszczegolyqvex700::Tfszczegolyqvex700(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaQvex700 opcje,
                                       QWidget* parent)
    : OknoWartosci(logika_, opcje.ikony, parent)
    , logika_(kafelek, std::move(uslugi), opcje.tylkoPodglad)
    , opcje_(std::move(opcje))
{
    setObjectName(QStringLiteral("Tfszczegolyqvex700"));
    setWindowTitle(QStringLiteral("Qvex 700"));
    zbudujRamke(648, 493);

    L_Alarm->setGeometry(10, 32, 560, 44);
    Image_error->setGeometry(580, 32, 54, 50);

    zbudujLinieProcesu(10, 120, 470);

    zbudujTabele();

    // Identifiers and relay outputs.
    zbudujIdentyfikacje(
        {QStringLiteral("1-8"), QStringLiteral("9-16"), QStringLiteral("17-24"), QStringLiteral("25-32")});

    // Bottom line.
    L_Wersja->setGeometry(10, 462, 250, 24);
    L_Data->setGeometry(262, 462, 180, 24);
    Panel_Odczyt->setGeometry(446, 464, 196, 20);
    L_odczyt->setText(tr("Считывание "));

    // Service panel (F10): six analog inputs and the humidity, over the value table.
    PanelF10 = new QWidget(this);
    PanelF10->setObjectName(QStringLiteral("PanelF10"));
    PanelF10->setGeometry(330, 140, 254, 151);
    PanelF10->setAutoFillBackground(true);
    PanelF10->hide();
    // Hands the panel to the base through its pointer; nothing in this class shows the panel again
    // after the hide above.
    PanelSerwisowy = PanelF10;
    StringGridF10 = new QTableWidget(7, 2, PanelF10);
    StringGridF10->setObjectName(QStringLiteral("StringGridF10"));
    StringGridF10->setGeometry(0, 0, 254, 151);
    StringGridF10->horizontalHeader()->hide();
    StringGridF10->verticalHeader()->hide();
    // Seven rows of 21 pixels take 147 of the 151 in height and the columns 250 of the 254 in
    // width, so the content fits without scroll bars.
    StringGridF10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridF10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridF10->setFocusPolicy(Qt::NoFocus);
    StringGridF10->setSelectionMode(QAbstractItemView::NoSelection);
    StringGridF10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridF10->setColumnWidth(0, 150);
    StringGridF10->setColumnWidth(1, 100);
    for (int r = 0; r < 7; ++r) {
        StringGridF10->setRowHeight(r, 21);
        for (int c = 0; c < 2; ++c) {
            // Every cell needs its item, because pokazWidok calls setText on item(r, c) without a
            // null check. The table owns the items once they are set.
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            StringGridF10->setItem(r, c, item);
        }
    }
    // Ends at x 320, left of the service panel that starts at 330, so the two do not cover each
    // other.
    L_Licznik->setGeometry(10, 140, 310, 16);

    // Chart copy over the value table.
    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);

    naF11 = [this] { F11(); };
}

// Does nothing without a history hook. The scope guard puts the flag back to true also when the
// hook throws, and it does so whatever the flag held before the call.
void Tfszczegolyqvex700::F11()
{
    if (!opcje_.pokazHistorie)
        return;
    // The polling timer keeps its database connection while the history reads it.
    if (opcje_.moznaZamknacBaze)
        *opcje_.moznaZamknacBaze = false;
    auto przywroc = qScopeGuard([this] {
        if (opcje_.moznaZamknacBaze)
            *opcje_.moznaZamknacBaze = true;
    });
    opcje_.pokazHistorie(logika_.kafelek().Tag);
}

void Tfszczegolyqvex700::pokazWidok()
{
    const WidokQvex700Logika& l = logika_;
    L_Program->setText(l.program);
    L_produkt->setText(l.produkt);
    lboper->setText(l.operatorNazwa);
    L_tempZad->setText(l.tempZadana);
    L_temp->setText(l.temp);
    Label2->setText(l.tempBatonuZadana);
    Label5->setText(l.tempBatonu);
    L_wilgotnoscZad->setText(l.wilgotnoscZadana);
    L_wilgotnosc->setText(l.wilgotnosc);
    L_CzasCykluZad->setText(l.czasKrokuZadany);
    L_czascyklu->setText(l.czasKroku);
    L_faza->setText(l.faza);
    Label_krok->setText(l.nazwaKroku);
    L_Licznik->setText(l.licznik);
    // The count must match the rows built in the constructor and the size of wierszeF10; change
    // them together.
    for (int r = 0; r < 7; ++r) {
        StringGridF10->item(r, 0)->setText(l.wierszeF10[r].nazwa);
        StringGridF10->item(r, 1)->setText(l.wierszeF10[r].wartosc);
    }
}

void PokazSzczegolyQvex700(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaQvex700& opcje,
                           QWidget* parent)
{
    Tfszczegolyqvex700 okno(kafelek, uslugi, opcje, parent);
    okno.setFocus();
    PokazModalnie(okno);
}

}  // namespace vyx
