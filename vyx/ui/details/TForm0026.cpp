/*
 * Shows the live values of one controller as a table of set and current values, with pictures for
 * its steps and relays. The constructor has the base build the frame and value labels, then hides
 * the rows it does not need and arranges the rest. pokazWidok copies the texts prepared by logika_
 * into the labels and passes the picture states to zaladuj, which changes a bitmap only when its
 * state differs.
 */
#include "vyx/ui/details/TForm0026.h"

#include <QProgressBar>
#include <QTimer>

#include "vyx/ui/details/Tks026Pictures.h"

namespace vyx {

TForm0026::TForm0026(KafelekModel& kafelek, UslugiWidoku uslugi, QWidget* parent)
    : OknoWartosci(logika_, {}, parent)
    , logika_(kafelek, std::move(uslugi))
{
    setObjectName(QStringLiteral("TForm0026"));
    const int szerokosc = 650;
    zbudujRamke(szerokosc, 418);
    zbudujWartosci(szerokosc, 388);
    Timer1->setInterval(1200);
    ObrazSterownika->setPixmap(RysunekSterownika(QStringLiteral("TKS 026"), QColor(220, 210, 235)));

    // Rows: chamber temperature, humidity, step time, phase.
    for (QLabel* l : {Label4, Label2, Label5, Label9, Label_krok})
        l->hide();
    L_FazaTxt->setText(tr("Фаза"));
    L_FazaZad = etykieta(this, QStringLiteral("L_FazaZad"), QRect(), 11, true, QColor(0, 110, 170), Qt::AlignHCenter);
    ulozWiersz(0, L_tempTxt, L_tempZad, L_temp);
    ulozWiersz(1, L_wilotnoscTxt, L_wilgotnoscZad, L_wilgotnosc);
    ulozWiersz(2, L_CzasTxt, L_CzasCykluZad, L_czascyklu);
    ulozWiersz(3, L_FazaTxt, L_FazaZad, L_faza);

    // Six step pictures in two rows of three, eight relay pictures in one row.
    for (int i = 0; i < 6; ++i) {
        auto* o = new QLabel(this);
        o->setObjectName(QStringLiteral("ImStep%1").arg(i + 1));
        // The remainder gives the column and the quotient the row: i = 4 lands in the second
        // column of the second row, at x = 42, y = 294.
        o->setGeometry(20 + (i % 3) * 22, 270 + (i / 3) * 24, 17, 19);
        ImStep[i] = o;
    }
    for (int i = 0; i < 8; ++i) {
        auto* o = new QLabel(this);
        // The number is padded to two digits, so i = 0 gives IM_REL_01.
        o->setObjectName(QStringLiteral("IM_REL_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        o->setGeometry(120 + i * 40, 274, 32, 32);
        IM_REL[i] = o;
    }
}

void TForm0026::zaladuj(QLabel* obraz, int tag, const QString& nazwa)
{
    // A label without the property reads as 0, so the first non-zero tag always loads a bitmap.
    // Later refreshes with the same tag stop here and are not counted in zaladowaneObrazy.
    if (obraz->property("Tag").toInt() == tag)
        return;
    obraz->setPixmap(Obraz0026(nazwa));
    obraz->setProperty("Tag", tag);
    ++zaladowaneObrazy;
}

void TForm0026::pokazWidok()
{
    const Widok0026Logika& l = logika_;
    L_Program->setText(l.program);
    L_produkt->setText(l.produkt);
    L_tempZad->setText(l.tempZadana);
    L_temp->setText(l.temp);
    L_wilgotnoscZad->setText(l.wilgotnoscZadana);
    L_wilgotnosc->setText(l.wilgotnosc);
    L_CzasCykluZad->setText(l.czasKrokuZadany);
    L_czascyklu->setText(l.czasKroku);
    L_FazaZad->setText(l.fazaZadana);
    L_faza->setText(l.faza);
    Gauge1->setVisible(l.gauge1Widoczny);
    Gauge1->setValue(l.gauge1Postep);
    for (int i = 0; i < 6; ++i) {
        // A tag of 0 leaves the picture as it is: a step already drawn keeps its last bitmap
        // instead of being cleared.
        const int tag = l.ObrazyKrokow[i];
        if (tag != 0)
            zaladuj(ImStep[i], tag, NazwaObrazuKroku0026(i + 1, tag == Widok0026Logika::kWlaczony));
    }
    for (int i = 0; i < 8; ++i) {
        const int tag = l.ObrazyPrzekaznikow[i];
        if (tag != 0)
            zaladuj(IM_REL[i], tag, NazwaObrazuPrzekaznika0026(i + 1, tag == Widok0026Logika::kWlaczony));
    }
}

void PokazMonitor0026(KafelekModel& kafelek, const UslugiWidoku& uslugi, QWidget* parent)
{
    TForm0026 okno(kafelek, uslugi, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
