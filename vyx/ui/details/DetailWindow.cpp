/*
 * Builds a modal detail window from a description and keeps it filled from a family's logic
 * object. The constructor creates the widgets the description asks for, then applies its captions
 * and hides what it lists. Each refresh passes the chosen grid row to the logic, lets the logic
 * work out its values, and copies them to the widgets, first the frame and then the value table.
 * Widgets a view lacks stay null and are skipped. PokazSzczegoly ties it together: it creates the
 * window, fills it once, starts the timer and blocks until the window closes.
 */
#include "vyx/ui/details/DetailWindow.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/ui/details/DetailFrame.h"
#include "vyx/ui/details/Tks026Pictures.h"
#include "vyx/ui/tiles/TileArt.h"
#include "vyx/ui/tiles/TrendChart.h"

namespace vyx {

namespace {

const QColor kTlo(226, 236, 244);
const QColor kPasek(1, 89, 118);
const QColor kZadana(0, 110, 170);
const QColor kBiezaca(170, 90, 0);

// Top of table row i, counted from 0: row 0 lies at 160 and row 5 at 160 + 5 * 22 = 270.
int gora(int i)
{
    return 160 + i * 22;
}

// Turns a size in points into pixels at 96 dpi, rounded to the nearest, so the text keeps to the
// fixed pixel layout on any screen: 9 gives 900 / 72 = 12 and 11 gives 1092 / 72 = 15.
QFont czcionka(int rozmiar, bool pogrubiona)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize((rozmiar * 96 + 36) / 72);
    f.setBold(pogrubiona);
    return f;
}

}  // namespace

PrzelacznikPrzekaznika::PrzelacznikPrzekaznika(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    pokaz();
}

// Redraws even though the state is the same, since the picture for that state may have changed.
void PrzelacznikPrzekaznika::ustawObrazy(const ObrazyIkony& obrazy)
{
    obrazy_ = obrazy;
    pokaz();
}

// Called for the switches at each refresh, so an unchanged state returns before any pixmap is made
// or scaled.
void PrzelacznikPrzekaznika::ustawStan(bool wlaczony)
{
    if (wlaczony == wlaczony_)
        return;
    wlaczony_ = wlaczony;
    pokaz();
}

// An icon set may lack a picture for one state or both; the lamp then stands in for just the
// missing one.
void PrzelacznikPrzekaznika::pokaz()
{
    const QPixmap& wlasny = wlaczony_ ? obrazy_.wlaczona : obrazy_.wylaczona;
    // The switch's own glyphs: a grey and a green lamp.
    QPixmap p = wlasny.isNull() ? Lampka(26, wlaczony_) : wlasny;
    // Only larger pictures are scaled, with their proportions kept: 40 x 20 becomes 26 x 13, while
    // a 16 x 16 one stays as it is.
    if (!p.isNull() && (p.width() > 26 || p.height() > 26))
        p = p.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(p);
}

// The build order matters. zbudujRamke comes first because the later steps place and fill labels
// it creates, and widgets made later lie above earlier siblings, which puts the service panel and
// the chart over the table. ikony_ reads opcje_ rather than the emptied parameter, so opcje_ must
// be declared before it.
DetailWindow::DetailWindow(std::unique_ptr<DetailFrame> logika, const DetailViewDescription& opis, OpcjeWidoku opcje,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , logika_(std::move(logika))
    , opis_(opis)
    , opcje_(std::move(opcje))
    // Switches without the templates keep their own glyphs.
    , ikony_(opis.ikonySzablonu ? opcje_.ikony : IkonyPrzekaznikow())
{
    setModal(true);
    setObjectName(opis_.klasa);
    if (!opis_.tytul.isEmpty())
        setWindowTitle(opis_.tytul);
    zbudujRamke();
    zbudujObrazy();
    if (opis_.alarm.isValid())
        L_Alarm->setGeometry(opis_.alarm);
    if (opis_.blad.isValid())
        Image_error->setGeometry(opis_.blad);
    if (opis_.wartosci)
        zbudujWartosci();
    zbudujDol();
    if (opis_.siatka.isValid())
        zbudujIdentyfikacje();
    if (opis_.przekazniki)
        zbudujPrzekazniki();
    zbudujSerwis();
    if (opis_.wykres)
        zbudujWykres();
    if (opis_.przyciskDetali) {
        But_szczegoly = new QPushButton(tr("Детали"), this);
        But_szczegoly->setObjectName(QStringLiteral("But_szczegoly"));
        But_szczegoly->setGeometry(10, 130, 80, 22);
        But_szczegoly->setFocusPolicy(Qt::NoFocus);
        // Goes through the key handler, so the button does just what F10 does and obeys the same
        // f10 option.
        connect(But_szczegoly, &QPushButton::clicked, this, [this] { klawisz(Qt::Key_F10); });
    }
    zbudujPanel();
    zbudujObrazki();
    // Captions and hiding look widgets up by object name, so both must follow the last build step.
    // A name this view has no widget for is passed over.
    zastosujPodpisy();
    for (const QString& nazwa : opis_.ukryte)
        if (QWidget* w = findChild<QWidget*>(nazwa))
            w->hide();

    // Without an F11 action naF11 stays as it was, and klawisz ignores the key while it is empty.
    if (opis_.f11 != DetailViewDescription::F11::Brak)
        naF11 = [this] { F11(); };
}

// Defined here, where DetailFrame is a complete type, as deleting logika_ requires.
DetailWindow::~DetailWindow() = default;

// Makes a label owned by `rodzic`. The object name matters beyond styling: captions, hidden lists
// and row layouts find the label by it. An empty rectangle leaves it without size until a later
// step places it. Vertical centring is added to whatever alignment is passed.
QLabel* DetailWindow::etykieta(QWidget* rodzic, const QString& nazwa, const QRect& r, int rozmiar, bool pogrubiona,
                               const QColor& kolor, Qt::Alignment wyrownanie)
{
    auto* l = new QLabel(rodzic);
    l->setObjectName(nazwa);
    l->setGeometry(r);
    l->setFont(czcionka(rozmiar, pogrubiona));
    l->setAlignment(wyrownanie | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kolor);
    l->setPalette(p);
    return l;
}

QPixmap DetailWindow::RysunekSterownika(const QString& nazwa, const QColor& kolor)
{
    QPixmap p(120, 90);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), 2));
    g.setBrush(kolor);
    g.drawRoundedRect(QRectF(4, 4, 112, 82), 8, 8);
    g.setBrush(QColor(30, 50, 40));
    g.drawRect(QRectF(14, 14, 92, 34));
    g.setPen(QColor(120, 255, 160));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(14, 14, 92, 34), Qt::AlignCenter, nazwa);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        g.setBrush(QColor(200, 200, 200));
        g.drawEllipse(QRectF(16 + i * 24, 58, 16, 16));
    }
    return p;
}

// Creates the parts that pokazRamke writes without a null check. They must therefore exist in each
// view, even in one that has no value table or gives them no place.
void DetailWindow::zbudujRamke()
{
    const int szerokosc = opis_.rozmiar.width();
    setFixedSize(opis_.rozmiar);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, kTlo);
    setPalette(tlo);

    auto* pasek = new QLabel(this);
    pasek->setGeometry(0, 0, szerokosc, 28);
    pasek->setAutoFillBackground(true);
    QPalette pp = pasek->palette();
    pp.setColor(QPalette::Window, kPasek);
    pasek->setPalette(pp);
    L_Sterownik = etykieta(this, QStringLiteral("L_Sterownik"), QRect(10, 2, szerokosc - 50, 24), 12, true, Qt::white);
    sb_Zamknij = new QToolButton(this);
    sb_Zamknij->setObjectName(QStringLiteral("sb_Zamknij"));
    sb_Zamknij->setGeometry(szerokosc - 30, 3, 24, 22);
    sb_Zamknij->setText(QStringLiteral("X"));
    // The button never takes the focus, so the keys keep going to the window or the grid.
    sb_Zamknij->setFocusPolicy(Qt::NoFocus);
    // Timer1 is created a few lines below, which is fine because the member is read at the click.
    // It is stopped before the dialog ends so that no refresh follows the closing.
    connect(sb_Zamknij, &QToolButton::clicked, this, [this] {
        Timer1->stop();
        reject();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only configured here. PokazModalnie starts it after the first refresh, so a window built but
    // not shown does no polling.
    Timer1->setInterval(opis_.odswiezanie);
    connect(Timer1, &QTimer::timeout, this, &DetailWindow::OdswiezWidok);

    L_Alarm = etykieta(this, QStringLiteral("L_Alarm"), QRect(), 11, true, Qt::red, Qt::AlignHCenter);
    L_Alarm->setWordWrap(true);
    L_Alarm->hide();
    Image_error = new QLabel(this);
    Image_error->setObjectName(QStringLiteral("Image_error"));
    Image_error->setPixmap(KlatkaBledu(0));
    Image_error->hide();
    animacja_ = new QTimer(this);
    // Runs apart from Timer1, so the error picture moves every half second whatever the view's
    // refresh interval. pokazRamke starts and stops it.
    animacja_->setInterval(500);
    connect(animacja_, &QTimer::timeout, this, [this] { Image_error->setPixmap(KlatkaBledu(++klatka_)); });

    Panel_Odczyt = new QWidget(this);
    Panel_Odczyt->setObjectName(QStringLiteral("Panel_Odczyt"));
    Panel_Odczyt->hide();
    L_odczyt = etykieta(Panel_Odczyt, QStringLiteral("L_odczyt"), QRect(0, 0, 90, 20), 9);
    Gauge_Odczyt = new QProgressBar(Panel_Odczyt);
    Gauge_Odczyt->setObjectName(QStringLiteral("Gauge_Odczyt"));
    Gauge_Odczyt->setGeometry(90, 3, 100, 14);
    // The top of the scale comes from the logic's options, because odczytPostep is written to the
    // gauge unscaled.
    Gauge_Odczyt->setRange(0, logika_->opcje().maksimumOdczytu);
    Gauge_Odczyt->setTextVisible(false);

    L_Wersja = etykieta(this, QStringLiteral("L_Wersja"), QRect(), 9);
    L_Data = etykieta(this, QStringLiteral("L_Data"), QRect(), 9);
    // These three captions belong to the value table but are made with the frame, as pokazRamke
    // sets their text in a frame-only view too. There they keep an empty rectangle and do not
    // show.
    L_tempTxt = etykieta(this, QStringLiteral("L_tempTxt"), QRect(), 10, true, kPasek);
    Label4 = etykieta(this, QStringLiteral("Label4"), QRect(), 10, true, kPasek);
    L_wilotnoscTxt = etykieta(this, QStringLiteral("L_wilotnoscTxt"), QRect(), 10, true, kPasek);
    L_Licznik = etykieta(this, QStringLiteral("L_Licznik"), QRect(), 8);
    L_Licznik->hide();
}

void DetailWindow::zbudujObrazy()
{
    for (std::size_t i = 0; i < opis_.obrazy.size(); ++i) {
        const DetailViewDescription::Obraz& o = opis_.obrazy[i];
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(o.obiekt));
        l->setGeometry(10, 36, 120, 90);
        l->setPixmap(RysunekSterownika(o.nazwa, o.kolor));
        // The first picture shows from the start and the alternative stays hidden until the logic
        // asks for it in pokazWidok. A set ObrazZamienny therefore implies a set Obraz.
        if (i == 0) {
            Obraz = l;
        } else {
            ObrazZamienny = l;
            l->hide();
        }
    }
}

// Creates the labels at the standard places first and only then applies the description's own row
// order, so a description need list rows only where it differs.
void DetailWindow::zbudujWartosci()
{
    // The program, product and operator lines.
    const DetailViewDescription::Linie& n = opis_.linie;
    // With the default Linie the values start at 140 + 110 = 250, and the product line, i = 1,
    // lies at 80 + 19 = 99.
    const int x = n.x + n.podpis;
    // `pole` is a reference to the member, so the call stores the value label there and returns
    // the caption label.
    const auto linia = [&](const char* podpis, const char* wartosc, int i, const QString& tekst, QLabel*& pole) {
        QLabel* p = etykieta(this, QLatin1String(podpis), QRect(n.x, n.y + i * n.odstep, n.podpis, 18), 9, true);
        p->setText(tekst);
        pole = etykieta(this, QLatin1String(wartosc), QRect(x, n.y + i * n.odstep, n.wartosc, 18), 9, true, kZadana);
        return p;
    };
    Label3 = linia("Label3", "L_Program", 0, tr("Программа"), L_Program);
    Label1 = linia("Label1", "L_produkt", 1, tr("Продукт"), L_produkt);
    // Otherwise lboper stays null and pokazWidok passes over the operator's name.
    if (n.operatorLinia)
        linia("Label20", "lboper", 2, tr("Оператор"), lboper);

    // The table of set and current values.
    L_ZadaneTxt
        = etykieta(this, QStringLiteral("L_ZadaneTxt"), QRect(330, 140, 130, 18), 9, true, Qt::black, Qt::AlignHCenter);
    L_ZadaneTxt->setText(tr("Заданное"));
    L_OdczytaneTxt = etykieta(this, QStringLiteral("L_OdczytaneTxt"), QRect(480, 140, 130, 18), 9, true, Qt::black,
                              Qt::AlignHCenter);
    L_OdczytaneTxt->setText(tr("Текущее"));

    const auto podpis
        = [this](const char* nazwa) { return etykieta(this, QLatin1String(nazwa), QRect(), 10, true, kPasek); };
    L_CzasTxt = podpis("L_CzasTxt");
    L_FazaTxt = podpis("L_FazaTxt");
    Label9 = podpis("Label9");
    L_tempTxt->setText(tr("Температура в камере"));
    Label4->setText(tr("Температура батона"));
    L_wilotnoscTxt->setText(tr("Влажность"));
    L_CzasTxt->setText(tr("Время шага"));
    L_FazaTxt->setText(tr("Шаг"));
    Label9->setText(tr("Шаг"));

    const auto wartosc = [this](const char* nazwa, const QColor& kolor) {
        return etykieta(this, QLatin1String(nazwa), QRect(), 11, true, kolor, Qt::AlignHCenter);
    };
    L_tempZad = wartosc("L_tempZad", kZadana);
    L_temp = wartosc("L_temp", kBiezaca);
    Label2 = wartosc("Label2", kZadana);
    Label5 = wartosc("Label5", kBiezaca);
    L_wilgotnoscZad = wartosc("L_wilgotnoscZad", kZadana);
    L_wilgotnosc = wartosc("L_wilgotnosc", kBiezaca);
    L_CzasCykluZad = wartosc("L_CzasCykluZad", kZadana);
    L_czascyklu = wartosc("L_czascyklu", kBiezaca);
    L_faza = wartosc("L_faza", kZadana);
    Label_krok = wartosc("Label_krok", kBiezaca);
    ulozWiersz(0, L_tempTxt, L_tempZad, L_temp);
    ulozWiersz(1, Label4, Label2, Label5);
    ulozWiersz(2, L_wilotnoscTxt, L_wilgotnoscZad, L_wilgotnosc);
    ulozWiersz(3, L_CzasTxt, L_CzasCykluZad, L_czascyklu);
    // The step row has a single value, placed in the set-value column. The step name below spans
    // both value columns, from 330 to 610, so it is placed by hand.
    ulozWiersz(4, L_FazaTxt, L_faza, nullptr);
    ulozWiersz(5, Label9, nullptr, nullptr);
    Label_krok->setGeometry(330, gora(5), 280, 20);

    // Must be created before the loop below, which finds it by name when a row lists it.
    if (opis_.fazaZadana)
        L_FazaZad = wartosc("L_FazaZad", kZadana);
    // The family's own order of rows.
    const auto nazwana = [this](const char* nazwa) {
        return nazwa ? findChild<QLabel*>(QLatin1String(nazwa)) : static_cast<QLabel*>(nullptr);
    };
    // Labels not listed keep their standard place, so a view that moves rows up has to hide the
    // ones it drops. In TForm0026 the humidity row moves from 204 to 182, where the hidden Label4
    // row was.
    for (std::size_t i = 0; i < opis_.wiersze.size(); ++i) {
        const DetailViewDescription::Wiersz& w = opis_.wiersze[i];
        ulozWiersz(int(i), nazwana(w.podpis), nazwana(w.zadana), nazwana(w.biezaca));
    }
}

// Places the bottom line and the counter. An empty rectangle in the description means the widget
// is not placed, or for Gauge1 not created at all, so later code must test Gauge1 for null.
void DetailWindow::zbudujDol()
{
    if (opis_.licznik.isValid())
        L_Licznik->setGeometry(opis_.licznik);
    if (opis_.wersja.isValid())
        L_Wersja->setGeometry(opis_.wersja);
    if (opis_.data.isValid())
        L_Data->setGeometry(opis_.data);
    if (opis_.gaugeBufora.isValid()) {
        Gauge1 = new QProgressBar(this);
        Gauge1->setObjectName(QStringLiteral("Gauge1"));
        Gauge1->setGeometry(opis_.gaugeBufora);
        Gauge1->setRange(0, 100);
        Gauge1->setTextVisible(false);
        Gauge1->setToolTip(tr("Zapełnienie bufora rejestracji"));
    }
    if (opis_.panelOdczytu.isValid())
        Panel_Odczyt->setGeometry(opis_.panelOdczytu);
    if (opis_.podpowiedzOdczytu)
        Gauge_Odczyt->setToolTip(tr("Zapełnienie bufora rejestracji"));
    if (opis_.wartosci)
        L_odczyt->setText(tr("Считывание "));
    if (opis_.etykietaOdczytu.isValid())
        L_odczyt->setGeometry(opis_.etykietaOdczytu);
}

void DetailWindow::zbudujIdentyfikacje()
{
    Label17 = etykieta(this, QStringLiteral("Label17"), QRect(10, 296, 300, 18), 9, true);
    Label17->setText(tr("Идентификация"));
    RxDBGrid1 = new QTableWidget(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setColumnCount(2);
    RxDBGrid1->setHorizontalHeaderLabels({tr("Tип"), tr("Наименование")});
    RxDBGrid1->verticalHeader()->hide();
    RxDBGrid1->verticalHeader()->setDefaultSectionSize(18);
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid can hold the focus and would then get the keys first. The filter lets Esc, F10 and
    // F11 work there as in the window itself.
    RxDBGrid1->installEventFilter(this);
    RxDBGrid1->setGeometry(opis_.siatka);
    if (opis_.szerokoscRodzaju > 0)
        RxDBGrid1->setColumnWidth(0, opis_.szerokoscRodzaju);
}

// Switches are appended in number order, so index i is switch i + 1. pokazRamke relies on this
// when it pairs states and icons with them.
void DetailWindow::zbudujPrzekazniki()
{
    const DetailViewDescription::Przekazniki& u = opis_.uklad;
    GrupaPrzelacznikow = new QGroupBox(tr("Состояние выходов"), this);
    GrupaPrzelacznikow->setObjectName(QStringLiteral("GroupBox13"));
    // Display only: the switches take no input (a disabled box would grey their glyphs
    // and hide which relay is on; they are greyed only while the controller is silent).
    GrupaPrzelacznikow->setAttribute(Qt::WA_TransparentForMouseEvents);
    GrupaPrzelacznikow->setFocusPolicy(Qt::NoFocus);
    GrupaPrzelacznikow->setGeometry(u.grupa);
    const auto przelacznik = [this](int n, const QRect& r) {
        auto* s = new PrzelacznikPrzekaznika(GrupaPrzelacznikow);
        s->setObjectName(QStringLiteral("RxSwitch%1").arg(n));
        s->setGeometry(r);
        Przelaczniki.push_back(s);
    };
    if (u.miejsca.empty()) {
        // Rows of eight with their captions.
        const int ile = logika_->opcje().liczbaPrzelacznikow;
        for (int n = 1; n <= ile; ++n) {
            // Switch 10 gives r = 1 and c = 1, so it lies at x = 56 + 31 = 87 and y = 20 + 30 =
            // 50.
            const int r = (n - 1) / 8, c = (n - 1) % 8;
            przelacznik(n, QRect(56 + c * 31, 20 + r * 30, 28, 28));
        }
        for (int r = 0; r < u.naglowki.size(); ++r)
            etykieta(GrupaPrzelacznikow, QString(), QRect(6, 20 + r * 30, 48, 28), 8)->setText(u.naglowki.at(r));
    } else {
        // Each with its number above it.
        for (std::size_t i = 0; i < u.miejsca.size(); ++i) {
            const int n = int(i) + 1;
            // Rows and columns count from 1. With x0 = 10, dx = 37, y0 = 22 and dy = 48, row 2,
            // column 3 gives x = 84 and y = 70; with the default offset of 12 the switch itself
            // starts at y = 82.
            const int x = u.x0 + (u.miejsca[i].kolumna - 1) * u.dx;
            const int y = u.y0 + (u.miejsca[i].wiersz - 1) * u.dy;
            auto* numer = etykieta(GrupaPrzelacznikow, QStringLiteral("RxNumer%1").arg(n), QRect(x, y, 28, 12), 7,
                                   false, Qt::black, Qt::AlignHCenter);
            numer->setText(QString::number(n));
            przelacznik(n, QRect(x, y + u.dyPrzelacznika, 28, 28));
        }
    }
    // Hidden switches still exist and still receive their state. With 14, the index starts at 14,
    // so switches 1 to 14 show and RxSwitch15 is the first one hidden.
    if (u.widoczne >= 0)
        for (std::size_t i = u.widoczne; i < Przelaczniki.size(); ++i)
            Przelaczniki[i]->hide();
}

// Creates one of two service panels, hidden until F10: eight fixed channel labels or a two-column
// grid. pokazWidok tells them apart by whether Kanaly[0] or StringGridF10 is set.
void DetailWindow::zbudujSerwis()
{
    if (opis_.serwis == DetailViewDescription::Serwis::Brak)
        return;
    const bool siatka = opis_.serwis == DetailViewDescription::Serwis::Siatka;
    PanelSerwisowy = new QWidget(this);
    PanelSerwisowy->setObjectName(siatka ? QStringLiteral("PanelF10") : QStringLiteral("Panel3"));
    PanelSerwisowy->setGeometry(opis_.obszarSerwisu);
    PanelSerwisowy->setAutoFillBackground(true);
    PanelSerwisowy->hide();
    if (!siatka) {
        // Channels 3 to 10.
        static const std::array<const char*, 8> nazwy
            = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
        // Eight lines at a pitch of 11 end at 2 + 8 * 11 = 90, which fits the 92 pixel height the
        // descriptions give this panel.
        for (int i = 0; i < 8; ++i)
            Kanaly[i]
                = etykieta(PanelSerwisowy, QLatin1String(nazwy[i]), QRect(2, 2 + i * 11, opis_.szerokoscKanalu, 11), 7);
        return;
    }
    // The service grid: a caption and a value a row.
    const int wiersze = int(logika_->wierszeF10.size());
    StringGridF10 = new QTableWidget(wiersze, 2, PanelSerwisowy);
    StringGridF10->setObjectName(QStringLiteral("StringGridF10"));
    StringGridF10->setGeometry(0, 0, opis_.obszarSerwisu.width(), opis_.obszarSerwisu.height());
    StringGridF10->horizontalHeader()->hide();
    StringGridF10->verticalHeader()->hide();
    StringGridF10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridF10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridF10->setFocusPolicy(Qt::NoFocus);
    StringGridF10->setSelectionMode(QAbstractItemView::NoSelection);
    StringGridF10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridF10->setColumnWidth(0, 150);
    StringGridF10->setColumnWidth(1, 100);
    for (int r = 0; r < wiersze; ++r) {
        StringGridF10->setRowHeight(r, 21);
        for (int c = 0; c < 2; ++c) {
            // Each cell gets its item now, because pokazWidok writes to item(r, c) without testing
            // it for null. The table owns the items.
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            StringGridF10->setItem(r, c, item);
        }
    }
}

void DetailWindow::zbudujWykres()
{
    // The chart copy over the value table.
    const QRect obszar(10, 140, 628, 152);
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(obszar);
    Panel4->setAutoFillBackground(true);
    Panel4->hide();
    Chart1 = new QCustomPlot(Panel4);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(0, 0, obszar.width(), obszar.height());
    PrzygotujWykresTrendu(*Chart1, czcionka(8, false));
    // A child of the panel, made after the chart so that it lies on top of it and disappears
    // together with it.
    Image8 = new QToolButton(Panel4);
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setGeometry(obszar.width() - 26, 2, 24, 22);
    Image8->setIcon(QIcon(ObrazIkony(13)));
    Image8->setIconSize(QSize(20, 18));
    Image8->setFocusPolicy(Qt::NoFocus);
    connect(Image8, &QToolButton::clicked, Panel4, &QWidget::hide);
    Image10 = new QToolButton(this);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setIcon(QIcon(ObrazIkony(11)));
    Image10->setIconSize(QSize(24, 22));
    Image10->setFocusPolicy(Qt::NoFocus);
    Image10->setGeometry(606, 84, 30, 28);
    connect(Image10, &QToolButton::clicked, this, [this] {
        Panel4->show();
        // F10 raises the service panel, which can overlap this area, so the chart has to be
        // brought to the front each time it is opened.
        Panel4->raise();
        Chart1->replot();
    });
}

// PanelWartosci is filled in the order of the description's rows, and pokazWidok pairs it by index
// with wartosciPanelu, so both must use the same order.
void DetailWindow::zbudujPanel()
{
    if (opis_.panel.empty())
        return;
    // The family's panel in place of the identifiers and relays; its last row on a strip
    // of its own.
    auto* Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(10, 296, 628, 160);
    const std::size_t ostatni = opis_.panel.size() - 1;
    for (std::size_t i = 0; i < opis_.panel.size(); ++i) {
        const DetailViewDescription::WierszPanelu& w = opis_.panel[i];
        QWidget* rodzic = Panel2;
        int y = 4 + int(i) * 24;
        // With six rows the first five lie at 4, 28, 52, 76 and 100, and the sixth goes to the
        // strip at 124, so y restarts at 4 inside it. A single row stays on the main panel.
        if (i == ostatni && i > 0) {
            rodzic = new QWidget(Panel2);
            rodzic->setObjectName(QStringLiteral("Panel6"));
            rodzic->setGeometry(0, 124, 628, 30);
            y = 4;
        }
        etykieta(rodzic, QLatin1String(w.first), QRect(0, y, 300, 20), 10, true, kPasek);
        PanelWartosci.push_back(etykieta(rodzic, QLatin1String(w.second), QRect(310, y, 280, 20), 11, true, kBiezaca));
    }
}

void DetailWindow::zbudujObrazki()
{
    // The labels start empty. pokazWidok loads their pictures, matching them by position with what
    // the logic returns.
    for (const DetailViewDescription::Obrazek& o : opis_.obrazki) {
        auto* l = new QLabel(this);
        l->setObjectName(o.obiekt);
        l->setGeometry(o.obszar);
        Obrazki.push_back(l);
    }
}

void DetailWindow::zastosujPodpisy()
{
    // The lookup also reaches labels nested in panels, such as those on Panel6. An empty caption
    // clears the label's text.
    for (const auto& [nazwa, tekst] : opis_.podpisy)
        if (auto* l = findChild<QLabel*>(QLatin1String(nazwa)))
            l->setText(*tekst ? tr(tekst) : QString());
}

// Any of the three labels may be null, for rows that have no set or current value.
void DetailWindow::ulozWiersz(int i, QLabel* podpis, QLabel* zadana, QLabel* biezaca)
{
    if (podpis)
        podpis->setGeometry(10, gora(i), 310, 20);
    if (zadana)
        zadana->setGeometry(330, gora(i), 130, 20);
    if (biezaca)
        biezaca->setGeometry(480, gora(i), 130, 20);
}

bool DetailWindow::animacjaBledu() const
{
    return animacja_ && animacja_->isActive();
}

// Runs on each Timer1 tick and once before the window is shown. The selected row is read first:
// pokazRamke puts wybranyIdentyfikator back into the grid, so without this step a row the user has
// just picked would jump back. It is -1 while no row is current.
void DetailWindow::OdswiezWidok()
{
    if (RxDBGrid1)
        logika_->wybranyIdentyfikator = RxDBGrid1->currentRow();
    logika_->OdswiezWidok();
    pokazRamke();
    pokazWidok();
}

void DetailWindow::pokazRamke()
{
    const DetailFrame& r = *logika_;
    L_Sterownik->setText(r.sterownik);
    // Waits until the logic has cleared pierwszeOdswiezenie, then runs only once, so icons are not
    // fetched again at each tick.
    if (!ikonyGotowe_ && !r.pierwszeOdswiezenie) {
        // The relay icons, once per opening, by each switch's own number.
        for (std::size_t i = 0; i < Przelaczniki.size(); ++i) {
            PrzelacznikPrzekaznika* s = Przelaczniki[i];
            // The logic may give a switch a number other than its position, and the icon is looked
            // up by that number. Where its list is too short the position counts: index 4 becomes
            // 5.
            s->Tag = i < r.ikonyPrzelacznikow.size() ? r.ikonyPrzelacznikow[i] : int(i) + 1;
            if (ikony_)
                s->ustawObrazy(ikony_(s->Tag));
        }
        // The logic's captions replace here whatever the build steps put in these three labels.
        L_tempTxt->setText(r.podpisyWierszy[0]);
        Label4->setText(r.podpisyWierszy[1]);
        L_wilotnoscTxt->setText(r.podpisyWierszy[2]);
        ikonyGotowe_ = true;
    }
    Image_error->setVisible(r.bladWidoczny);
    // Starting a running QTimer restarts its interval, so it is started only when idle and keeps
    // its rhythm across refreshes.
    if (r.bladAnimowany && !animacja_->isActive())
        animacja_->start();
    else if (!r.bladAnimowany)
        animacja_->stop();
    Panel_Odczyt->setVisible(r.panelOdczytWidoczny);
    L_odczyt->setText(r.odczytTekst);
    QPalette gp = Gauge_Odczyt->palette();
    // The bar is yellow while odczytZapis is set and black otherwise.
    gp.setColor(QPalette::Highlight, r.odczytZapis ? QColor(Qt::yellow) : QColor(Qt::black));
    Gauge_Odczyt->setPalette(gp);
    Gauge_Odczyt->setValue(r.odczytPostep);
    L_Alarm->setText(r.alarm);
    L_Alarm->setVisible(r.alarmWidoczny);
    L_Wersja->setText(r.wersja);
    L_Data->setText(r.data);
    // Stops at the shorter of the two lists; a switch with no state from the logic keeps the one
    // it has.
    for (std::size_t i = 0; i < Przelaczniki.size() && i < r.przelaczniki.size(); ++i)
        Przelaczniki[i]->ustawStan(r.przelaczniki[i]);
    // A disabled switch draws its glyph greyed: not live while the controller is silent.
    for (PrzelacznikPrzekaznika* s : Przelaczniki)
        s->setEnabled(r.przelacznikiAktualne);
    if (RxDBGrid1) {
        // Cells are updated in place rather than rebuilt, and painting is held back meanwhile, so
        // the grid does not flicker at each tick. Painting must be switched on again below or the
        // grid would stay frozen.
        RxDBGrid1->setUpdatesEnabled(false);
        RxDBGrid1->setRowCount(int(r.identyfikatory.size()));
        for (int i = 0; i < r.identyfikatory.size(); ++i) {
            const WpisIdentyfikatora& w = r.identyfikatory.at(i);
            for (int c = 0; c < 2; ++c) {
                const QString tekst = c == 0 ? w.rodzaj : w.nazwa;
                QTableWidgetItem* item = RxDBGrid1->item(i, c);
                if (!item)
                    RxDBGrid1->setItem(i, c, new QTableWidgetItem(tekst));
                else if (item->text() != tekst)
                    item->setText(tekst);
            }
        }
        // Restores the row while keeping the user's column; currentColumn is -1 before any cell is
        // current, and column 0 is used then.
        if (r.wybranyIdentyfikator >= 0)
            RxDBGrid1->setCurrentCell(r.wybranyIdentyfikator,
                                      RxDBGrid1->currentColumn() < 0 ? 0 : RxDBGrid1->currentColumn());
        RxDBGrid1->setUpdatesEnabled(true);
    }
    // Fed while its panel is hidden too, so the chart already holds current data when it is
    // opened.
    if (Chart1)
        PokazSerieTrendu(*Chart1, r.serie, r.osLewa, r.osPrawa);
}

// Copies the family's values into the widgets. It can run for a frame-only view as well, since
// each widget not created by zbudujRamke is tested or reached through a list that may be empty.
void DetailWindow::pokazWidok()
{
    const DetailFrame& l = *logika_;
    if (ObrazZamienny) {
        ObrazZamienny->setVisible(l.obrazZamienny());
        Obraz->setVisible(!l.obrazZamienny());
    }
    // Pairs each label with the logic's text. Labels this view never created are null and are
    // skipped in the loop; the pointers are used only within this call.
    const std::pair<QLabel*, const QString*> pola[] = {
        {L_Program, &l.program},
        {L_produkt, &l.produkt},
        {lboper, &l.operatorNazwa},
        {L_tempZad, &l.tempZadana},
        {L_temp, &l.temp},
        {Label2, &l.tempBatonuZadana},
        {Label5, &l.tempBatonu},
        {L_wilgotnoscZad, &l.wilgotnoscZadana},
        {L_wilgotnosc, &l.wilgotnosc},
        {L_CzasCykluZad, &l.czasKrokuZadany},
        {L_czascyklu, &l.czasKroku},
        {L_FazaZad, &l.fazaZadana},
        {L_faza, &l.faza},
        {Label_krok, &l.nazwaKroku},
        {L_Licznik, &l.licznik},
    };
    for (const auto& [etykieta, tekst] : pola)
        if (etykieta)
            etykieta->setText(*tekst);
    // One way only: nothing shows these two again, so once the logic reports no step name they
    // stay hidden while the window lives. Label9 is created together with Label_krok, so one null
    // test covers both.
    if (Label_krok && !l.pierwszeOdswiezenie && !l.nazwaKrokuWidoczna) {
        Label9->hide();
        Label_krok->hide();
    }
    if (Gauge1 && opis_.gaugeBuforaPoLogice) {
        Gauge1->setVisible(l.gauge1Widoczny);
        Gauge1->setValue(l.gauge1Postep);
    }
    if (opis_.odczytPoLogice) {
        L_odczyt->setVisible(l.odczytEtykietaWidoczna);
        Gauge_Odczyt->setVisible(l.panelOdczytWidoczny && l.odczytGaugeWidoczny);
    }
    // The eight labels are created together, so the first one stands for all.
    if (Kanaly[0])
        for (int i = 0; i < 8; ++i)
            Kanaly[i]->setText(l.kanaly[i]);
    if (StringGridF10)
        for (int r = 0; r < StringGridF10->rowCount() && r < int(l.wierszeF10.size()); ++r) {
            StringGridF10->item(r, 0)->setText(l.wierszeF10[r].nazwa);
            StringGridF10->item(r, 1)->setText(l.wierszeF10[r].wartosc);
        }
    const QStringList panel = l.wartosciPanelu();
    for (std::size_t i = 0; i < PanelWartosci.size() && int(i) < panel.size(); ++i)
        PanelWartosci[i]->setText(panel.at(int(i)));
    const std::vector<std::pair<int, QString>> obrazki = l.obrazki();
    for (std::size_t i = 0; i < Obrazki.size() && i < obrazki.size(); ++i) {
        // A bitmap is loaded only when the picture's state changes.
        const auto& [tag, nazwa] = obrazki[i];
        // Tag 0 leaves the current picture in place. A label without the property reads as 0, so
        // its first nonzero tag loads: the sequence 0, 3, 3, 5 loads two pictures.
        if (tag == 0 || Obrazki[i]->property("Tag").toInt() == tag)
            continue;
        Obrazki[i]->setPixmap(Obraz0026(nazwa));
        Obrazki[i]->setProperty("Tag", tag);
        ++zaladowaneObrazy;
    }
    // Needed once, as no code shows these widgets again. They go on receiving their texts while
    // hidden.
    if (!ukrytePoPierwszym_ && !l.pierwszeOdswiezenie) {
        for (const QString& nazwa : opis_.ukryjPoPierwszym)
            if (QWidget* w = findChild<QWidget*>(nazwa))
                w->hide();
        ukrytePoPierwszym_ = true;
    }
}

// Acts on the controller whose id is the tile's Tag. Each hook may be unset, and the key then does
// nothing; the operator branch returns either way and never falls through to the history.
void DetailWindow::F11()
{
    const int id = logika_->kafelek().Tag;
    if (opis_.f11 == DetailViewDescription::F11::OperatorActions) {
        // The database stays as the polling timer handles it.
        if (opcje_.pokazDzialaniaOperatora)
            opcje_.pokazDzialaniaOperatora(id, logika_->kafelek().typSterownika() == kTypeQvx1000);
        return;
    }
    if (!opcje_.pokazHistorie)
        return;
    // The polling timer keeps its database connection while the history reads it.
    if (opcje_.moznaZamknacBaze)
        *opcje_.moznaZamknacBaze = false;
    // The guard gives the permission back on every way out, including an exception from the
    // history hook. Otherwise the polling timer would be left unable to close its connection.
    auto przywroc = qScopeGuard([this] {
        if (opcje_.moznaZamknacBaze)
            *opcje_.moznaZamknacBaze = true;
    });
    opcje_.pokazHistorie(id);
}

// The single place where the three keys act, shared by the window, the grid's filter and the
// details button.
void DetailWindow::klawisz(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        // Uses the close button so that Esc also stops the timer before the dialog ends.
        sb_Zamknij->click();
        break;
    case Qt::Key_F10:
        if (!opis_.f10)
            break;
        // isHidden tells the widget's own setting, not whether it is on screen, so the toggle is
        // right even before the window is shown. Counter and panel each flip from their own state.
        L_Licznik->setVisible(L_Licznik->isHidden());
        if (PanelSerwisowy) {
            PanelSerwisowy->setVisible(PanelSerwisowy->isHidden());
            PanelSerwisowy->raise();
        }
        break;
    case Qt::Key_F11:
        if (naF11)
            naF11();
        break;
    default:
        break;
    }
}

void DetailWindow::keyPressEvent(QKeyEvent* e)
{
    if (!opis_.klawisze) {
        // No key handling in this window: only the close button closes it.
        e->accept();
        return;
    }
    const int k = e->key();
    if (k == Qt::Key_Escape || k == Qt::Key_F10 || k == Qt::Key_F11) {
        klawisz(k);
        e->accept();
        return;
    }
    // Other keys get the usual dialog handling. The three above never reach it, so QDialog's own
    // Esc is not used.
    QDialog::keyPressEvent(e);
}

// Returning true keeps the three keys from the grid; the rest, such as the arrows that move the
// selection, reach it as usual.
bool DetailWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == RxDBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_F10 || k == Qt::Key_F11) {
            klawisz(k);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Centres the window in the screen area left free by task bars. For 648 x 493 on a free area of
// 1920 x 1040 from the origin, (959, 519) - (323, 246) puts the corner at (636, 273).
void DetailWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// The refresh before exec makes the window open with values instead of blank for a whole interval.
// exec runs its own event loop, in which Timer1 ticks, and the last stop covers every way of
// closing, not only the button.
void PokazModalnie(DetailWindow& okno)
{
    okno.OdswiezWidok();
    okno.Timer1->start();
    okno.exec();
    okno.Timer1->stop();
}

// Gives null for a class with no description and for one described without logic, such as
// TFormKev120, so callers must test the result. The window takes ownership of the new logic
// object.
std::unique_ptr<DetailWindow> UtworzWidok(TileModel& kafelek, const QString& klasa, const UslugiWidoku& uslugi,
                                          const OpcjeWidoku& opcje, QWidget* parent)
{
    const DetailViewDescription* opis = OpisWidoku(klasa);
    if (!opis || !opis->logika)
        return nullptr;
    return std::make_unique<DetailWindow>(opis->logika(kafelek, uslugi, opcje.tylkoPodglad, opcje.trybMas), *opis,
                                          opcje, parent);
}

void PokazSzczegoly(TileModel& kafelek, const WidokSzczegolow& widok, const UslugiWidoku& uslugi, OpcjeWidoku opcje,
                    QWidget* parent)
{
    // `opcje` is this call's own copy, so setting the mode does not touch the caller's options.
    opcje.trybMas = widok.trybMas;
    const std::unique_ptr<DetailWindow> okno = UtworzWidok(kafelek, widok.klasa, uslugi, opcje, parent);
    if (!okno)
        return;
    // Set before the window is shown; Qt remembers the focus widget and gives it the focus once
    // the window becomes active.
    if (okno->opis().fokusNaOknie)
        okno->setFocus();
    // Blocks until the window closes. The window is then destroyed on return, ahead of its parent.
    PokazModalnie(*okno);
}

}  // namespace vyx
