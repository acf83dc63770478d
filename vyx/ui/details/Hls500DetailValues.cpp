/*
 * Turns a controller's current readings into the texts of four related detail views, told apart by
 * odmiana_. The variant picks the frame options at construction and steers the number formats
 * afterwards. poPierwszymOdczycie prepares the switch icon numbers or the product type, which
 * wartosciWidoku later tests before it looks up a program name. On a refresh, set values and step
 * texts change only when wypelnijKomore returns true, while channels and measured values are
 * rewritten either way. Some texts carry over between refreshes, so an unknown code leaves the
 * previous one standing.
 */
#include "vyx/ui/details/Hls500DetailValues.h"

#include <cmath>

#include <QCoreApplication>

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kProgramMycia = 101;
// Exclusive limit: a reading of exactly -300 already counts as no sensor.
constexpr double kBrakCzujnika = -300;

DetailFrame::Opcje opcjeHls500(OdmianaHls500 odmiana, bool tylkoPodglad)
{
    DetailFrame::Opcje o = DetailFrame::OpcjeKomory(QString(kTypeHls2000), tylkoPodglad);
    // The mixer's identifier grid is hidden: nothing to look up.
    if (odmiana == OdmianaHls500::Mieszarka)
        o.liczbaIdentyfikatorow = 0;
    // The other two variants keep the alarm type that OpcjeKomory set for kTypeHls2000.
    if (odmiana == OdmianaHls500::Hls500 || odmiana == OdmianaHls500::Ziz500)
        o.typAlarmow = QString(kTypeHls500);
    return o;
}

// In the default rounding mode halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give
// 2.
qint64 najblizsza(double v)
{
    return qint64(std::nearbyint(v));
}

}  // namespace

// The channel is a double, so it is rounded before the match: 0.9 reads as 1, "Lewo". A value
// outside 0 to 2 returns dotad, the text shown so far.
QString StanDziezy(double kanal4, const QString& dotad)
{
    switch (najblizsza(kanal4)) {
    case 0:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Stop");
    case 1:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Lewo");
    case 2:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Prawo");
    default:
        return dotad;
    }
}

// Phase 0 empties the text, whereas a phase outside 0 to 4 keeps the previous one.
QString WarunekKonca(int faza, const QString& dotad)
{
    switch (faza) {
    case 0:
        return QString();
    case 1:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Czas");
    case 2:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Temperatura ciasta");
    case 3:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Gęstość");
    case 4:
        return QCoreApplication::translate("Tfszczegolymiesiarka", "Obroty");
    default:
        return dotad;
    }
}

Hls500DetailValues::Hls500DetailValues(TileModel& kafelek, UslugiWidoku uslugi, OdmianaHls500 odmiana,
                                       bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), opcjeHls500(odmiana, tylkoPodglad))
    , odmiana_(odmiana)
{
}

// The list carries no names, so a value is known only by its position; keep the order in step with
// whatever displays it.
QStringList Hls500DetailValues::wartosciPanelu() const
{
    return {iloscWody, stanDziezy, stanMieszadla, stanWodomierza, temperaturaWody, warunekKonca};
}

void Hls500DetailValues::poPierwszymOdczycie()
{
    if (odmiana_ == OdmianaHls500::Hlsmas) {
        // The tumbler takes the captions only: its switches keep their own numbers.
        for (std::size_t i = 0; i < ikonyPrzelacznikow.size(); ++i)
            ikonyPrzelacznikow[i] = int(i) + 1;
        return;
    }
    // Taken over once here; wartosciWidoku needs it to be at least 1 to fetch the program name.
    typProduktu = ustawienia.TYP_PRODUKTU;
}

QString Hls500DetailValues::rdzen(double v) const
{
    switch (odmiana_) {
    case OdmianaHls500::Hls500:
        return text::FormatujLiczbe(k_.FormatTemperatury, v);
    case OdmianaHls500::Ziz500:
    case OdmianaHls500::Hlsmas:
        return text::Zaokraglona(v);
    case OdmianaHls500::Mieszarka:
        return text::FormatujLiczbe(QStringLiteral("%3.0f"), v);
    }
    // Reached only if odmiana_ holds a value outside the enumeration.
    return QString();
}

// The format is printf-like, so "%%" prints one percent sign: 75 becomes " 75 %", and " 75" for
// Ziz500.
QString Hls500DetailValues::wilgotnoscOdmiany(double v) const
{
    return text::FormatujLiczbe(
        odmiana_ == OdmianaHls500::Ziz500 ? QStringLiteral("%3.0f") : QStringLiteral("%3.0f %%"), v);
}

void Hls500DetailValues::wypelnijMieszarke()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    iloscWody = QString::number(d.IloscWodyZadana);
    // The old text goes in as the fallback, so the field must not be cleared before this call.
    stanDziezy = StanDziezy(d.Kanaly[3], stanDziezy);
    stanMieszadla = QString::number(najblizsza(d.Kanaly[2]));
    stanWodomierza = QString::number(najblizsza(d.Kanaly[4]));
    temperaturaWody = text::FormatujLiczbe(k_.FormatTemperatury, d.Kanaly[5]);
    warunekKonca = WarunekKonca(d.Faza, warunekKonca);
}

void Hls500DetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    const bool mieszarka = odmiana_ == OdmianaHls500::Mieszarka;
    // The mixer panel keeps the texts of the last good refresh through an error and
    // empties when the process stops.
    if (wypelnijKomore()) {
        if (odmiana_ != OdmianaHls500::Hlsmas && typProduktu >= 1)
            program = k_.uslugi().NazwaProgramuKrotko(k_.Tag, d.NumerProgramu);
        tempBatonuZadana = rdzen(d.TempZadanaBatonu);
        wilgotnoscZadana = wilgotnoscOdmiany(k_.WilgotnoscZad);
        if (mieszarka) {
            // Appends two-digit seconds to the text already there: "12" with 5 seconds gives
            // "12:05". It relies on czasKroku being set afresh beforehand, otherwise the text
            // would grow with each refresh.
            czasKroku = QStringLiteral("%1:%2").arg(czasKroku).arg(d.SekundyCyklu, 2, 10, QLatin1Char('0'));
            wypelnijMieszarke();
        } else {
            // The flag marks program 101, so the step name can depend on the program as well as
            // the phase.
            nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
        }
    } else if (mieszarka) {
        for (QString* s : {&warunekKonca, &iloscWody, &stanDziezy, &stanMieszadla, &stanWodomierza, &temperaturaWody})
            s->clear();
    }

    // Channels 3 to 10 (the tumbler numbers its first three "3. " to "5. ").
    wypelnijKanaly(odmiana_ == OdmianaHls500::Hlsmas ? QLatin1Char('.') : QLatin1Char(':'));
    temp = temperatura(k_.TempKomory);
    tempBatonu = d.Kanaly[1] > kBrakCzujnika ? rdzen(d.Kanaly[1]) : QStringLiteral("***");
    // Only 101 and above mean no sensor: a negative humidity shows as a number.
    wilgotnosc = k_.Wilgotnosc < 101 ? wilgotnoscOdmiany(k_.Wilgotnosc) : QStringLiteral("***");
}

}  // namespace vyx
