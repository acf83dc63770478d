/*
 * Lays out the Prek-50 window on the shared value-table base and copies the texts held by its
 * logic object into the labels. The constructor calls the base's build helpers and then adjusts
 * captions, positions and visibility. No value is computed here: pokazWidok only moves finished
 * strings.
 */
#include "vyx/ui/details/Tfszczegolyprek50.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QToolButton>

namespace vyx {

Tfszczegolyprek50::Tfszczegolyprek50(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad, QWidget* parent)
    : OknoWartosci(logika_, {}, parent)
    , logika_(kafelek, std::move(uslugi), tylkoPodglad)
{
    setObjectName(QStringLiteral("Tfszczegolyprek50"));
    const int szerokosc = 648;
    zbudujRamke(szerokosc, 330);
    zbudujWartosci(szerokosc, 300);
    ObrazSterownika->setPixmap(RysunekSterownika(QStringLiteral("PREK-50"), QColor(225, 215, 200)));
    // The design's Polish captions stay.
    Label3->setText(tr("Program:"));
    Label1->setText(tr("Produkt:"));
    L_ZadaneTxt->setText(tr("ZADANE"));
    L_OdczytaneTxt->setText(tr("ODCZYTANE"));
    L_CzasTxt->setText(tr("Czas cyklu"));
    L_odczyt->setText(tr("Odczyt rejestracji"));
    L_tempTxt->setText(tr("Temp. komory"));
    Label4->setText(tr("Temp. batonu"));
    L_wilotnoscTxt->setText(tr("Wilgotność"));
    // Hidden, not removed: pokazWidok still writes to L_faza and Label_krok, so the labels have to
    // exist.
    for (QLabel* l : {L_FazaTxt, L_faza, Label9, Label_krok})
        l->hide();
    Gauge1->hide();
    Gauge_Odczyt->hide();
    L_odczyt->setGeometry(0, 0, 196, 20);
    zbudujWykres(QRect(10, 140, 628, 152));
    Image10->setGeometry(606, 84, 30, 28);
}

// The base handler is not called, so key actions it may offer do not run in this window. Accepting
// the event also keeps the key from travelling on to the parent widget.
void Tfszczegolyprek50::keyPressEvent(QKeyEvent* e)
{
    e->accept();
}

void Tfszczegolyprek50::pokazWidok()
{
    const WidokPrek50Logika& l = logika_;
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
    Label_krok->setText(l.krok);
}

void PokazSzczegolyPrek50(KafelekModel& kafelek, const UslugiWidoku& uslugi, bool tylkoPodglad, QWidget* parent)
{
    // The window takes its own copy of uslugi, so the caller's object is left as it was.
    Tfszczegolyprek50 okno(kafelek, uslugi, tylkoPodglad, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
