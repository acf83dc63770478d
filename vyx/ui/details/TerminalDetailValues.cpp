/*
 * Turns a terminal's current readings into the texts its window shows. The constructor loads the
 * list captions and identifier lengths, poPierwszymOdczycie takes over channel names and units
 * from the settings, and wartosciWidoku uses them to rebuild the texts from the tile. TrybRav and
 * TrybFyn choose formats and sources.
 */
#include "vyx/ui/details/TerminalDetailValues.h"

#include <QCoreApplication>

#include "common/text/NumberFormat.h"

namespace vyx {

namespace {

DetailFrame::Opcje opcjeKev()
{
    DetailFrame::Opcje o = DetailFrame::OpcjeBezPrzekaznikow(DetailFrame::Opcje::Alarmy::OpisStanu);
    o.maksimumOdczytu = 1000;
    // The terminal's errors are named by the family, not by the device code.
    o.typBledow = QStringLiteral("KEV-120");
    return o;
}

}  // namespace

QString LicznikKev120(int adresOstatni, int adresPoprzedni)
{
    return LiniaPoziomu(QStringLiteral("Kev120"), adresOstatni, adresPoprzedni);
}

TerminalDetailValues::TerminalDetailValues(TileModel& kafelek, UslugiWidoku uslugi, UslugiTerminala terminal,
                                           bool trybRav, bool trybFyn)
    : DetailFrame(kafelek, std::move(uslugi), opcjeKev())
    , TrybRav(trybRav)
    , TrybFyn(trybFyn)
    , t_(std::move(terminal))
{
    // At creation: the list captions and the empty cells.
    for (int i = 1; i <= 8; ++i) {
        // The settings reader is optional; without it the caption is just the two leading spaces.
        const QString nazwa
            = t_.czytajUstawienie ? t_.czytajUstawienie(QStringLiteral("KEV120_ID%1_NAME").arg(i)) : QString();
        KomorkiId[0][i] = QStringLiteral("  ") + nazwa;
        for (int s = 1; s <= 8; ++s)
            KomorkiId[i][s] = QStringLiteral(" ");
    }
    if (t_.ilosciZnakowId)
        ilosci_ = t_.ilosciZnakowId();
}

void TerminalDetailValues::poPierwszymOdczycie()
{
    // The array counts from 0, so entry 3 names the fourth channel. Its unit is not copied, as the
    // kPa text has a fixed one.
    podpisCzwartego = ustawienia.KANAL_NAZWA[3];
    for (int i = 0; i < 3; ++i)
        Jednostka[i] = ustawienia.KANAL_JEDN[i];
}

void TerminalDetailValues::wyczyscWartosci()
{
    // State, operator, grid and the other values keep their last texts.
    temp.clear();
    wilgotnosc.clear();
}

void TerminalDetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    licznik = LicznikKev120(k_.AdresOstatniRej, k_.AdresPoprzedniRej);
    panelOdczytWidoczny = false;  // a terminal has no read panel

    // A value of -299 or lower becomes asterisks, while -298.9 is still formatted. Units are added
    // only in TrybFyn; otherwise the tile's own format decides.
    const auto wartosc = [&](double v, const QString& jednostka) {
        if (v <= -299)
            return QStringLiteral("***");
        return TrybFyn ? text::FormatujLiczbe(QStringLiteral("%1.1f "), v) + jednostka
                       : text::FormatujLiczbe(k_.FormatTemperatury, v);
    };
    temp = wartosc(k_.TempKomory, Jednostka[0]);
    tempBatonu = wartosc(k_.TempBatonu, Jednostka[1]);
    // TrybFyn takes this value from channel 4 and checks the low limit. The other modes use
    // Wilgotnosc and check the high one: 100.6 passes and rounds to 101 %, while 101 gives
    // asterisks. TrybFyn wins if both modes are set.
    if (TrybFyn) {
        const double v = d.Kanal(4);
        wilgotnosc
            = v <= -299 ? QStringLiteral("***") : text::FormatujLiczbe(QStringLiteral("%1.1f "), v) + Jednostka[2];
    } else if (k_.Wilgotnosc >= 101) {
        wilgotnosc = QStringLiteral("***");
    } else {
        wilgotnosc
            = text::FormatujLiczbe(TrybRav ? QStringLiteral("%3.1f") : QStringLiteral("%3.0f %%"), k_.Wilgotnosc);
    }
    kpa = d.Kanal(3) >= 1000 ? QStringLiteral("***") : text::FormatujLiczbe(QStringLiteral("%3.0f kPa"), d.Kanal(3));

    switch (k_.stanSterownika()) {
    case 0:
        stan = QCoreApplication::translate("TFormKev120", "Стоп");
        break;
    case 2:
        stan = QCoreApplication::translate("TFormKev120", "Пауза");
        break;
    case 10:
        stan = QCoreApplication::translate("TFormKev120", "Регистраци");
        break;
    default:
        stan.clear();
        break;
    }
    operatorKev = k_.Operator.isEmpty() ? QString() : k_.uslugi().NazwaOperatoraKEV(k_.Operator);

    // Bit i - 1 stands for list i: a WybranyId of 5 marks captions 1 and 3.
    for (int i = 1; i <= 8; ++i)
        podpisCzarny[i] = (k_.WybranyId >> (i - 1)) & 1u;
    // Cells count from 1 but the tile's identifiers and their lengths from 0, hence r - 1 for both
    // arrays.
    for (int r = 1; r <= 8; ++r)
        for (int s = 1; s <= 8; ++s)
            KomorkiId[r][s] = NazwaIdentyfikatora(k_.Identyfikator[r - 1], ilosci_[r - 1], r, s, t_.nazwaIdKev);
}

}  // namespace vyx
