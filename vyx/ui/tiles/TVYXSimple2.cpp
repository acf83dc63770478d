/*
 * Lays out a controller's tile at fixed pixel positions and repaints it from its TileModel. The
 * constructor builds the widgets once and gives the model a callback, poZmianie, which runs
 * pokaz(); that method copies texts, colours, visibility and pictures from the model into the
 * widgets. Clicks on the two small icons go to the model, while the chart and details buttons
 * leave the tile as signals carrying its Tag. The value table, the alarm panel and the trend chart
 * fill the same rectangle, and Widok picks which one shows.
 */
#include "vyx/ui/tiles/TVYXSimple2.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include "vyx/ui/tiles/TileArt.h"
#include "vyx/ui/tiles/TrendChart.h"

namespace vyx {

namespace {

constexpr int kSzerokosc = 248;
constexpr int kWysokosc = 207;
const QColor kKolorZadanej(46, 202, 254);
const QColor kKolorBiezacej(255, 204, 0);
const QColor kKolorPaska(1, 89, 118);
// Values that are not current: the last ones read, drawn greyed in the table.
const QColor kNotCurrentColour(150, 160, 166);
const QColor kTransferResultColour(170, 0, 0);

// Arial of the given point size as the form lays it out at 96 dpi, in pixels so that the
// labels keep their room on any screen; a condensed face where Arial itself is missing
// (its common replacements are wider).
QFont czcionka(int rozmiar, bool pogrubiona)
{
    QFont f(QStringLiteral("Arial"));
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11 and 10
    // points give 996 / 72 = 13.
    f.setPixelSize((rozmiar * 96 + 36) / 72);
    f.setBold(pogrubiona);
    // QFontInfo tells which font the system really uses, whereas QFont would only repeat the
    // requested name.
    if (!QFontInfo(f).family().contains(QLatin1String("Arial"), Qt::CaseInsensitive)) {
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans Narrow"),
                       QStringLiteral("DejaVu Sans Condensed")});
        f.setStretch(QFont::SemiCondensed);
    }
    return f;
}

QToolButton* przycisk(QWidget* rodzic, int x, int y, int w, int h)
{
    auto* b = new QToolButton(rodzic);
    b->setGeometry(x, y, w, h);
    b->setAutoRaise(true);
    b->setIconSize(QSize(w, h));
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return b;
}

void setTextColour(QLabel* l, const QColor& kolor)
{
    // pokaz() runs on each change of the model, so an unchanged colour is left alone and costs no
    // new palette.
    if (l->palette().color(QPalette::WindowText) == kolor)
        return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kolor);
    l->setPalette(p);
}

}  // namespace

// Makes a label in the tile's font and colour. Vertical centring is added to the given alignment,
// so a label that needs another one must set it afterwards, as the alarm text does.
QLabel* TVYXSimple2::etykieta(QWidget* rodzic, int x, int y, int w, int h, int rozmiar, bool pogrubiona,
                              const QColor& kolor, Qt::Alignment wyrownanie)
{
    auto* l = new QLabel(rodzic);
    l->setGeometry(x, y, w, h);
    l->setFont(czcionka(rozmiar, pogrubiona));
    l->setAlignment(wyrownanie | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kolor);
    l->setPalette(p);
    return l;
}

TVYXSimple2::TVYXSimple2(KafelekUslugi uslugi, QWidget* owner)
    : QFrame(owner)
    , model_(std::move(uslugi))
{
    setFixedSize(kSzerokosc, kWysokosc);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, QColor(178, 214, 238));
    setPalette(tlo);

    // Made before the other children: siblings stack in the order of creation, so the background
    // picture stays beneath them all.
    auto* obrazTla = new QLabel(this);
    obrazTla->setGeometry(0, 0, kSzerokosc, kWysokosc);
    obrazTla->setPixmap(ObrazTlaKafelka(kSzerokosc, kWysokosc));

    // Value table.
    PanelWartosci = new QWidget(this);
    PanelWartosci->setGeometry(4, 54, 235, 113);
    PanelWartosci->setAutoFillBackground(true);
    QPalette bialy = PanelWartosci->palette();
    bialy.setColor(QPalette::Window, Qt::white);
    PanelWartosci->setPalette(bialy);
    for (int i = 0; i < 6; ++i) {
        auto* pasek = new QLabel(PanelWartosci);
        // Strips 18 high at steps of 19 let one white pixel of the panel through as a rule between
        // rows. The sixth starts at 95 and ends at 113, the height of the panel.
        pasek->setGeometry(1, i * 19, 233, 18);
        pasek->setAutoFillBackground(true);
        QPalette pp = pasek->palette();
        pp.setColor(QPalette::Window, i == 0 ? Qt::white : kKolorPaska);
        pasek->setPalette(pp);
    }
    naglowekZadane_ = etykieta(PanelWartosci, 2, 2, 95, 15, 8, true, kKolorPaska, Qt::AlignHCenter);
    naglowekBiezace_ = etykieta(PanelWartosci, 137, 2, 95, 15, 8, true, kKolorPaska, Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i) {
        // Two pixels below the top of strip i + 1, since strip 0 holds the headings: 21, 40, 59
        // and 78.
        const int top = 21 + i * 19;
        wiersze_[i] = etykieta(PanelWartosci, 56, top, 121, 15, 8, false, Qt::white, Qt::AlignHCenter);
        zadane_[i] = etykieta(PanelWartosci, 5, top, 49, 15, 8, false, kKolorZadanej, Qt::AlignHCenter);
        biezace_[i] = etykieta(PanelWartosci, 177, top, 54, 15, 8, false, kKolorBiezacej, Qt::AlignHCenter);
    }
    // The last strip holds two captions, each followed by its value: the step's number and the
    // step's name.
    wiersze_[4] = etykieta(PanelWartosci, 4, 97, 38, 15, 8, false, Qt::white, Qt::AlignHCenter);
    wiersze_[5] = etykieta(PanelWartosci, 75, 97, 38, 15, 8, false, Qt::white, Qt::AlignHCenter);
    numerKroku_ = etykieta(PanelWartosci, 44, 97, 28, 15, 8, false, kKolorZadanej, Qt::AlignHCenter);
    nazwaKroku_ = etykieta(PanelWartosci, 115, 97, 117, 15, 8, false, kKolorBiezacej, Qt::AlignHCenter);

    // Alarm panel.
    PanelAlarmu = new QWidget(this);
    // The same rectangle as the value table, so it must start hidden; pokaz() switches between
    // them.
    PanelAlarmu->setGeometry(4, 54, 235, 113);
    PanelAlarmu->setAutoFillBackground(true);
    PanelAlarmu->setPalette(bialy);
    PanelAlarmu->hide();
    ObrazekBledu = new QLabel(PanelAlarmu);
    ObrazekBledu->setObjectName(QStringLiteral("ObrazekBledu"));
    ObrazekBledu->setGeometry(90, 30, 54, 50);
    ObrazekBledu->setPixmap(KlatkaBledu(0));
    ObrazekBledu->hide();
    EtykietaAlarmu = etykieta(PanelAlarmu, 6, 78, 223, 50, 10, true, Qt::red, Qt::AlignHCenter);
    EtykietaAlarmu->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    EtykietaAlarmu->setWordWrap(true);
    // The glyph sits higher than the form's 30 so that two lines of text fit in the panel.
    ObrazekBledu->move(90, 4);
    // The glyph now ends at 54, and the text runs from 56 to 112, inside the panel's 113.
    EtykietaAlarmu->setGeometry(6, 56, 223, 56);
    animacja_ = new QTimer(this);
    animacja_->setInterval(500);
    // Stopping the timer does not reset the counter, so the next animation goes on from the frame
    // after the last one shown.
    connect(animacja_, &QTimer::timeout, this, [this] { ObrazekBledu->setPixmap(KlatkaBledu(++klatka_)); });

    // Trend chart.
    PanelWykresu = new QWidget(this);
    PanelWykresu->setGeometry(4, 54, 235, 113);
    PanelWykresu->hide();
    WykresTrendu = new QCustomPlot(PanelWykresu);
    WykresTrendu->setGeometry(0, 0, 235, 113);
    WykresTrendu->setBackground(QColor(242, 242, 242));
    // QCustomPlot ignores margins set by hand on sides it manages itself, so this comes first. The
    // plot area is then 235 - 22 - 26 = 187 wide and 113 - 4 - 14 = 95 high.
    WykresTrendu->axisRect()->setAutoMargins(QCP::msNone);
    WykresTrendu->axisRect()->setMargins(QMargins(22, 4, 26, 14));
    PrzygotujWykresTrendu(*WykresTrendu, czcionka(6, false));

    // Buttons and icons.
    PrzyciskWykres = przycisk(this, 5, 165, 35, 33);
    // The hover pictures are the icons' active mode, which an auto-raise button shows
    // under the mouse.
    QIcon wykres(ObrazPrzyciskuWykresu(false));
    wykres.addPixmap(ObrazPrzyciskuWykresu(true), QIcon::Active);
    PrzyciskWykres->setIcon(wykres);
    PrzyciskSzczegoly = przycisk(this, 105, 165, 32, 31);
    QIcon szczegoly(ObrazPrzyciskuSzczegolow(false));
    szczegoly.addPixmap(ObrazPrzyciskuSzczegolow(true), QIcon::Active);
    PrzyciskSzczegoly->setIcon(szczegoly);
    IkonaWartosci = przycisk(this, 168, 168, 24, 24);
    IkonaWykresu = przycisk(this, 200, 168, 24, 24);
    // The Tag is read at the click, so a value given to the model after construction is the one
    // sent.
    connect(PrzyciskWykres, &QToolButton::clicked, this, [this] { emit pokazWykres(model_.Tag); });
    connect(PrzyciskSzczegoly, &QToolButton::clicked, this, [this] { emit pokazSzczegoly(model_.Tag); });
    // The click does not switch a panel here; the view changes when pokaz() reads Widok from the
    // model.
    connect(IkonaWartosci, &QToolButton::clicked, this, [this] { model_.IkonaClick(TileModel::Ikona::Wartosci); });
    connect(IkonaWykresu, &QToolButton::clicked, this, [this] { model_.IkonaClick(TileModel::Ikona::Wykresu); });

    // Name, program and product, state.
    EtykietaNazwa = etykieta(this, 30, 3, 214, 18, 10, true, Qt::white, Qt::AlignLeft);
    // The colours of the name, explained where they show.
    EtykietaNazwa->setToolTip(tr("Цвет названия:\n"
                                 "белый — ожидание опроса, показаны последние прочитанные значения\n"
                                 "зелёный — идёт опрос текущих значений\n"
                                 "жёлтый — идёт считывание регистраций\n"
                                 "красный — часы контроллера расходятся с часами компьютера более чем на час"));
    etykietaProgram_ = etykieta(this, 6, 23, 64, 13, 8, true, Qt::black, Qt::AlignLeft);
    etykietaProdukt_ = etykieta(this, 6, 36, 64, 13, 8, true, Qt::black, Qt::AlignLeft);
    wartoscProgram_ = etykieta(this, 70, 23, 172, 13, 8, true, Qt::black, Qt::AlignLeft);
    wartoscProdukt_ = etykieta(this, 70, 36, 172, 13, 8, true, Qt::black, Qt::AlignLeft);
    // Lies over the program and product lines, 27 to 46 against 23 to 48; the visibility flags of
    // the model decide which of them show.
    EtykietaStanu = etykieta(this, 6, 27, 233, 20, 12, true, Qt::black, Qt::AlignHCenter);
    EtykietaZapisu = etykieta(this, 41, 167, 63, 30, 7, true, Qt::red, Qt::AlignHCenter);
    EtykietaZapisu->setObjectName(QStringLiteral("EtykietaZapisu"));
    EtykietaZapisu->setWordWrap(true);
    EtykietaZapisu->hide();

    // Set only now because pokaz() touches all the widgets above. The direct call after it shows
    // the model's first state without waiting for a change.
    model_.poZmianie = [this] { pokaz(); };
    pokaz();
}

void TVYXSimple2::ustaw(QLabel* l, const EtykietaKafelka& e)
{
    if (l->text() != e.tekst)
        l->setText(e.tekst);
    l->setVisible(e.widoczna);
}

// Brings the whole tile in line with the model. It works from the current state and not from a
// difference, so it can be called at any time after construction, also twice in a row.
void TVYXSimple2::pokaz()
{
    const TileModel& m = model_;
    ustaw(EtykietaNazwa, m.EtykietaNazwa);
    QColor kolor = Qt::white;
    switch (m.kolorNazwy) {
    case KolorNazwy::Bialy:
        kolor = Qt::white;
        break;
    case KolorNazwy::Limonkowy:
        kolor = QColor(0, 255, 0);
        break;
    case KolorNazwy::Zolty:
        kolor = Qt::yellow;
        break;
    case KolorNazwy::Czerwony:
        kolor = Qt::red;
        break;
    }
    QPalette p = EtykietaNazwa->palette();
    p.setColor(QPalette::WindowText, kolor);
    EtykietaNazwa->setPalette(p);

    ustaw(etykietaProgram_, m.EtykietaProgram);
    ustaw(etykietaProdukt_, m.EtykietaProdukt);
    ustaw(wartoscProgram_, m.WartoscProgram);
    ustaw(wartoscProdukt_, m.WartoscProdukt);
    // The values follow their captions, which size themselves to their text.
    etykietaProgram_->adjustSize();
    etykietaProdukt_->adjustSize();
    // The values start in one column, at 70 or 5 pixels past the longer caption, and take the room
    // up to 4 pixels from the edge. A caption ending at 90 gives x = 95 and a width of 248 - 4 -
    // 95 = 149.
    const int x = qMax(70, qMax(etykietaProgram_->geometry().right(), etykietaProdukt_->geometry().right()) + 5);
    wartoscProgram_->setGeometry(x, 23, kSzerokosc - 4 - x, 13);
    wartoscProdukt_->setGeometry(x, 36, kSzerokosc - 4 - x, 13);
    ustaw(EtykietaStanu, m.EtykietaStanu);
    // A transfer result in the state's place stands out from a state, and a long one
    // takes a smaller face instead of being cut.
    setTextColour(EtykietaStanu, m.transmitStatus() != 0 ? kTransferResultColour : QColor(Qt::black));
    // Each pass starts again from the full 16 pixels, so a short text after a long one gets its
    // size back. The shrinking stops at 10 pixels even if the text is still too wide.
    QFont stan = czcionka(12, true);
    while (stan.pixelSize() > 10
           && QFontMetrics(stan).horizontalAdvance(m.EtykietaStanu.tekst) > EtykietaStanu->width())
        stan.setPixelSize(stan.pixelSize() - 1);
    if (EtykietaStanu->font() != stan)
        EtykietaStanu->setFont(stan);
    ustaw(naglowekZadane_, m.NaglowekZadane);
    ustaw(naglowekBiezace_, m.NaglowekBiezace);
    // Indexes 0 to 3 caption the value rows; 4 and 5 are the two captions of the last strip.
    for (int i = 0; i < 6; ++i)
        ustaw(wiersze_[i], m.EtykietaWiersza[i]);
    for (int i = 0; i < 4; ++i) {
        ustaw(zadane_[i], m.Zadana[i]);
        // A set value longer than its column (the phase line of the TKS 026) takes room
        // from the row caption instead of being cut.
        const int potrzeba = zadane_[i]->fontMetrics().horizontalAdvance(m.Zadana[i].tekst) + 2;
        // A text of 70 pixels needs 72, so the label starts at 2 and ends at 74, over the caption
        // that begins at 56. Up to 49 it keeps its column at 5, and a shorter text later restores
        // that.
        zadane_[i]->setGeometry(potrzeba > 49 ? 2 : 5, 21 + i * 19, qMax(49, potrzeba), 15);
        ustaw(biezace_[i], m.Biezaca[i]);
    }
    ustaw(numerKroku_, m.NumerKrokuEtykieta);
    ustaw(nazwaKroku_, m.NazwaKrokuEtykieta);
    ustaw(EtykietaZapisu, m.EtykietaZapisu);
    EtykietaZapisu->setToolTip(m.podpowiedzZapisu);
    // The greying covers the numbers and the step but not the captions, and it is undone as soon
    // as the values are current again.
    const bool nieaktualne = m.valuesNotCurrent;
    for (int i = 0; i < 4; ++i) {
        setTextColour(zadane_[i], nieaktualne ? kNotCurrentColour : kKolorZadanej);
        setTextColour(biezace_[i], nieaktualne ? kNotCurrentColour : kKolorBiezacej);
    }
    setTextColour(numerKroku_, nieaktualne ? kNotCurrentColour : kKolorZadanej);
    setTextColour(nazwaKroku_, nieaktualne ? kNotCurrentColour : kKolorBiezacej);
    if (m.wierszeDoLewej != wierszeDoLewej_) {
        wierszeDoLewej_ = m.wierszeDoLewej;
        for (int i = 0; i < 4; ++i) {
            wiersze_[i]->setGeometry(10, 21 + i * 19, 165, 15);
            wiersze_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    EtykietaAlarmu->setText(m.EtykietaAlarmu.tekst);

    // A Widok other than 1, 3 or 4 leaves all three panels hidden.
    PanelWartosci->setVisible(m.Widok == 1);
    PanelAlarmu->setVisible(m.Widok == 3);
    PanelWykresu->setVisible(m.Widok == 4);
    // The glyph is a child of the alarm panel, so it appears only when that panel is shown too.
    ObrazekBledu->setVisible(m.bladAnimowany);
    // start() on a running QTimer begins its interval anew; without the isActive() test, refreshes
    // coming faster than every 500 ms would freeze the picture.
    if (m.bladAnimowany && !animacja_->isActive())
        animacja_->start();
    else if (!m.bladAnimowany)
        animacja_->stop();

    IkonaWartosci->setIcon(ObrazIkony(m.obrazIkonyWartosci));
    IkonaWykresu->setIcon(ObrazIkony(m.obrazIkonyWykresu));
    // The chart gets its data even while its panel is hidden, so it is up to date when the view
    // switches to it.
    pokazWykresTrendu();
}

void TVYXSimple2::pokazWykresTrendu()
{
    const TileModel& m = model_;
    PokazSerieTrendu(*WykresTrendu, m.serie, m.osLewa, m.osPrawa, m.valuesNotCurrent);
}

}  // namespace vyx
