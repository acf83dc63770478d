/*
 * Builds the detail window of one family member and copies its computed values into the labels.
 * The constructor lays out the shared frame and table first, then adds or hides parts according to
 * the member. pokazWidok only transfers what logika_ already holds and derives no values of its
 * own. Keys arrive by two routes, through the window and through the grid's event filter, and both
 * apply the same rule from maF10. PokazSzczegolyTks ties construction and modal display together.
 */
#include "vyx/ui/details/TksDetailWindow.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace vyx {

QString KlasaWidokuTks(CzlonTks czlon)
{
    switch (czlon) {
    case CzlonTks::Tks050n:
        return QStringLiteral("TFSzczegoly50");
    case CzlonTks::Tks051n:
        return QStringLiteral("TForm8");
    case CzlonTks::Tks106n:
        return QStringLiteral("TfSzczegoly106");
    case CzlonTks::Tks150:
        return QStringLiteral("Tfszczegtks100");
    case CzlonTks::Tks2100:
        return QStringLiteral("Tfszczegoly2100");
    case CzlonTks::Belora:
        return QStringLiteral("TFszczegolyBelora");
    }
    return QString();
}

namespace {

// Gives the text painted on the drawn device panel; a value outside the enum gives a null string.
QString nazwaCzlonu(CzlonTks czlon)
{
    switch (czlon) {
    case CzlonTks::Tks050n:
        return QStringLiteral("TKS 050");
    case CzlonTks::Tks051n:
        return QStringLiteral("TKS 051");
    case CzlonTks::Tks106n:
        return QStringLiteral("TKS 106");
    case CzlonTks::Tks150:
        return QStringLiteral("TKS 150");
    case CzlonTks::Tks2100:
        return QStringLiteral("TKS 2100");
    case CzlonTks::Belora:
        return QStringLiteral("BELORA");
    }
    return QString();
}

}  // namespace

OknoSzczegolowTks::OknoSzczegolowTks(KafelekModel& kafelek, UslugiWidoku uslugi, CzlonTks czlon, bool tylkoPodglad,
                                     QWidget* parent)
    // The TKS switches keep their own glyphs: no relay icon templates.
    : OknoWartosci(logika_, {}, parent)
    , logika_(kafelek, std::move(uslugi), czlon, tylkoPodglad)
{
    setObjectName(KlasaWidokuTks(czlon));
    const int szerokosc = 648;
    const bool belora = czlon == CzlonTks::Belora;
    // The Belora has no grid and keeps its relays hidden: the window ends below the table.
    const int wysokosc = belora ? 330 : 500;
    // The frame comes first because zbudujWartosci moves labels it does not create, L_Alarm and
    // Image_error among them. The bottom line then starts 30 px above the window's end: at 300 for
    // Belora, at 470 for the others.
    zbudujRamke(szerokosc, wysokosc);
    zbudujWartosci(szerokosc, wysokosc - 30);
    const bool t2100 = czlon == CzlonTks::Tks2100;

    ObrazSterownika->setPixmap(RysunekSterownika(nazwaCzlonu(czlon), QColor(210, 215, 220)));
    if (t2100 || belora) {
        // The device picture by the TKS 100/050 option, chosen on the first refresh.
        ObrazSterownika->hide();
        // Both pictures take the rectangle of ObrazSterownika, and Image3 takes its pixmap as
        // well, so that label must already be placed and painted here. Image3 is the one showing
        // until pokazWidok applies trybTks100.
        Image3 = new QLabel(this);
        Image3->setObjectName(QStringLiteral("Image3"));
        Image3->setGeometry(ObrazSterownika->geometry());
        Image3->setPixmap(ObrazSterownika->pixmap());
        Image1 = new QLabel(this);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setGeometry(ObrazSterownika->geometry());
        Image1->setPixmap(RysunekSterownika(QStringLiteral("TKS 100"), QColor(235, 205, 160)));
        Image1->hide();
    }
    // nazwaKrokuWidoczna turns out false for this member in any case; hiding the row now avoids
    // showing it before the first refresh.
    if (czlon == CzlonTks::Tks150) {
        Label9->hide();
        Label_krok->hide();
    }

    if (!belora) {
        Label17 = etykieta(this, QStringLiteral("Label17"), QRect(10, 296, 300, 18), 9, true);
        Label17->setText(tr("Идентификация"));
        // The grid has to be built before it is placed, since the next two lines use RxDBGrid1.
        zbudujSiatke({tr("Tип"), tr("Наименование")});
        RxDBGrid1->setGeometry(10, 314, 300, 150);
        RxDBGrid1->setColumnWidth(0, 110);
    }
    // Runs for Belora too, so its 32 switches exist in Przelaczniki even though their group box is
    // hidden right after.
    zbudujPrzekazniki();
    if (belora) {
        // The Belora's relays and buffer gauge stay hidden.
        GrupaPrzelacznikow->hide();
        Gauge1->hide();
    }

    if (t2100 || belora) {
        // The channels 3 to 10 panel and the level line: F10 (and "Детали").
        Panel3 = new QWidget(this);
        Panel3->setObjectName(QStringLiteral("Panel3"));
        Panel3->setGeometry(10, 36, 124, 92);
        Panel3->setAutoFillBackground(true);
        Panel3->hide();
        PanelSerwisowy = Panel3;
        static const std::array<const char*, 8> nazwy
            = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
        // Eight labels 11 px high fill the panel: the last one starts at 2 + 7 * 11 = 79 and ends
        // at 90, inside the height of 92.
        for (int i = 0; i < 8; ++i)
            KanalyPanelu3[i] = etykieta(Panel3, QLatin1String(nazwy[i]), QRect(2, 2 + i * 11, 120, 11), 7);
    }
    if (t2100) {
        But_szczegoly = new QPushButton(tr("Детали"), this);
        But_szczegoly->setObjectName(QStringLiteral("But_szczegoly"));
        But_szczegoly->setGeometry(10, 130, 80, 22);
        // Without this a click would move the keyboard focus to the button, and a later Space
        // would press it again.
        But_szczegoly->setFocusPolicy(Qt::NoFocus);
        connect(But_szczegoly, &QPushButton::clicked, this, [this] {
            // isHidden reports the widget's own hide state and does not depend on whether the
            // window is on screen. The line and the panel are flipped separately, so if one of
            // them was switched alone they stay opposite to each other.
            L_Licznik->setVisible(L_Licznik->isHidden());
            Panel3->setVisible(Panel3->isHidden());
            // The panel covers the same corner as the device pictures, so it is brought to the
            // front.
            Panel3->raise();
        });
        // Only the read panel shows, without its gauge and label.
        Gauge_Odczyt->hide();
        L_odczyt->hide();
    }
}

// Places a number label and a switch for each relay, using the row and column from
// MiejscePrzekaznikaTks. Each cell is 12 px of number above 28 px of switch, and rows are 48 px
// apart, which leaves an 8 px gap.
void OknoSzczegolowTks::zbudujPrzekazniki()
{
    const CzlonTks czlon = logika_.czlon();
    GrupaPrzelacznikow = new QGroupBox(tr("Состояние выходов"), this);
    GrupaPrzelacznikow->setObjectName(QStringLiteral("GroupBox13"));
    // Display only: the switches take no input.
    GrupaPrzelacznikow->setAttribute(Qt::WA_TransparentForMouseEvents);
    GrupaPrzelacznikow->setFocusPolicy(Qt::NoFocus);
    GrupaPrzelacznikow->setGeometry(320, 296, 318, 168);
    const int ile = LiczbaPrzekaznikowTks(czlon);
    const int kolumn = czlon == CzlonTks::Tks2100 ? 9 : 8;
    // Nine columns need the tighter step to fit the 318 px group: the last switch ends at 10 + 8 *
    // 33 + 28 = 302. With eight columns it ends at 10 + 7 * 37 + 28 = 297.
    const int krok = kolumn == 9 ? 33 : 37;
    for (int n = 1; n <= ile; ++n) {
        const MiejscePrzekaznika m = MiejscePrzekaznikaTks(czlon, n);
        const int x = 10 + (m.kolumna - 1) * krok;
        const int y = 22 + (m.wiersz - 1) * 48;
        auto* numer = etykieta(GrupaPrzelacznikow, QStringLiteral("RxNumer%1").arg(n), QRect(x, y, 28, 12), 7, false,
                               Qt::black, Qt::AlignHCenter);
        numer->setText(QString::number(n));
        auto* s = new PrzelacznikPrzekaznika(GrupaPrzelacznikow);
        s->setObjectName(QStringLiteral("RxSwitch%1").arg(n));
        s->setGeometry(x, y + 12, 28, 28);
        // Switches are appended in relay order, not in screen order, so for Tks106n relay 8
        // follows relay 7 although it stands in column 6.
        Przelaczniki.push_back(s);
    }
}

// Must name the same members for which the constructor builds Panel3; otherwise F10 would be let
// through with no panel behind it.
bool OknoSzczegolowTks::maF10() const
{
    return logika_.czlon() == CzlonTks::Tks2100 || logika_.czlon() == CzlonTks::Belora;
}

void OknoSzczegolowTks::keyPressEvent(QKeyEvent* e)
{
    // Only Esc in the members without F10; none has F11.
    if (e->key() == Qt::Key_F11 || (e->key() == Qt::Key_F10 && !maF10())) {
        e->accept();
        return;
    }
    OknoWartosci::keyPressEvent(e);
}

// Key presses aimed at the grid are seen here before the grid handles them, so the rule of
// keyPressEvent is repeated. Returning true swallows the key; everything else goes on to the base
// filter.
bool OknoSzczegolowTks::eventFilter(QObject* o, QEvent* e)
{
    if (o == RxDBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_F11 || (k == Qt::Key_F10 && !maF10()))
            return true;
    }
    return OknoWartosci::eventFilter(o, e);
}

void OknoSzczegolowTks::pokazWidok()
{
    const WidokTksLogika& l = logika_;
    // Image1 and Image3 are created together, so testing one pointer covers both.
    if (Image1) {
        Image1->setVisible(l.trybTks100);
        Image3->setVisible(!l.trybTks100);
    }
    L_Program->setText(l.program);
    L_produkt->setText(l.produkt);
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
    // nazwaKrokuWidoczna is settled only by poPierwszymOdczycie, hence the wait for the first
    // refresh. The row is only ever hidden here, not shown again.
    if (!l.pierwszeOdswiezenie && !l.nazwaKrokuWidoczna) {
        Label9->hide();
        Label_krok->hide();
    }
    // Belora is skipped because setVisible could bring back the gauge that the constructor hid.
    if (l.czlon() != CzlonTks::Belora) {
        Gauge1->setVisible(l.gauge1Widoczny);
        Gauge1->setValue(l.gauge1Postep);
    }
    L_Licznik->setText(l.licznik);
    if (Panel3)
        for (int i = 0; i < 8; ++i)
            KanalyPanelu3[i]->setText(l.kanaly[i]);
}

void PokazSzczegolyTks(KafelekModel& kafelek, const UslugiWidoku& uslugi, CzlonTks czlon, bool tylkoPodglad,
                       QWidget* parent)
{
    // The window lives in this stack frame, so PokazModalnie has to run until the window is
    // closed. The services are copied into it, while the tile is passed by reference and must
    // outlive the call.
    OknoSzczegolowTks okno(kafelek, uslugi, czlon, tylkoPodglad, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
