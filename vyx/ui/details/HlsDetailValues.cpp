#include "vyx/ui/details/HlsDetailValues.h"

#include <QCoreApplication>

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kProgramMycia = 101;

RamkaWidoku::Opcje opcjeHls(bool tylkoPodglad)
{
    RamkaWidoku::Opcje o;
    o.liczbaPrzelacznikow = 32;
    o.ukladHls = true;
    o.liczbaIdentyfikatorow = 12;
    o.zachowajWybor = true;
    o.typBledow = QString(kTypeHls2000);
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

QString hex2(int v)
{
    return QStringLiteral("%1").arg(uint(v), 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString LicznikHls(int adresOstatni, int adresPoprzedni)
{
    return QStringLiteral("HLS Level= 0x%1, PC Level= 0x%2").arg(hex2(adresOstatni), hex2(adresPoprzedni));
}

WidokHlsLogika::WidokHlsLogika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : RamkaWidoku(kafelek, std::move(uslugi), opcjeHls(tylkoPodglad))
{
}

bool WidokHlsLogika::pracuje() const
{
    const int stan = k_.stanSterownika();
    return stan > 9 || stan == 2;
}

void WidokHlsLogika::poPierwszymOdczycie()
{
    obrazQvex = k_.typSterownika() == kTypeQvx1000;
}

QString WidokHlsLogika::tekstAlarmu() const
{
    return k_.uslugi().TekstAlarmu(k_.NumerAlarmu, k_.Tag, QString(kTypeHls2000));
}

QString WidokHlsLogika::temperatura(double v) const
{
    return v > -300 ? text::FormatujLiczbe(k_.FormatTemperatury, v) : QStringLiteral("***");
}

void WidokHlsLogika::wyczyscProces()
{
    program.clear();
    produkt.clear();
    tempZadana.clear();
    tempBatonuZadana.clear();
    wilgotnoscZadana.clear();
    czasKroku.clear();
    czasKrokuZadany.clear();
    faza.clear();
    nazwaKroku.clear();
}

void WidokHlsLogika::wyczyscWartosci()
{
    wyczyscProces();
    for (QString& k : kanaly)
        k.clear();
    temp.clear();
    tempBatonu.clear();
    wilgotnosc.clear();
    operatorNazwa.clear();
    zamknijIdentyfikatory();
}

void WidokHlsLogika::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    // Operator: the number in the record copy; letters leave the label empty.
    operatorNazwa.clear();
    bool liczba = false;
    const int numer = d.Operator.trimmed().toInt(&liczba);
    if (liczba && u_.nazwaOperatora) {
        try {
            operatorNazwa = u_.nazwaOperatora(k_.Tag, numer);
        } catch (const std::exception&) {
            operatorNazwa.clear();
        }
    }
    licznik = LicznikHls(k_.AdresOstatniRej, k_.AdresPoprzedniRej);

    if (pracuje()) {
        if (k_.stanSterownika() == 2) {
            alarm = QCoreApplication::translate("TFszczegolyHls", "Пауза");
            alarmWidoczny = true;
        }
        wypelnijIdentyfikatory();
        program = QString::number(k_.NumerProgramu);
        produkt = k_.liniaWyrobu();
        tempZadana = text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomoryZad);
        tempBatonuZadana = temperatura(d.TempZadanaBatonu);
        wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.WilgotnoscZad);
        czasKroku = text::GodzinyMinuty(k_.FazaMin);
        czasKrokuZadany = text::GodzinyMinuty(k_.FazaMinZad);
        faza = QString::number(d.NumerCyklu);
        nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
    } else {
        wyczyscProces();
        zamknijIdentyfikatory();
    }

    // Channels 3 to 10.
    static const std::array<const char*, 8> przedrostki = {"3: ", "4: ", "5: ", "6: ", "7: ", "8: ", "9: ", "10: "};
    for (int i = 0; i < 8; ++i) {
        const double v = d.Kanaly[i + 2];
        kanaly[i] = QLatin1String(przedrostki[i]);
        if (v > -300)
            kanaly[i] += text::FormatujLiczbe(k_.FormatTemperatury, v);
    }
    temp = temperatura(k_.TempKomory);
    tempBatonu = temperatura(d.Kanaly[1]);
    wilgotnosc
        = k_.Wilgotnosc < 101 ? text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.Wilgotnosc) : QStringLiteral("***");
}

}  // namespace vyx
