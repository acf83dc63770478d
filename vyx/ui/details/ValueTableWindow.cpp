/*
 * Lays out the widgets that several detail views have in common, at fixed pixel positions.
 * zbudujWartosci is the full variant and calls zbudujLinieProcesu and zbudujTabele; a view with
 * another arrangement can call those two directly. The table is built in two passes: labels are
 * first created without a position, then ulozWiersz puts them into rows whose height comes from
 * gora. Some caption labels are only filled and moved here, so the frame must exist beforehand.
 */
#include "vyx/ui/details/ValueTableWindow.h"

#include <QGroupBox>
#include <QPainter>
#include <QProgressBar>
#include <QTableWidget>

namespace vyx {

namespace {

const QColor kZadana(0, 110, 170);
const QColor kBiezaca(170, 90, 0);
const QColor kPodpis(1, 89, 118);

// Top edge of table row i: row 0 is at 160 and row 5 at 160 + 5 * 22 = 270. Rows are 20 px high,
// so the last one ends at 290, just above the identification caption at 296.
int gora(int i)
{
    return 160 + i * 22;
}

}  // namespace

// The name is centred in the dark display field at a fixed 13 px and is not scaled, so it has to
// fit a width of 92 px.
QPixmap OknoWartosci::RysunekSterownika(const QString& nazwa, const QColor& kolor)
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
    // The pen is switched off so the four round keys get no outline; they run from x 16 to 16 + 3
    // * 24 + 16 = 104, within the width of the display.
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        g.setBrush(QColor(200, 200, 200));
        g.drawEllipse(QRectF(16 + i * 24, 58, 16, 16));
    }
    return p;
}

void OknoWartosci::zbudujWartosci(int szerokosc, int dol)
{
    ObrazSterownika = new QLabel(this);
    ObrazSterownika->setObjectName(QStringLiteral("ObrazSterownika"));
    ObrazSterownika->setGeometry(10, 36, 120, 90);

    L_Alarm->setGeometry(140, 32, szerokosc - 230, 44);
    Image_error->setGeometry(szerokosc - 80, 32, 54, 50);

    // The operator line is left out because it would start at y 118 and collide with L_Licznik,
    // placed at y 120 on the next line.
    zbudujLinieProcesu(140, 110, szerokosc - 260, false);
    L_Licznik->setGeometry(140, 120, 300, 16);

    zbudujTabele();

    // Bottom line: version, clock, the buffer gauge, the read panel.
    L_Wersja->setGeometry(10, dol, 210, 24);
    L_Data->setGeometry(222, dol, 160, 24);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(386, dol + 5, 56, 14);
    // The range is in percent, matching gauge1Postep, which the TKS window passes on unchanged.
    Gauge1->setRange(0, 100);
    Gauge1->setTextVisible(false);
    Gauge1->setToolTip(tr("Zapełnienie bufora rejestracji"));
    // Anchored to the right edge, unlike the rest of the bottom line. At a width of 648 it starts
    // at 446, 4 px after the gauge ends at 442; a window narrower than 644 would make them
    // overlap.
    Panel_Odczyt->setGeometry(szerokosc - 202, dol + 2, 196, 20);
    Gauge_Odczyt->setToolTip(tr("Zapełnienie bufora rejestracji"));
    L_odczyt->setText(tr("Считывание "));
}

void OknoWartosci::zbudujLinieProcesu(int lewa, int podpis, int wartosc, bool operatorLinia)
{
    const int x = lewa + podpis;
    Label3 = etykieta(this, QStringLiteral("Label3"), QRect(lewa, 80, podpis, 18), 9, true);
    Label3->setText(tr("Программа"));
    L_Program = etykieta(this, QStringLiteral("L_Program"), QRect(x, 80, wartosc, 18), 9, true, kolorZadanej());
    Label1 = etykieta(this, QStringLiteral("Label1"), QRect(lewa, 99, podpis, 18), 9, true);
    Label1->setText(tr("Продукт"));
    L_produkt = etykieta(this, QStringLiteral("L_produkt"), QRect(x, 99, wartosc, 18), 9, true, kolorZadanej());
    // Leaving here keeps lboper null, so a view that passed false must not use that pointer.
    if (!operatorLinia)
        return;
    // No member keeps this caption; afterwards it can be reached only through its object name.
    etykieta(this, QStringLiteral("Label20"), QRect(lewa, 118, podpis, 18), 9, true)->setText(tr("Оператор"));
    lboper = etykieta(this, QStringLiteral("lboper"), QRect(x, 118, wartosc, 18), 9, true, kolorZadanej());
}

void OknoWartosci::zbudujTabele()
{
    L_ZadaneTxt
        = etykieta(this, QStringLiteral("L_ZadaneTxt"), QRect(330, 140, 130, 18), 9, true, Qt::black, Qt::AlignHCenter);
    L_ZadaneTxt->setText(tr("Заданное"));
    L_OdczytaneTxt = etykieta(this, QStringLiteral("L_OdczytaneTxt"), QRect(480, 140, 130, 18), 9, true, Qt::black,
                              Qt::AlignHCenter);
    L_OdczytaneTxt->setText(tr("Текущее"));

    // Captions and values start with an empty rectangle and stay without a place until the
    // ulozWiersz calls below.
    const auto podpis
        = [this](const char* nazwa) { return etykieta(this, QLatin1String(nazwa), QRect(), 10, true, kPodpis); };
    L_CzasTxt = podpis("L_CzasTxt");
    L_FazaTxt = podpis("L_FazaTxt");
    Label9 = podpis("Label9");
    // L_tempTxt, Label4 and L_wilotnoscTxt are not created in this method, so they must exist
    // before it is called.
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
    ulozWiersz(4, L_FazaTxt, L_faza, nullptr);
    ulozWiersz(5, Label9, nullptr, nullptr);
    // The step name spans both value columns, from 330 to 610, so it is placed by hand instead of
    // through ulozWiersz.
    Label_krok->setGeometry(330, gora(5), 280, 20);
}

void OknoWartosci::zbudujIdentyfikacje(const QStringList& wierszePrzelacznikow)
{
    Label17 = etykieta(this, QStringLiteral("Label17"), QRect(10, 296, 300, 18), 9, true);
    Label17->setText(tr("Идентификация"));
    zbudujSiatke({tr("Tип"), tr("Наименование")});
    RxDBGrid1->setGeometry(10, 314, 300, 142);
    RxDBGrid1->setColumnWidth(0, 110);
    // zbudujPrzelaczniki has to run before the next two lines, which rename and move the group box
    // through GrupaPrzelacznikow.
    zbudujPrzelaczniki(tr("Состояние выходов"), wierszePrzelacznikow);
    GrupaPrzelacznikow->setObjectName(QStringLiteral("GroupBox13"));
    GrupaPrzelacznikow->setGeometry(320, 296, 318, 160);
}

// Hands out a reference to a file-level constant, so derived views can give their own labels the
// table's colour.
const QColor& OknoWartosci::kolorZadanej()
{
    return kZadana;
}

const QColor& OknoWartosci::kolorBiezacej()
{
    return kBiezaca;
}

// The columns run from 10 to 320, 330 to 460 and 480 to 610. A null label leaves its cell empty,
// as for the step row, which has no current value.
void OknoWartosci::ulozWiersz(int i, QLabel* podpis, QLabel* zadana, QLabel* biezaca)
{
    if (podpis)
        podpis->setGeometry(10, gora(i), 310, 20);
    if (zadana)
        zadana->setGeometry(330, gora(i), 130, 20);
    if (biezaca)
        biezaca->setGeometry(480, gora(i), 130, 20);
}

}  // namespace vyx
