/*
 * Computes the texts of the HLS 2000 and Qvex 1000 detail view from the tile's current data. The
 * picture is chosen once, after the first read, while wartosciWidoku refreshes the operator,
 * channels and measured values whenever it runs.
 */
#include "vyx/ui/details/HlsDetailValues.h"

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kProgramMycia = 101;

}  // namespace

QString LicznikHls(int adresOstatni, int adresPoprzedni)
{
    return LiniaPoziomu(QStringLiteral("HLS"), adresOstatni, adresPoprzedni);
}

HlsDetailValues::HlsDetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), OpcjeKomory(QString(kTypeHls2000), tylkoPodglad))
{
}

void HlsDetailValues::poPierwszymOdczycie()
{
    obrazQvex = k_.typSterownika() == kTypeQvx1000;
}

void HlsDetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    operatorNazwa = operatorZNumeru();
    // The set core temperature and step texts are written only when wypelnijKomore returns true;
    // otherwise this method leaves them alone.
    if (wypelnijKomore()) {
        tempBatonuZadana = temperatura(d.TempZadanaBatonu);
        czasKroku = text::GodzinyMinuty(k_.FazaMin);
        czasKrokuZadany = text::GodzinyMinuty(k_.FazaMinZad);
        nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
    }
    wypelnijKanaly();
    temp = temperatura(k_.TempKomory);
    tempBatonu = temperatura(d.Kanaly[1]);
    wilgotnosc = wilgotnoscTekst(k_.Wilgotnosc);
}

}  // namespace vyx
