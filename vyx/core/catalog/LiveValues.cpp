/*
 * Turns one poll's live record into the ordered list of column names and values for the live
 * write. Each number goes through a small conversion chain: a float becomes tenths, the tenths are
 * widened to 64 bits, and a range check yields either an int or a null QVariant. Texts are cut to
 * their column widths. The list depends only on the record, the time passed in and the device
 * type's profile, which decides whether the previous-page pointer is written at all.
 */
#include "vyx/core/catalog/LiveValues.h"

#include <cmath>
#include <limits>

#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

// The core temperatures and the alarm number are held to 16 bits, so the highest temperature in
// tenths that still fits is 3276.7.
constexpr qint64 kSmallintMin = std::numeric_limits<qint16>::min();
constexpr qint64 kSmallintMax = std::numeric_limits<qint16>::max();

// The 64-bit parameter lets a value be compared before it is narrowed. The default limits are
// those of a 32-bit int, so the cast below cannot change a value that passed.
QVariant liczba(std::optional<qint64> v, qint64 min = std::numeric_limits<qint32>::min(),
                qint64 max = std::numeric_limits<qint32>::max())
{
    if (!v || *v < min || *v > max)
        return QVariant();
    return QVariant(int(*v));
}

QVariant smallint(std::optional<qint64> v)
{
    return liczba(v, kSmallintMin, kSmallintMax);
}

QVariant tekst(const QString& s, int dlugosc)
{
    return QVariant(s.left(dlugosc));
}

std::optional<qint64> opt(std::optional<qint32> v)
{
    if (!v)
        return std::nullopt;
    return qint64(*v);
}

}  // namespace

std::optional<qint32> Dziesiate(double wartosc)
{
    // Cut toward zero after the tenths, but from the decimal the value stands for: a
    // float 81.2 is 81.19999..., whose tenths must still be 812, not 811. Noise below a
    // ten-thousandth of a tenth is taken away first.
    const double t = std::trunc(std::nearbyint(wartosc * 10.0 * 1e4) / 1e4);
    // The test is written as a negation so that NaN, which fails both comparisons, is rejected
    // too. It has to come before the cast, because converting an out-of-range double to an integer
    // is undefined behaviour.
    if (!(t >= double(std::numeric_limits<qint32>::min()) && t <= double(std::numeric_limits<qint32>::max())))
        return std::nullopt;
    return qint32(t);
}

std::optional<qint32> TemperaturaDoKolumny(float wartosc)
{
    // The marker is compared before any scaling, while the float still holds its exact value.
    if (wartosc == TDaneBiezace::kBrakWartosci)
        return kBrakTemperaturyWKolumnie;
    return Dziesiate(double(wartosc));
}

QList<KolumnaStanu> KolumnyStanuBiezacego(const TDaneBiezace& d, const QDateTime& teraz)
{
    QList<KolumnaStanu> k;
    const auto dodaj = [&k](const char* nazwa, const QVariant& wartosc) {
        k.append({QString::fromLatin1(nazwa), wartosc});
    };
    const QDateTime czasSterownika = text::fromDelphiDate(d.CzasSterownika);

    dodaj("READ_PROGRAMNUMER", d.NumerProgramu);
    dodaj("READ_CYKLNUMER", d.NumerCyklu);
    dodaj("READ_STATUSTRANSMISJI", d.StatusTransmisji);
    dodaj("READ_LASTREADED", teraz);
    dodaj("READ_STAN_STEROWNIKA", d.Stan);
    dodaj("READ_DEVICEDATETIME", czasSterownika.isValid() ? QVariant(czasSterownika) : QVariant());
    dodaj("READ_TEMPCHAMBER", liczba(opt(TemperaturaDoKolumny(d.Kanaly[0]))));
    dodaj("READ_TEMPBAR", smallint(opt(TemperaturaDoKolumny(d.Kanaly[1]))));
    dodaj("READ_SETTEMPBAR", smallint(opt(TemperaturaDoKolumny(d.TempZadanaBatonu))));
    dodaj("READ_HUMIDITY", liczba(opt(Dziesiate(double(d.Wilgotnosc)))));
    dodaj("READ_SETTEMPCHAMBER", liczba(opt(TemperaturaDoKolumny(d.TempZadanaKomory))));
    // Widened before the multiplication, so the product meets the range check instead of
    // overflowing: 75 becomes 750.
    dodaj("READ_SETHUMIDITY", liczba(qint64(d.WilgotnoscZadana) * 10));
    dodaj("READ_SOFTVER", tekst(d.WersjaOprogramowania, kDlugoscReadSoftver));
    dodaj("READ_CYCLETIME_INT", d.CzasCyklu);
    dodaj("READ_SETCYCLETIME_INT", d.CzasZadany);
    dodaj("READ_PHASE", d.Faza);
    dodaj("READ_PHASEMIN", d.FazaMinuty);
    dodaj("READ_SETPHASEMIN", d.FazaZadanaMinuty);
    // All 32 relay bits, kept as the column's signed bit pattern.
    dodaj("READ_RELAYS32", int(qint32(d.Przekazniki)));
    if (d.StatusTransmisji == 0) {
        // Looked up by type alone, so the profile is the one for EraseBuffer::Off. A code the
        // catalogue does not hold gets the Generic reader, and its pointer is written.
        if (!deviceProfile(d.TypUrzadzenia).readPositionInLoggers())
            dodaj("READ_ADDRESSPREVREG", d.AdresPoprzedniejStrony);
        dodaj("READ_ADDRESSLASTREG", d.AdresOstatniejStrony);
    }
    dodaj("READ_ALARM", d.Alarm ? 1 : 0);
    dodaj("READ_ALARM_NUMBER", smallint(qint64(d.NumerAlarmu)));
    dodaj("READ_OPERATOR_KEV", tekst(d.Operator, kDlugoscReadOperatorKev));
    dodaj("READ_ID_SELECTED", int(d.WybraneId));
    for (int i = 0; i < TDaneBiezace::kLiczbaIdentyfikatorow; ++i)
        k.append({QStringLiteral("READ_KEV_ID%1").arg(i + 1), tekst(d.Identyfikatory[i], kDlugoscReadKevId)});
    // Listed with a null value rather than left out: an omitted column would keep what is stored.
    dodaj("READ_OPERATOR_LOGGED", QVariant());
    for (int i = 1; i <= 8; ++i)
        k.append({QStringLiteral("READ_ID%1").arg(i), QVariant()});
    return k;
}

}  // namespace vyx
