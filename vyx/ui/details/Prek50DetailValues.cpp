#include "vyx/ui/details/Prek50DetailValues.h"

#include "common/text/NumberFormat.h"

namespace vyx {

namespace {

RamkaWidoku::Opcje opcjePrek(bool tylkoPodglad)
{
    RamkaWidoku::Opcje o;
    o.liczbaPrzelacznikow = 0;
    o.ukladHls = false;
    o.maksimumOdczytu = 100;
    o.liczbaIdentyfikatorow = 0;
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

}  // namespace

WidokPrek50Logika::WidokPrek50Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : RamkaWidoku(kafelek, std::move(uslugi), opcjePrek(tylkoPodglad))
{
}

void WidokPrek50Logika::wyczyscProces()
{
    program.clear();
    produkt.clear();
    tempZadana.clear();
    tempBatonuZadana.clear();
    wilgotnoscZadana.clear();
    czasKroku.clear();
    czasKrokuZadany.clear();
    faza.clear();
    krok.clear();
}

void WidokPrek50Logika::wyczyscWartosci()
{
    wyczyscProces();
    temp.clear();
    tempBatonu.clear();
    wilgotnosc.clear();
    // This window writes no text into its alarm line: only the glyph marks the error.
    alarm.clear();
}

void WidokPrek50Logika::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    // Alarms of this controller are not shown here.
    alarm.clear();
    alarmWidoczny = false;
    bladWidoczny = false;
    odczytTekst = QString::number(k_.AdresOstatniRej);
    gauge1Widoczny = false;

    const QString& maska = k_.FormatTemperatury;
    if (pracuje()) {
        program = QString::number(k_.NumerProgramu);
        produkt = k_.liniaWyrobu();
        tempZadana = text::FormatujLiczbe(maska, k_.TempKomoryZad);
        tempBatonuZadana = text::FormatujLiczbe(maska, d.TempZadanaBatonu);
        wilgotnoscZadana.clear();
        czasKroku = text::DwieLiczby(d.CzasCyklu / 60, d.CzasCyklu % 60 + 1);
        czasKrokuZadany = text::GodzinyMinuty(d.CzasZadany);
        faza = QString::number(d.NumerCyklu);
        krok = QString::number(d.Faza);
    } else {
        wyczyscProces();
    }
    temp = k_.TempKomory > -300 ? text::FormatujLiczbe(maska, k_.TempKomory) : QStringLiteral("***");
    tempBatonu = d.Kanaly[1] > -200 ? text::FormatujLiczbe(maska, d.Kanaly[1]) : QStringLiteral("***");
    wilgotnosc = d.Kanal(3) > -200 ? text::FormatujLiczbe(maska, d.Kanal(3)) : QStringLiteral("***");
}

}  // namespace vyx
