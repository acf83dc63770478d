#include "vyx/ui/details/TkrDetailValues.h"

#include <QCoreApplication>

#include "common/text/TextUtils.h"
#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/ui/details/HlsDetailValues.h"

namespace vyx {

namespace {

constexpr int kOstatniRekord = 3071;

RamkaWidoku::Opcje opcjeTkr(bool tylkoPodglad)
{
    RamkaWidoku::Opcje o;
    o.liczbaPrzelacznikow = 10;
    o.ukladHls = false;
    o.maksimumOdczytu = 100;
    o.liczbaIdentyfikatorow = 0;
    o.typBledow = QString(kTypeTkr023);
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

}  // namespace

int PostepOdczytuTkr(int adresPoprzedni, int adresOstatni)
{
    return 100 - text::ProcentZapelnienia(0, kOstatniRekord, adresPoprzedni, adresOstatni, true, true);
}

WidokTkr023Logika::WidokTkr023Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : RamkaWidoku(kafelek, std::move(uslugi), opcjeTkr(tylkoPodglad))
{
}

bool WidokTkr023Logika::pracuje() const
{
    const int stan = k_.stanSterownika();
    return stan > 9 || stan == 2;
}

void WidokTkr023Logika::wyczyscProces()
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

void WidokTkr023Logika::wyczyscWartosci()
{
    wyczyscProces();
    temp.clear();
    tempBatonu.clear();
    odczytGaugeWidoczny = false;
}

void WidokTkr023Logika::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    // The read panel shows whenever the poll succeeded.
    panelOdczytWidoczny = true;
    licznik = LicznikHls(k_.AdresOstatniRej, k_.AdresPoprzedniRej + 1);
    alarm.clear();
    alarmWidoczny = false;
    bladWidoczny = false;
    odczytEtykietaWidoczna = false;
    odczytGaugeWidoczny = k_.AdresPoprzedniRej + 1 != k_.AdresOstatniRej;
    odczytPostep = PostepOdczytuTkr(k_.AdresPoprzedniRej, k_.AdresOstatniRej);

    if (pracuje()) {
        if (k_.stanSterownika() == 2) {
            alarm = QCoreApplication::translate("Tfszczegolytkr023", "Пауза");
            alarmWidoczny = true;
        }
        program = QString::number(k_.NumerProgramu);
        produkt = k_.liniaWyrobu();
        tempZadana = text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomoryZad);
        tempBatonuZadana = text::Zaokraglona(d.TempZadanaBatonu);
        wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f "), k_.WilgotnoscZad);
        // Elapsed beyond the set time: nothing remains.
        czasKroku = text::GodzinyMinuty(std::max(0, d.CzasZadany - d.CzasCyklu));
        czasKrokuZadany = text::GodzinyMinuty(d.CzasZadany);
        faza = QString::number(d.NumerCyklu);
        krok = QString::number(d.Faza);
    } else {
        wyczyscProces();
    }
    temp = k_.TempKomory > -300 ? text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomory) : QStringLiteral("***");
    tempBatonu = d.Kanaly[1] > -300 ? text::Zaokraglona(d.Kanaly[1]) : QStringLiteral("***");
    gauge1Widoczny = false;
}

}  // namespace vyx
