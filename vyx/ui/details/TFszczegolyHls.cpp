/*
 * Shows the detail view of a controller that may be of either of two models, with its values,
 * identifiers, relays and chart. The constructor lays out the frame through the base's building
 * methods and adds the two pictures, the service panel and the F11 action. pokazWidok then copies
 * the texts held by logika_ into the labels and picks the picture that fits the controller.
 */
#include "vyx/ui/details/TFszczegolyHls.h"

#include <QGroupBox>
#include <QPainter>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

// opcje is read for the base and for logika_ before it is moved into opcje_. This holds because
// logika_ is declared before opcje_; swapping the two members would read a moved-from object.
TFszczegolyHls::TFszczegolyHls(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls opcje, QWidget* parent)
    : OknoWartosci(logika_, opcje.ikony, parent)
    , logika_(kafelek, std::move(uslugi), opcje.tylkoPodglad)
    , opcje_(std::move(opcje))
{
    setObjectName(QStringLiteral("TFszczegolyHls"));
    zbudujRamke(648, 493);

    Imagehls = new QLabel(this);
    Imagehls->setObjectName(QStringLiteral("Imagehls"));
    Imagehls->setGeometry(10, 36, 120, 90);
    Imagehls->setPixmap(RysunekSterownika(QStringLiteral("HLS 2000"), QColor(210, 215, 220)));
    // Both pictures lie on the same spot, and pokazWidok sets their visibility from one flag with
    // opposite signs, so one of them shows at a time.
    Imageqvex = new QLabel(this);
    Imageqvex->setObjectName(QStringLiteral("Imageqvex"));
    Imageqvex->setGeometry(10, 36, 120, 90);
    Imageqvex->setPixmap(RysunekSterownika(QStringLiteral("Qvex 1000"), QColor(235, 205, 160)));
    Imageqvex->hide();

    L_Alarm->setGeometry(140, 32, 420, 44);
    Image_error->setGeometry(570, 32, 54, 50);

    zbudujLinieProcesu(140, 110, 380);

    zbudujTabele();

    // Panel2: identifiers and relay outputs.
    zbudujIdentyfikacje(
        {QStringLiteral("1-8"), QStringLiteral("9-16"), QStringLiteral("17-24"), QStringLiteral("25-32")});

    // Bottom line.
    L_Wersja->setGeometry(10, 462, 250, 24);
    L_Data->setGeometry(262, 462, 180, 24);
    Panel_Odczyt->setGeometry(446, 464, 196, 20);
    Gauge_Odczyt->setToolTip(tr("Zapełnienie bufora rejestracji"));

    // Service panel (F10): channels 3 to 10, and the log addresses.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(10, 36, 124, 92);
    // The panel covers the picture area, so it needs a filled background to keep the picture from
    // showing through.
    Panel3->setAutoFillBackground(true);
    Panel3->hide();
    PanelSerwisowy = Panel3;
    static const std::array<const char*, 8> nazwy
        = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
    // Labels are 11 pixels apart: the last starts at 79 and ends at 90, just inside the panel's
    // height of 92.
    for (int i = 0; i < 8; ++i)
        KanalyPanelu3[i] = etykieta(Panel3, QLatin1String(nazwy[i]), QRect(2, 2 + i * 11, 120, 11), 7);
    L_Licznik->setGeometry(140, 140, 190, 16);

    // Chart copy over the value table.
    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);

    // The callback is optional, so without one F11 does nothing. The controller's number and type
    // are read at the key press, not when the window is built.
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
