#include "vyx/ui/details/DetailWindow.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include "vyx/ui/details/DetailFrame.h"
#include "vyx/ui/tiles/TileArt.h"
#include "vyx/ui/tiles/TrendChart.h"

namespace vyx {

namespace {

const QColor kTlo(226, 236, 244);
const QColor kPasek(1, 89, 118);

// The switch's own glyphs: a grey and a green lamp.
QPixmap lampka(bool wlaczona)
{
    QPixmap p(26, 26);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.setBrush(wlaczona ? QColor(40, 200, 40) : QColor(170, 170, 170));
    g.drawEllipse(QRectF(3, 3, 20, 20));
    return p;
}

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

void PrzelacznikPrzekaznika::ustawObrazy(const ObrazyIkony& obrazy)
{
    obrazy_ = obrazy;
    pokaz();
}

void PrzelacznikPrzekaznika::ustawStan(bool wlaczony)
{
    if (wlaczony == wlaczony_)
        return;
    wlaczony_ = wlaczony;
    pokaz();
}

void PrzelacznikPrzekaznika::pokaz()
{
    const QPixmap& wlasny = wlaczony_ ? obrazy_.wlaczona : obrazy_.wylaczona;
    QPixmap p = wlasny.isNull() ? lampka(wlaczony_) : wlasny;
    if (!p.isNull() && (p.width() > 26 || p.height() > 26))
        p = p.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(p);
}

OknoSzczegolow::OknoSzczegolow(RamkaWidoku& logika, IkonyPrzekaznikow ikony, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , logika_(logika)
    , ikony_(std::move(ikony))
{
    setModal(true);
}

QLabel* OknoSzczegolow::etykieta(QWidget* rodzic, const QString& nazwa, const QRect& r, int rozmiar, bool pogrubiona,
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

void OknoSzczegolow::zbudujRamke(int szerokosc, int wysokosc)
{
    setFixedSize(szerokosc, wysokosc);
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
    sb_Zamknij->setFocusPolicy(Qt::NoFocus);
    connect(sb_Zamknij, &QToolButton::clicked, this, [this] {
        Timer1->stop();
        reject();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &OknoSzczegolow::OdswiezWidok);

    L_Alarm = etykieta(this, QStringLiteral("L_Alarm"), QRect(), 11, true, Qt::red, Qt::AlignHCenter);
    L_Alarm->setWordWrap(true);
    L_Alarm->hide();
    Image_error = new QLabel(this);
    Image_error->setObjectName(QStringLiteral("Image_error"));
    Image_error->setPixmap(KlatkaBledu(0));
    Image_error->hide();
    animacja_ = new QTimer(this);
    animacja_->setInterval(500);
    connect(animacja_, &QTimer::timeout, this, [this] { Image_error->setPixmap(KlatkaBledu(++klatka_)); });

    Panel_Odczyt = new QWidget(this);
    Panel_Odczyt->setObjectName(QStringLiteral("Panel_Odczyt"));
    Panel_Odczyt->hide();
    L_odczyt = etykieta(Panel_Odczyt, QStringLiteral("L_odczyt"), QRect(0, 0, 90, 20), 9);
    Gauge_Odczyt = new QProgressBar(Panel_Odczyt);
    Gauge_Odczyt->setObjectName(QStringLiteral("Gauge_Odczyt"));
    Gauge_Odczyt->setGeometry(90, 3, 100, 14);
    Gauge_Odczyt->setRange(0, logika_.opcje().maksimumOdczytu);
    Gauge_Odczyt->setTextVisible(false);

    L_Wersja = etykieta(this, QStringLiteral("L_Wersja"), QRect(), 9);
    L_Data = etykieta(this, QStringLiteral("L_Data"), QRect(), 9);
    L_tempTxt = etykieta(this, QStringLiteral("L_tempTxt"), QRect(), 10, true, kPasek);
    Label4 = etykieta(this, QStringLiteral("Label4"), QRect(), 10, true, kPasek);
    L_wilotnoscTxt = etykieta(this, QStringLiteral("L_wilotnoscTxt"), QRect(), 10, true, kPasek);
    L_Licznik = etykieta(this, QStringLiteral("L_Licznik"), QRect(), 8);
    L_Licznik->hide();
}

void OknoSzczegolow::zbudujPrzelaczniki(const QString& tytul, const QStringList& naglowkiWierszy)
{
    GrupaPrzelacznikow = new QGroupBox(tytul, this);
    // Display only: the switches take no input (a disabled box would grey their glyphs
    // and hide which relay is on; they are greyed only while the controller is silent).
    GrupaPrzelacznikow->setAttribute(Qt::WA_TransparentForMouseEvents);
    GrupaPrzelacznikow->setFocusPolicy(Qt::NoFocus);
    const int ile = logika_.opcje().liczbaPrzelacznikow;
    for (int n = 1; n <= ile; ++n) {
        auto* s = new PrzelacznikPrzekaznika(GrupaPrzelacznikow);
        s->setObjectName(QStringLiteral("RxSwitch%1").arg(n));
        const int r = (n - 1) / 8, c = (n - 1) % 8;
        s->setGeometry(56 + c * 31, 20 + r * 30, 28, 28);
        Przelaczniki.push_back(s);
    }
    for (int r = 0; r < naglowkiWierszy.size(); ++r) {
        auto* l = etykieta(GrupaPrzelacznikow, QString(), QRect(6, 20 + r * 30, 48, 28), 8);
        l->setText(naglowkiWierszy.at(r));
    }
}

void OknoSzczegolow::zbudujSiatke(const QStringList& tytuly)
{
    RxDBGrid1 = new QTableWidget(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setColumnCount(int(tytuly.size()));
    RxDBGrid1->setHorizontalHeaderLabels(tytuly);
    RxDBGrid1->verticalHeader()->hide();
    RxDBGrid1->verticalHeader()->setDefaultSectionSize(18);
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->installEventFilter(this);
}

void OknoSzczegolow::zbudujWykres(const QRect& obszar)
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(obszar);
    Panel4->setAutoFillBackground(true);
    Panel4->hide();
    Chart1 = new QCustomPlot(Panel4);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(0, 0, obszar.width(), obszar.height());
    PrzygotujWykresTrendu(*Chart1, czcionka(8, false));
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
    connect(Image10, &QToolButton::clicked, this, [this] {
        Panel4->show();
        Panel4->raise();
        Chart1->replot();
    });
}

bool OknoSzczegolow::animacjaBledu() const
{
    return animacja_ && animacja_->isActive();
}

void OknoSzczegolow::OdswiezWidok()
{
    if (RxDBGrid1)
        logika_.wybranyIdentyfikator = RxDBGrid1->currentRow();
    logika_.OdswiezWidok();
    pokazRamke();
    pokazWidok();
}

void OknoSzczegolow::pokazRamke()
{
    const RamkaWidoku& r = logika_;
    L_Sterownik->setText(r.sterownik);
    if (!ikonyGotowe_ && !r.pierwszeOdswiezenie) {
        // The relay icons, once per opening, by each switch's own number.
        for (std::size_t i = 0; i < Przelaczniki.size(); ++i) {
            PrzelacznikPrzekaznika* s = Przelaczniki[i];
            s->Tag = i < r.ikonyPrzelacznikow.size() ? r.ikonyPrzelacznikow[i] : int(i) + 1;
            if (ikony_)
                s->ustawObrazy(ikony_(s->Tag));
        }
        L_tempTxt->setText(r.podpisyWierszy[0]);
        Label4->setText(r.podpisyWierszy[1]);
        L_wilotnoscTxt->setText(r.podpisyWierszy[2]);
        ikonyGotowe_ = true;
    }
    Image_error->setVisible(r.bladWidoczny);
    if (r.bladAnimowany && !animacja_->isActive())
        animacja_->start();
    else if (!r.bladAnimowany)
        animacja_->stop();
    Panel_Odczyt->setVisible(r.panelOdczytWidoczny);
    L_odczyt->setText(r.odczytTekst);
    QPalette gp = Gauge_Odczyt->palette();
    gp.setColor(QPalette::Highlight, r.odczytZapis ? QColor(Qt::yellow) : QColor(Qt::black));
    Gauge_Odczyt->setPalette(gp);
    Gauge_Odczyt->setValue(r.odczytPostep);
    L_Alarm->setText(r.alarm);
    L_Alarm->setVisible(r.alarmWidoczny);
    L_Wersja->setText(r.wersja);
    L_Data->setText(r.data);
    for (std::size_t i = 0; i < Przelaczniki.size() && i < r.przelaczniki.size(); ++i)
        Przelaczniki[i]->ustawStan(r.przelaczniki[i]);
    // A disabled switch draws its glyph greyed: not live while the controller is silent.
    for (PrzelacznikPrzekaznika* s : Przelaczniki)
        s->setEnabled(r.przelacznikiAktualne);
    if (RxDBGrid1) {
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
        if (r.wybranyIdentyfikator >= 0)
            RxDBGrid1->setCurrentCell(r.wybranyIdentyfikator,
                                      RxDBGrid1->currentColumn() < 0 ? 0 : RxDBGrid1->currentColumn());
        RxDBGrid1->setUpdatesEnabled(true);
    }
    if (Chart1)
        PokazSerieTrendu(*Chart1, r.serie, r.osLewa, r.osPrawa);
}

void OknoSzczegolow::klawisz(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        sb_Zamknij->click();
        break;
    case Qt::Key_F10:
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

void OknoSzczegolow::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_Escape || k == Qt::Key_F10 || k == Qt::Key_F11) {
        klawisz(k);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool OknoSzczegolow::eventFilter(QObject* o, QEvent* e)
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

void OknoSzczegolow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void PokazModalnie(OknoSzczegolow& okno)
{
    okno.OdswiezWidok();
    okno.Timer1->start();
    okno.exec();
    okno.Timer1->stop();
}

}  // namespace vyx
