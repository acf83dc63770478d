/*
 * Works out the TKR 023 detail values from the tile's data, without a window. opcjeTkr gives
 * DetailFrame its fixed choices, wartosciWidoku fills the texts and flags, and wyczyscWartosci
 * empties them. The room and core temperatures are set whether or not a process runs; the set
 * values and the step time only while pracuje() holds.
 */
#include "vyx/ui/details/TkrDetailValues.h"

#include <algorithm>

#include "common/text/NumberFormat.h"
#include "common/text/TextUtils.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/ui/details/HlsDetailValues.h"

namespace vyx {

namespace {

constexpr int kOstatniRekord = 3071;

DetailFrame::Opcje opcjeTkr(bool tylkoPodglad)
{
    DetailFrame::Opcje o;
    o.liczbaPrzelacznikow = 10;
    o.ukladHls = false;
    o.maksimumOdczytu = 100;
    o.typBledow = QString(kTypeTkr023);
    o.pauzaPracuje = true;
    o.alarmy = DetailFrame::Opcje::Alarmy::Brak;
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

}  // namespace

int PostepOdczytuTkr(int adresPoprzedni, int adresOstatni)
{
    // Turns the unread share into the share already read: 25 percent unread puts the gauge at 75.
    return 100 - text::ProcentZapelnienia(0, kOstatniRekord, adresPoprzedni, adresOstatni, true, true);
}

TkrDetailValues::TkrDetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), opcjeTkr(tylkoPodglad))
{
    odczytGaugeWidoczny = false;
}

void TkrDetailValues::wyczyscWartosci()
{
    wyczyscProces();
    temp.clear();
    tempBatonu.clear();
    odczytGaugeWidoczny = false;
}

void TkrDetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    // The read panel shows whenever the poll succeeded.
    panelOdczytWidoczny = true;
    licznik = LicznikHls(k_.AdresOstatniRej, k_.AdresPoprzedniRej + 1);
    alarm.clear();
    alarmWidoczny = false;
    bladWidoczny = false;
    odczytEtykietaWidoczna = false;
    // Read address 99 with write address 100 means nothing is waiting, so the gauge is hidden;
    // with write address 105 it shows.
    odczytGaugeWidoczny = k_.AdresPoprzedniRej + 1 != k_.AdresOstatniRej;
    odczytPostep = PostepOdczytuTkr(k_.AdresPoprzedniRej, k_.AdresOstatniRej);

    if (pracuje()) {
        pokazPauze();
        wypelnijProces();
        tempBatonuZadana = text::Zaokraglona(d.TempZadanaBatonu);
        wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f "), k_.WilgotnoscZad);
        // Elapsed beyond the set time: nothing remains.
        czasKroku = text::GodzinyMinuty(std::max(0, d.CzasZadany - d.CzasCyklu));
        nazwaKroku = QString::number(d.Faza);
    } else {
        wyczyscProces();
    }
    temp = temperatura(k_.TempKomory);
    // A channel value of -300 or below gives asterisks instead of a number.
    tempBatonu = d.Kanaly[1] > -300 ? text::Zaokraglona(d.Kanaly[1]) : QStringLiteral("***");
    gauge1Widoczny = false;
}

}  // namespace vyx
