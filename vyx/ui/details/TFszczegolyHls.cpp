#include "vyx/ui/details/TFszczegolyHls.h"

#include <QGroupBox>
#include <QPainter>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

const QColor kZadana(0, 110, 170);
const QColor kBiezaca(170, 90, 0);

// The controller's picture: a front panel with its name.
QPixmap obrazSterownika(const QString& nazwa, const QColor& kolor)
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
    f.setPixelSize(14);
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

}  // namespace

TFszczegolyHls::TFszczegolyHls(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls opcje, QWidget* parent)
    : OknoSzczegolow(logika_, opcje.ikony, parent)
    , logika_(kafelek, std::move(uslugi), opcje.tylkoPodglad)
    , opcje_(std::move(opcje))
{
    setObjectName(QStringLiteral("TFszczegolyHls"));
    zbudujRamke(648, 493);

    Imagehls = new QLabel(this);
    Imagehls->setObjectName(QStringLiteral("Imagehls"));
    Imagehls->setGeometry(10, 36, 120, 90);
    Imagehls->setPixmap(obrazSterownika(QStringLiteral("HLS 2000"), QColor(210, 215, 220)));
    Imageqvex = new QLabel(this);
    Imageqvex->setObjectName(QStringLiteral("Imageqvex"));
    Imageqvex->setGeometry(10, 36, 120, 90);
    Imageqvex->setPixmap(obrazSterownika(QStringLiteral("Qvex 1000"), QColor(235, 205, 160)));
    Imageqvex->hide();

    L_Alarm->setGeometry(140, 32, 420, 44);
    Image_error->setGeometry(570, 32, 54, 50);

    etykieta(this, QStringLiteral("Label3"), QRect(140, 80, 110, 18), 9, true)->setText(tr("Программа"));
    L_Program = etykieta(this, QStringLiteral("L_Program"), QRect(250, 80, 380, 18), 9, true, kZadana);
    etykieta(this, QStringLiteral("Label1"), QRect(140, 99, 110, 18), 9, true)->setText(tr("Продукт"));
    L_produkt = etykieta(this, QStringLiteral("L_produkt"), QRect(250, 99, 380, 18), 9, true, kZadana);
    etykieta(this, QStringLiteral("Label20"), QRect(140, 118, 110, 18), 9, true)->setText(tr("Оператор"));
    lboper = etykieta(this, QStringLiteral("lboper"), QRect(250, 118, 380, 18), 9, true, kZadana);

    // Value table.
    etykieta(this, QStringLiteral("L_ZadaneTxt"), QRect(330, 140, 130, 18), 9, true, Qt::black, Qt::AlignHCenter)
        ->setText(tr("Заданное"));
    etykieta(this, QStringLiteral("L_OdczytaneTxt"), QRect(480, 140, 130, 18), 9, true, Qt::black, Qt::AlignHCenter)
        ->setText(tr("Текущее"));
    const auto wiersz = [](int i) { return 160 + i * 22; };
    L_tempTxt->setGeometry(10, wiersz(0), 310, 20);
    L_tempTxt->setText(tr("Температура в камере"));
    Label4->setGeometry(10, wiersz(1), 310, 20);
    Label4->setText(tr("Температура батона"));
    L_wilotnoscTxt->setGeometry(10, wiersz(2), 310, 20);
    L_wilotnoscTxt->setText(tr("Влажность"));
    etykieta(this, QStringLiteral("L_CzasTxt"), QRect(10, wiersz(3), 310, 20), 10, true, QColor(1, 89, 118))
        ->setText(tr("Время шага"));
    etykieta(this, QStringLiteral("L_FazaTxt"), QRect(10, wiersz(4), 310, 20), 10, true, QColor(1, 89, 118))
        ->setText(tr("Шаг"));
    etykieta(this, QStringLiteral("Label9"), QRect(10, wiersz(5), 310, 20), 10, true, QColor(1, 89, 118))
        ->setText(tr("Шаг"));
    const auto wartosc = [this](const char* nazwa, int x, int i, const QColor& kolor, int w = 130) {
        return etykieta(this, QLatin1String(nazwa), QRect(x, 160 + i * 22, w, 20), 11, true, kolor, Qt::AlignHCenter);
    };
    L_tempZad = wartosc("L_tempZad", 330, 0, kZadana);
    L_temp = wartosc("L_temp", 480, 0, kBiezaca);
    Label2 = wartosc("Label2", 330, 1, kZadana);
    Label5 = wartosc("Label5", 480, 1, kBiezaca);
    L_wilgotnoscZad = wartosc("L_wilgotnoscZad", 330, 2, kZadana);
    L_wilgotnosc = wartosc("L_wilgotnosc", 480, 2, kBiezaca);
    L_CzasCykluZad = wartosc("L_CzasCykluZad", 330, 3, kZadana);
    L_czascyklu = wartosc("L_czascyklu", 480, 3, kBiezaca);
    L_faza = wartosc("L_faza", 330, 4, kZadana);
    Label_krok = wartosc("Label_krok", 330, 5, kBiezaca, 280);

    // Panel2: identifiers and relay outputs.
    etykieta(this, QStringLiteral("Label17"), QRect(10, 296, 300, 18), 9, true)->setText(tr("Идентификация"));
    zbudujSiatke({tr("Tип"), tr("Наименование")});
    RxDBGrid1->setGeometry(10, 314, 300, 142);
    RxDBGrid1->setColumnWidth(0, 110);
    zbudujPrzelaczniki(
        tr("Состояние выходов"),
        {QStringLiteral("1-8"), QStringLiteral("9-16"), QStringLiteral("17-24"), QStringLiteral("25-32")});
    GrupaPrzelacznikow->setObjectName(QStringLiteral("GroupBox13"));
    GrupaPrzelacznikow->setGeometry(320, 296, 318, 160);

    // Bottom line.
    L_Wersja->setGeometry(10, 462, 250, 24);
    L_Data->setGeometry(262, 462, 180, 24);
    Panel_Odczyt->setGeometry(446, 464, 196, 20);
    Gauge_Odczyt->setToolTip(QStringLiteral("Zapełnienie bufora rejestracji"));

    // Service panel (F10): channels 3 to 10, and the log addresses.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(10, 36, 124, 92);
    Panel3->setAutoFillBackground(true);
    Panel3->hide();
    PanelSerwisowy = Panel3;
    static const std::array<const char*, 8> nazwy
        = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
    for (int i = 0; i < 8; ++i)
        KanalyPanelu3[i] = etykieta(Panel3, QLatin1String(nazwy[i]), QRect(2, 2 + i * 11, 120, 11), 7);
    L_Licznik->setGeometry(140, 140, 190, 16);

    // Chart copy over the value table.
    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);

    naF11 = [this] {
        if (opcje_.pokazDzialaniaOperatora)
            opcje_.pokazDzialaniaOperatora(logika_.kafelek().Tag, logika_.kafelek().typSterownika() == kTypeQvx1000);
    };
}

void TFszczegolyHls::pokazWidok()
{
    const WidokHlsLogika& l = logika_;
    Imagehls->setVisible(!l.obrazQvex);
    Imageqvex->setVisible(l.obrazQvex);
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
    for (int i = 0; i < 8; ++i)
        KanalyPanelu3[i]->setText(l.kanaly[i]);
}

void PokazSzczegolyHls(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls& opcje, QWidget* parent)
{
    TFszczegolyHls okno(kafelek, uslugi, opcje, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
