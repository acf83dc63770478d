#include "vyx/ui/details/Qvex700DetailValues.h"

#include <QCoreApplication>

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/ui/details/HlsDetailValues.h"

namespace vyx {

namespace {

constexpr int kProgramMycia = 101;
constexpr double kBrakCzujnika = -300;

RamkaWidoku::Opcje opcjeQvex700(bool tylkoPodglad)
{
    RamkaWidoku::Opcje o;
    o.liczbaPrzelacznikow = 32;
    o.ukladHls = true;
    // The read panel shows only while the log is being read.
    o.najmniejszyProcent = 1;
    o.liczbaIdentyfikatorow = 12;
    o.zachowajWybor = true;
    o.typBledow = QString(kTypeQvex700);
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

}  // namespace

QString FormatujWartosc(const QString& format, double wartosc)
{
    return wartosc > kBrakCzujnika ? text::FormatujLiczbe(format, wartosc) : QStringLiteral("***");
}

QString WilgotnoscQvex700(double wilgotnosc)
{
    return wilgotnosc >= 0 && wilgotnosc < 101 ? text::FormatujLiczbe(QStringLiteral("%3.0f %%"), wilgotnosc)
                                               : QStringLiteral("***");
}

WidokQvex700Logika::WidokQvex700Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : RamkaWidoku(kafelek, std::move(uslugi), opcjeQvex700(tylkoPodglad))
{
}

bool WidokQvex700Logika::pracuje() const
{
    const int stan = k_.stanSterownika();
    return stan > 9 || stan == 2;
}

void WidokQvex700Logika::poPierwszymOdczycie()
{
    typProduktu = ustawienia.TYP_PRODUKTU;
}

QString WidokQvex700Logika::tekstAlarmu() const
{
    // The HLS 2000 alarm texts serve this controller.
    return k_.uslugi().TekstAlarmu(k_.NumerAlarmu, k_.Tag, QString(kTypeHls2000));
}

void WidokQvex700Logika::wyczyscProces()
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

void WidokQvex700Logika::wyczyscWartosci()
{
    wyczyscProces();
    temp.clear();
    tempBatonu.clear();
    wilgotnosc.clear();
    operatorNazwa.clear();
    zamknijIdentyfikatory();
}

void WidokQvex700Logika::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    const QString& T = k_.FormatTemperatury;
    // Operator: READ_OPERATOR_KEV as a decimal number; anything else leaves it empty.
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
            alarm = QCoreApplication::translate("Tfszczegolyqvex700", "Пауза");
            alarmWidoczny = true;
        }
        wypelnijIdentyfikatory();
        program = typProduktu >= 1 ? k_.uslugi().NazwaProgramuKrotko(k_.Tag, d.NumerProgramu)
                                   : QString::number(k_.NumerProgramu);
        produkt = k_.liniaWyrobu();
        tempZadana = text::FormatujLiczbe(T, k_.TempKomoryZad);
        tempBatonuZadana = text::FormatujLiczbe(T, d.TempZadanaBatonu);
        wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.WilgotnoscZad);
        czasKroku = text::GodzinyMinuty(d.CzasCyklu);
        czasKrokuZadany = text::GodzinyMinuty(d.CzasZadany);
        faza = QString::number(d.NumerCyklu);
        nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
    } else {
        wyczyscProces();
        zamknijIdentyfikatory();
    }

    // The service grid: AI1.1 .. AI1.6 by the channel table, then the humidity.
    const std::array<QString, 13>& n = ustawienia.KANAL_NAZWA;
    const auto ai = [](int i) { return QStringLiteral("  AI1.%1  ").arg(i); };
    wierszeF10[0] = {ai(1) + n[0], FormatujWartosc(T, d.Kanaly[0])};
    wierszeF10[1] = {ai(2) + n[3], FormatujWartosc(T, d.Kanaly[2])};
    wierszeF10[2] = {ai(3) + n[1], FormatujWartosc(T, d.Kanaly[1])};
    wierszeF10[3] = {ai(4) + n[4], FormatujWartosc(T, d.Kanaly[3])};
    wierszeF10[4] = {ai(5) + n[5], FormatujWartosc(T, d.Kanaly[4])};
    wierszeF10[5] = {ai(6) + n[6], FormatujWartosc(T, d.Kanaly[5])};
    wierszeF10[6] = {n[2], WilgotnoscQvex700(k_.Wilgotnosc)};

    temp = FormatujWartosc(T, k_.TempKomory);
    tempBatonu = FormatujWartosc(T, d.Kanaly[1]);
    wilgotnosc = wierszeF10[6].wartosc;
}

}  // namespace vyx
