/*
 * Computes the texts of the Qvex 700 detail view, including a service grid of seven rows. The
 * product type stored after the first read decides whether wartosciWidoku replaces the program
 * text by a short name.
 */
#include "vyx/ui/details/Qvex700DetailValues.h"

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kProgramMycia = 101;

DetailFrame::Opcje opcjeQvex700(bool tylkoPodglad)
{
    // The HLS 2000 alarm texts serve this controller.
    DetailFrame::Opcje o = DetailFrame::OpcjeKomory(QString(kTypeQvex700), tylkoPodglad);
    // The read panel shows only while the log is being read.
    o.najmniejszyProcent = 1;
    return o;
}

}  // namespace

QString WilgotnoscQvex700(double wilgotnosc)
{
    // Only the lower limit is tested here, and wilgotnoscTekst handles the upper one. A NaN fails
    // the comparison and also gives "***".
    return wilgotnosc >= 0 ? DetailFrame::wilgotnoscTekst(wilgotnosc) : QStringLiteral("***");
}

Qvex700DetailValues::Qvex700DetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), opcjeQvex700(tylkoPodglad))
{
    // wartosciWidoku writes rows 0 to 6 by index, so they must exist before the first refresh.
    wierszeF10.resize(7);
}

void Qvex700DetailValues::poPierwszymOdczycie()
{
    typProduktu = ustawienia.TYP_PRODUKTU;
}

void Qvex700DetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    const QString& T = k_.FormatTemperatury;
    operatorNazwa = operatorZNumeru();
    if (wypelnijKomore()) {
        if (typProduktu >= 1)
            program = k_.uslugi().NazwaProgramuKrotko(k_.Tag, d.NumerProgramu);
        nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
    }

    // The service grid: AI1.1 .. AI1.6 by the channel table, then the humidity.
    const std::array<QString, 13>& n = ustawienia.KANAL_NAZWA;
    const auto ai = [](int i) { return QStringLiteral("  AI1.%1  ").arg(i); };
    // Each pair holds the index of the name, then that of the channel value. For i = 1 the row is
    // "AI1.2" with name n[3] and value Kanaly[2]; n[2] is left for the humidity row.
    static const std::array<std::pair<int, int>, 6> wejscia = {{{0, 0}, {3, 2}, {1, 1}, {4, 3}, {5, 4}, {6, 5}}};
    for (int i = 0; i < 6; ++i)
        wierszeF10[i] = {ai(i + 1) + n[wejscia[i].first], FormatujWartosc(T, d.Kanaly[wejscia[i].second])};
    wierszeF10[6] = {n[2], WilgotnoscQvex700(k_.Wilgotnosc)};

    temp = FormatujWartosc(T, k_.TempKomory);
    tempBatonu = FormatujWartosc(T, d.Kanaly[1]);
    wilgotnosc = wierszeF10[6].wartosc;
}

}  // namespace vyx
