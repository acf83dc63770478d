#include "vyx/ui/details/Prek50DetailValues.h"

#include "common/text/NumberFormat.h"

namespace vyx {

Prek50DetailValues::Prek50DetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), OpcjeBezPrzekaznikow(Opcje::Alarmy::Tabela, tylkoPodglad))
{
}

void Prek50DetailValues::wyczyscWartosci()
{
    wyczyscProces();
    wyczyscBiezace();
    // This window writes no text into its alarm line: only the glyph marks the error.
    alarm.clear();
}

void Prek50DetailValues::wartosciWidoku()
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
        wypelnijProces();
        wilgotnoscZadana.clear();
        czasKroku = text::DwieLiczby(d.CzasCyklu / 60, d.CzasCyklu % 60 + 1);
        nazwaKroku = QString::number(d.Faza);
    } else {
        wyczyscProces();
    }
    temp = FormatujWartosc(maska, k_.TempKomory);
    tempBatonu = FormatujWartosc(maska, d.Kanaly[1], -200);
    // The third channel is the humidity (its row's name): in percent, not in the
    // temperature's unit.
    wilgotnosc = FormatujWartosc(QStringLiteral("%3.0f %%"), d.Kanal(3), -200);
}

}  // namespace vyx
