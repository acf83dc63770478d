/*
 * Works out the texts of the TKS 026 monitor and the state of its 14 pictures. Two arrays hold a
 * tag for each picture; refreshing and clearing change the tags only through zaladuj, which counts
 * real changes, and obrazki turns them into bitmap names.
 */
#include "vyx/ui/details/Tks026DetailValues.h"

#include <QCoreApplication>

#include "common/text/NumberFormat.h"

namespace vyx {

namespace {

DetailFrame::Opcje opcje0026()
{
    DetailFrame::Opcje o = DetailFrame::OpcjeBezPrzekaznikow(DetailFrame::Opcje::Alarmy::OpisStanu);
    o.najmniejszyProcent = 1;
    return o;
}

QString dwieCyfry(int i)
{
    // Pads to two digits with a zero: step 3 lit becomes 0026_STEP_03_1.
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

Tks026DetailValues::Tks026DetailValues(TileModel& kafelek, UslugiWidoku uslugi)
    : DetailFrame(kafelek, std::move(uslugi), opcje0026())
{
}

std::vector<std::pair<int, QString>> Tks026DetailValues::obrazki() const
{
    std::vector<std::pair<int, QString>> r;
    for (int i = 1; i <= 6; ++i) {
        const int tag = ObrazyKrokow[i - 1];
        // A picture with tag 0 also gets the off name; the tag in the pair tells that nothing was
        // loaded yet.
        r.emplace_back(tag, NazwaObrazuKroku0026(i, tag == kWlaczony));
    }
    for (int i = 1; i <= 8; ++i) {
        const int tag = ObrazyPrzekaznikow[i - 1];
        r.emplace_back(tag, NazwaObrazuPrzekaznika0026(i, tag == kWlaczony));
    }
    return r;
}

void Tks026DetailValues::zaladuj(int& tag, int stan)
{
    // Tags start at 0, which is neither state, so the first call for a picture always counts as a
    // load.
    if (tag == stan)
        return;
    tag = stan;
    ++zaladowania;
}

// The manual text is set after wyczyscProces, so that call cannot wipe it. Pass false when the
// relay tags are set right afterwards: a lit relay would otherwise go off and on again and add two
// loads at each refresh.
void Tks026DetailValues::wyczyscProcesRecznie(bool przekazniki)
{
    wyczyscProces();
    // The relay word tells a manual mode: anything but 0 and 8.
    if (k_.Przekazniki != 0 && k_.Przekazniki != 8)
        program = QCoreApplication::translate("TForm0026", " В Р У Ч Н У Ю ");
    for (int& t : ObrazyKrokow)
        zaladuj(t, kWylaczony);
    if (przekazniki)
        for (int& t : ObrazyPrzekaznikow)
            zaladuj(t, kWylaczony);
}

void Tks026DetailValues::wyczyscWartosci()
{
    wyczyscProcesRecznie(true);
    wyczyscBiezace();
}

void Tks026DetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    if (k_.stanSterownika() < 10) {
        // The relay pictures follow the relay word just below: not switched off first.
        wyczyscProcesRecznie(false);
    } else {
        wypelnijProces();
        // CzasZadany % 60 gives the minutes beside the separate hours field: 135 leaves 15.
        czasKrokuZadany = text::DwieLiczby(d.CzasZadanyGodziny, d.CzasZadany % 60);
        fazaZadana = QStringLiteral("[%1:%2] %3 ")
                         .arg(QCoreApplication::translate("TForm0026", "Фаза"))
                         .arg(k_.Faza)
                         .arg(k_.FazaMinZad);
        faza = QStringLiteral("%1 ").arg(k_.FazaMin);
        // A step number outside 1..6 switches all six pictures off.
        for (int i = 1; i <= 6; ++i)
            zaladuj(ObrazyKrokow[i - 1], k_.NumerKroku == i ? kWlaczony : kWylaczony);
    }
    // Bit i - 1 belongs to relay i: a word of 5 lights relays 1 and 3.
    for (int i = 1; i <= 8; ++i)
        zaladuj(ObrazyPrzekaznikow[i - 1], (k_.Przekazniki >> (i - 1)) & 1u ? kWlaczony : kWylaczony);
    // Both limits are excluded, so exactly -100 or 400 already gives asterisks.
    temp = k_.TempKomory > -100 && k_.TempKomory < 400 ? text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomory)
                                                       : QStringLiteral("***");
    wilgotnosc = wilgotnoscTekst(k_.Wilgotnosc);
    gauge1Widoczny = true;
    // A fill above 100 shows as 0, not as a full gauge: 100 stays 100, 101 becomes 0.
    gauge1Postep = k_.ZapelnienieBufora > 100 ? 0 : k_.ZapelnienieBufora;
}

}  // namespace vyx
