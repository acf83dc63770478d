#include "vyx/ui/details/Tks026DetailValues.h"

#include <QCoreApplication>

#include "common/text/NumberFormat.h"
#include "vyx/core/events/ControllerStatusText.h"

namespace vyx {

namespace {

RamkaWidoku::Opcje opcje0026()
{
    RamkaWidoku::Opcje o;
    o.liczbaPrzelacznikow = 0;
    o.ukladHls = false;
    o.najmniejszyProcent = 1;
    o.maksimumOdczytu = 100;
    o.liczbaIdentyfikatorow = 0;
    return o;
}

QString dwieCyfry(int i)
{
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString NazwaObrazuKroku0026(int i, bool aktywny)
{
    return QStringLiteral("0026_STEP_") + dwieCyfry(i) + (aktywny ? QStringLiteral("_1") : QStringLiteral("_0"));
}

QString NazwaObrazuPrzekaznika0026(int i, bool wlaczony)
{
    return QStringLiteral("0026_") + dwieCyfry(i) + (wlaczony ? QStringLiteral("_1") : QStringLiteral("_0"));
}

Widok0026Logika::Widok0026Logika(KafelekModel& kafelek, UslugiWidoku uslugi)
    : RamkaWidoku(kafelek, std::move(uslugi), opcje0026())
{
}

QString Widok0026Logika::tekstAlarmu() const
{
    return OpisStatusuSterownika(k_.NumerAlarmu, k_.typSterownika(), QString());
}

void Widok0026Logika::zaladuj(int& tag, int stan)
{
    if (tag == stan)
        return;
    tag = stan;
    ++zaladowania;
}

void Widok0026Logika::wyczyscProces(bool przekazniki)
{
    // The relay word tells a manual mode: anything but 0 and 8.
    program = k_.Przekazniki != 0 && k_.Przekazniki != 8 ? QCoreApplication::translate("TForm0026", " В Р У Ч Н У Ю ")
                                                         : QString();
    produkt.clear();
    tempZadana.clear();
    wilgotnoscZadana.clear();
    czasKrokuZadany.clear();
    czasKroku.clear();
    fazaZadana.clear();
    faza.clear();
    for (int& t : ObrazyKrokow)
        zaladuj(t, kWylaczony);
    if (przekazniki)
        for (int& t : ObrazyPrzekaznikow)
            zaladuj(t, kWylaczony);
}

void Widok0026Logika::wyczyscWartosci()
{
    wyczyscProces(true);
    temp.clear();
    wilgotnosc.clear();
}

void Widok0026Logika::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    if (k_.stanSterownika() < 10) {
        // The relay pictures follow the relay word just below: not switched off first.
        wyczyscProces(false);
    } else {
        program = QString::number(k_.NumerProgramu);
        produkt = k_.liniaWyrobu();
        tempZadana = text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomoryZad);
        wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.WilgotnoscZad);
        czasKroku = text::GodzinyMinuty(d.CzasCyklu);
        czasKrokuZadany = text::DwieLiczby(d.CzasZadanyGodziny, d.CzasZadany % 60);
        fazaZadana = QStringLiteral("[%1:%2] %3 ")
                         .arg(QCoreApplication::translate("TForm0026", "Фаза"))
                         .arg(k_.Faza)
                         .arg(k_.FazaMinZad);
        faza = QStringLiteral("%1 ").arg(k_.FazaMin);
        for (int i = 1; i <= 6; ++i)
            zaladuj(ObrazyKrokow[i - 1], k_.NumerKroku == i ? kWlaczony : kWylaczony);
    }
    for (int i = 1; i <= 8; ++i)
        zaladuj(ObrazyPrzekaznikow[i - 1], (k_.Przekazniki >> (i - 1)) & 1u ? kWlaczony : kWylaczony);
    temp = k_.TempKomory > -100 && k_.TempKomory < 400 ? text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomory)
                                                       : QStringLiteral("***");
    wilgotnosc
        = k_.Wilgotnosc < 101 ? text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.Wilgotnosc) : QStringLiteral("***");
    gauge1Widoczny = true;
    gauge1Postep = k_.ZapelnienieBufora > 100 ? 0 : k_.ZapelnienieBufora;
}

}  // namespace vyx
