/*
 * Builds the windows of the HLS 500 family on one shared base and copies the computed texts into
 * their labels. The base constructor lays out the whole window for the variant it is given; the
 * derived constructors then rename, delete or hide what their view does not use, so they rely on
 * the base having created those parts. The values come from logika_, and pokazWidok only transfers
 * them, with the mixer adding its own panel. The functions at the end build a window on the stack
 * and show it modally.
 */
#include "vyx/ui/details/Hls500DetailWindows.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

namespace vyx {

namespace {

const QColor kBiezaca(170, 90, 0);
const QColor kNaglowek(1, 89, 118);

}  // namespace

// The order of initialisation matters for opcje: the base reads ikony first, logika_ then reads
// tylkoPodglad, and only after that is the whole structure moved into opcje_, the last member
// declared. Moving opcje_ ahead of logika_ in the class would make logika_ read a structure
// already moved from.
OknoHls500::OknoHls500(KafelekModel& kafelek, UslugiWidoku uslugi, OdmianaHls500 odmiana, OpcjeOknaHls500 opcje,
                       QWidget* parent)
    : OknoWartosci(logika_, opcje.ikony, parent)
    , logika_(kafelek, std::move(uslugi), odmiana, opcje.tylkoPodglad)
    , opcje_(std::move(opcje))
{
    zbudujRamke(648, 493);

    L_Alarm->setGeometry(10, 32, 560, 44);
    Image_error->setGeometry(580, 32, 54, 50);

    Label3 = etykieta(this, QStringLiteral("Label3"), QRect(10, 84, 120, 18), 9, true);
    Label3->setText(tr("Программа"));
    L_Program = etykieta(this, QStringLiteral("L_Program"), QRect(130, 84, 470, 18), 9, true, kolorZadanej());
    Label1 = etykieta(this, QStringLiteral("Label1"), QRect(10, 106, 120, 18), 9, true);
    Label1->setText(tr("Продукт"));
    L_produkt = etykieta(this, QStringLiteral("L_produkt"), QRect(130, 106, 470, 18), 9, true, kolorZadanej());

    zbudujTabele();

    // Panel2: identifiers and relay outputs.
    const bool czternascie = odmiana == OdmianaHls500::Hls500 || odmiana == OdmianaHls500::Ziz500;
    // The captions label rows of eight, so fourteen relays still need two rows. The second row has
    // two places too many, which is why the loop below hides the switches from index 14 (the
    // fifteenth) on.
    zbudujIdentyfikacje(czternascie ? QStringList{QStringLiteral("1-8"), QStringLiteral("9-16")}
                                    : QStringList{QStringLiteral("1-8"), QStringLiteral("9-16"),
                                                  QStringLiteral("17-24"), QStringLiteral("25-32")});
    if (czternascie)
        for (std::size_t i = 14; i < Przelaczniki.size(); ++i)
            Przelaczniki[i]->hide();

    // Bottom line.
    L_Wersja->setGeometry(10, 462, 250, 24);
    L_Data->setGeometry(262, 462, 180, 24);
    Panel_Odczyt->setGeometry(446, 464, 196, 20);
    L_odczyt->setText(tr("Считывание "));

    // Service panel (F10): channels 3 to 10.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(480, 140, 150, 92);
    Panel3->setAutoFillBackground(true);
    Panel3->hide();
    PanelSerwisowy = Panel3;
    static const std::array<const char*, 8> nazwy
        = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
    // Rows are 11 pixels apart: the last one, i = 7, starts at 2 + 77 = 79 and ends at 90, just
    // inside the panel's height of 92. Another row needs a taller panel as well as a larger array.
    for (int i = 0; i < 8; ++i)
        KanalyPanelu3[i] = etykieta(Panel3, QLatin1String(nazwy[i]), QRect(2, 2 + i * 11, 146, 11), 7);
    L_Licznik->setGeometry(10, 140, 310, 16);

    // Chart copy over the value table.
    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);

    // The mixer leaves naF11 unset. The tag is read from the tile when the key is pressed, not
    // when the window is built, and an empty callback makes the key do nothing. The false argument
    // selects the HLS menu names instead of the Qvex 1000 table.
    if (odmiana != OdmianaHls500::Mieszarka)
        naF11 = [this] {
            // The database stays as the polling timer handles it.
            if (opcje_.pokazDzialaniaOperatora)
                opcje_.pokazDzialaniaOperatora(logika_.kafelek().Tag, false);
        };
}

void OknoHls500::pokazWidok()
{
    const WidokHls500Logika& l = logika_;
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
    L_Licznik->setText(l.licznik);
    // The two arrays run in step, but the label names skip Label9: kanaly[0] goes to Label8 and
    // kanaly[1] to Label10.
    for (int i = 0; i < 8; ++i)
        KanalyPanelu3[i]->setText(l.kanaly[i]);
}

Tfszczegolyhls500::Tfszczegolyhls500(KafelekModel& kafelek, UslugiWidoku uslugi, bool trybMas, OpcjeOknaHls500 opcje,
                                     QWidget* parent)
    : OknoHls500(kafelek, std::move(uslugi), trybMas ? OdmianaHls500::Ziz500 : OdmianaHls500::Hls500, std::move(opcje),
                 parent)
{
    setObjectName(QStringLiteral("Tfszczegolyhls500"));
}

TFszczegolyHlsmas::TFszczegolyHlsmas(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls500 opcje, QWidget* parent)
    : OknoHls500(kafelek, std::move(uslugi), OdmianaHls500::Hlsmas, std::move(opcje), parent)
{
    setObjectName(QStringLiteral("TFszczegolyHlsmas"));
    L_tempTxt->setText(tr("Температура"));
    Label4->setText(tr("ОБОРОТЫ"));
    L_wilotnoscTxt->clear();
    // No chart panel.
    delete Image10;
    // These pointers are cleared because other code can still reach them through the base class;
    // with null it can test for the missing chart instead of following a dangling pointer.
    // Deleting Panel4 also deletes its child widgets.
    Image10 = nullptr;
    Image8 = nullptr;
    Chart1 = nullptr;
    delete Panel4;
    Panel4 = nullptr;
}

Tfszczegolymiesiarka::Tfszczegolymiesiarka(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls500 opcje,
                                           QWidget* parent)
    : OknoHls500(kafelek, std::move(uslugi), OdmianaHls500::Mieszarka, std::move(opcje), parent)
{
    setObjectName(QStringLiteral("Tfszczegolymiesiarka"));
    // These parts are hidden, not deleted, because the base pokazWidok goes on writing to some of
    // them, such as Label_krok, at each call.
    GrupaPrzelacznikow->hide();
    Image10->hide();
    RxDBGrid1->hide();
    Label17->hide();
    Label9->hide();
    Label_krok->hide();

    // The mixer panel in place of the identifiers and relays (its captions stay Polish).
    auto* Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(10, 296, 628, 160);
    // Places a caption and its value side by side in row i and returns the value label alone,
    // since the caption never changes afterwards. Row 4 starts at 4 + 96 = 100 and ends at 120,
    // just above Panel6 at 124.
    const auto para = [&](const char* podpis, const char* nazwa, const QString& tekst, int i) {
        etykieta(Panel2, QLatin1String(podpis), QRect(0, 4 + i * 24, 300, 20), 10, true, kNaglowek)->setText(tekst);
        return etykieta(Panel2, QLatin1String(nazwa), QRect(310, 4 + i * 24, 280, 20), 11, true, kBiezaca);
    };
    Label27 = para("Label21", "Label27", tr("Ilość wody zadana"), 0);
    Label28 = para("Label22", "Label28", tr("Stan dzieży"), 1);
    Label29 = para("Label23", "Label29", tr("Stan mieszadła"), 2);
    Label30 = para("Label24", "Label30", tr("Stan wodomierza"), 3);
    Label31 = para("Label25", "Label31", tr("Temperatura wody"), 4);
    auto* Panel6 = new QWidget(Panel2);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(0, 124, 628, 30);
    etykieta(Panel6, QStringLiteral("Label20"), QRect(0, 4, 300, 20), 10, true, kNaglowek)
        ->setText(tr("Warunek końca:"));
    Label26 = etykieta(Panel6, QStringLiteral("Label26"), QRect(310, 4, 280, 20), 11, true, kBiezaca);
}

void Tfszczegolymiesiarka::pokazWidok()
{
    // The shared labels are filled by the base first; without this call the program, product and
    // value table would stay empty in the mixer window.
    OknoHls500::pokazWidok();
    const WidokHls500Logika& l = logika_;
    Label26->setText(l.warunekKonca);
    Label27->setText(l.iloscWody);
    Label28->setText(l.stanDziezy);
    Label29->setText(l.stanMieszadla);
    Label30->setText(l.stanWodomierza);
    Label31->setText(l.temperaturaWody);
}

void PokazSzczegolyHls500(KafelekModel& kafelek, bool trybMas, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                          QWidget* parent)
{
    // The window takes its own copies of uslugi and opcje, and it is destroyed when this function
    // returns, so no pointer to it may be kept after PokazModalnie.
    Tfszczegolyhls500 okno(kafelek, uslugi, trybMas, opcje, parent);
    PokazModalnie(okno);
}

void PokazSzczegolyHlsmas(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                          QWidget* parent)
{
    TFszczegolyHlsmas okno(kafelek, uslugi, opcje, parent);
    PokazModalnie(okno);
}

void PokazSzczegolyMiesiarki(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                             QWidget* parent)
{
    Tfszczegolymiesiarka okno(kafelek, uslugi, opcje, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
