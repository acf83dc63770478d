/*
 * Builds the TKR 023 window: the value table, ten relay switches in one row, the chart copy and an
 * identification grid that the show routine hides. pokazWidok copies texts and visibility flags
 * from the logic object. The show routine refreshes once, hides the identification parts and lets
 * the timer run only while the dialog is open.
 */
#include "vyx/ui/details/Tfszczegolytkr023.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace vyx {

Tfszczegolytkr023::Tfszczegolytkr023(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad, QWidget* parent)
    // The switches keep their own glyphs.
    : OknoWartosci(logika_, {}, parent)
    , logika_(kafelek, std::move(uslugi), tylkoPodglad)
{
    setObjectName(QStringLiteral("Tfszczegolytkr023"));
    const int szerokosc = 648;
    zbudujRamke(szerokosc, 420);
    zbudujWartosci(szerokosc, 390);
    ObrazSterownika->setPixmap(RysunekSterownika(QStringLiteral("TKR 023"), QColor(205, 225, 200)));
    L_FazaTxt->setText(tr("Фаза"));
    Label9->setText(tr("Фаза"));
    Gauge1->hide();

    // The design's identification grid, hidden by the show routine.
    Label17 = etykieta(this, QStringLiteral("Label17"), QRect(10, 296, 300, 18), 9, true);
    Label17->setText(tr("Идентификация"));
    zbudujSiatke({tr("Tип"), tr("Наименование")});
    // The grid reaches down to y 464 in a frame of 420 and lies under the relay box that starts at
    // y 300, so the layout only works while it is hidden.
    RxDBGrid1->setGeometry(10, 314, 300, 150);

    // Ten relays in one row with their numbers.
    GrupaPrzelacznikow = new QGroupBox(tr("Состояние выходов"), this);
    GrupaPrzelacznikow->setObjectName(QStringLiteral("GroupBox13"));
    // Mouse events pass the box and its children by, so the switches only display states and
    // cannot be clicked.
    GrupaPrzelacznikow->setAttribute(Qt::WA_TransparentForMouseEvents);
    GrupaPrzelacznikow->setFocusPolicy(Qt::NoFocus);
    GrupaPrzelacznikow->setGeometry(10, 300, 628, 80);
    for (int n = 1; n <= 10; ++n) {
        // Relay 1 stands at x 16 and relay 10 at 556, ending at 584 inside the 628 wide box.
        const int x = 16 + (n - 1) * 60;
        auto* numer = etykieta(GrupaPrzelacznikow, QStringLiteral("RxNumer%1").arg(n), QRect(x, 22, 28, 12), 7, false,
                               Qt::black, Qt::AlignHCenter);
        numer->setText(QString::number(n));
        auto* s = new PrzelacznikPrzekaznika(GrupaPrzelacznikow);
        s->setObjectName(QStringLiteral("RxSwitch%1").arg(n));
        s->setGeometry(x, 36, 28, 28);
        // Kept in relay order: index n - 1 holds relay n. The group box owns the switches.
        Przelaczniki.push_back(s);
    }

    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);
}

void Tfszczegolytkr023::pokazWidok()
{
    const WidokTkr023Logika& l = logika_;
    L_Program->setText(l.program);
    L_produkt->setText(l.produkt);
    L_tempZad->setText(l.tempZadana);
    L_temp->setText(l.temp);
    Label2->setText(l.tempBatonuZadana);
    Label5->setText(l.tempBatonu);
    L_wilgotnoscZad->setText(l.wilgotnoscZadana);
    L_CzasCykluZad->setText(l.czasKrokuZadany);
    L_czascyklu->setText(l.czasKroku);
    L_faza->setText(l.faza);
    Label_krok->setText(l.krok);
    L_Licznik->setText(l.licznik);
    L_odczyt->setVisible(l.odczytEtykietaWidoczna);
    // Both flags are needed: the gauge stays hidden while the panel is marked hidden, whatever its
    // own flag says.
    Gauge_Odczyt->setVisible(l.panelOdczytWidoczny && l.odczytGaugeWidoczny);
}

// pokazWidok neither fills nor shows these three, so later refreshes through it leave them hidden.
void Tfszczegolytkr023::UkryjIdentyfikacje()
{
    Label17->hide();
    RxDBGrid1->hide();
    L_wilgotnosc->hide();
}

void PokazSzczegolyTkr023(KafelekModel& kafelek, const UslugiWidoku& uslugi, bool tylkoPodglad, QWidget* parent)
{
    Tfszczegolytkr023 okno(kafelek, uslugi, tylkoPodglad, parent);
    okno.OdswiezWidok();
    okno.UkryjIdentyfikacje();
    okno.Timer1->start();
    // Blocks in its own event loop, where Timer1 ticks; the timer is stopped once the dialog has
    // closed.
    okno.exec();
    okno.Timer1->stop();
}

}  // namespace vyx
