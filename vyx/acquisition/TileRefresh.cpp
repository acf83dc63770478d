/*
 * Turns one record of live data into the state of a controller tile. OdswiezKafelek completes the
 * record's identifiers, copies the record into the model, composes the product, state and time
 * lines, steps the two process-deviation timers, adds or removes alarms through the tile's
 * services, and draws last. The timers' start times live in the model, so they carry over from one
 * refresh to the next. In network mode the identifiers, the deviation check and the alarm events
 * are all skipped.
 */
#include "vyx/acquisition/TileRefresh.h"

#include <cmath>

#include <QCoreApplication>

#include "common/text/NumberFormat.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/events/ControllerStatusText.h"
#include "vyx/core/events/EventTexts.h"

namespace vyx {

namespace {

// True for the device types whose identifiers stay exactly as they came in the record.
bool bezUzupelniania(const QString& typ)
{
    return isHlsDirect(typ) || isTerminal(typ) || isOneOf(typ, {kTypeVq026, kTypeQvex700});
}

}  // namespace

void UzupelnijIdentyfikatory(TDaneBiezace& r, const TSterownikUstawienia& ust)
{
    if (bezUzupelniania(r.TypUrzadzenia))
        return;
    // Must come before the split, which can overwrite the first identifier that the product
    // identifier is taken from.
    if (r.TypUrzadzenia == kTypeKonVq)
        r.IdentyfikatorWyrobu = r.Identyfikatory[0].left(8);
    if (ust.PODZIEL_ID_WYROBU) {
        qsizetype p = 0;
        for (int i = 0; i < TSterownikUstawienia::kLiczbaPodzialow; ++i) {
            const int dlugosc = ust.DLUGOSC_PODZIAL[i];
            // A part without a length keeps its old text and uses up no characters. With lengths
            // 4, 0, 3 and "ABCD123", part 0 becomes "ABCD", part 1 is untouched and part 2 becomes
            // "123". Once the text runs out, further parts become empty.
            if (dlugosc <= 0)
                continue;
            r.Identyfikatory[i] = r.IdentyfikatorWyrobu.mid(p, dlugosc);
            p += dlugosc;
        }
    } else {
        r.Identyfikatory[0] = r.IdentyfikatorWyrobu.left(TDaneBiezace::kDlugoscIdentyfikatora);
    }
}

// One step of a deviation timer; returns true while the alarm holds. `poczatek` is the day serial
// at which the excess began, 0 when none is running, and the caller must keep it between calls.
// The timer also runs while `aktywny` is false, so switching the alarm on can raise it at once for
// an excess that has already lasted long enough.
bool KrokAlarmuProcesu(double& poczatek, double biezaca, double zadana, int stan, int tolerancja, double czasTrwania,
                       bool aktywny, double teraz)
{
    // Only a value above the setpoint counts; one below it gives 0.
    const double nadmiar = biezaca > zadana ? biezaca - zadana : 0.0;
    // With setpoint 70 and tolerance 5, a reading of 75 starts nothing and 76 does. State 9
    // neither starts the timer nor, while the excess lasts, stops it.
    if (poczatek == 0 && stan > 9 && nadmiar > tolerancja)
        poczatek = teraz;
    if (poczatek != 0 && (stan < 9 || !(nadmiar > tolerancja)))
        poczatek = 0;
    // Compared in whole milliseconds: day serials near 46,000 carry rounding noise.
    return aktywny && poczatek != 0
        && std::llround((teraz - poczatek) * 86400000.0) > std::llround(czasTrwania * 86400000.0);
}

void OdswiezKafelek(TileModel* kafelek, TDaneBiezace& rekord, const UstawieniaAlarmuProcesu& alarmProcesu,
                    bool trybSieciowy)
{
    if (!kafelek)
        return;
    TileModel& k = *kafelek;
    const KafelekUslugi& u = k.uslugi();
    const TSterownikUstawienia ust = u.CzytajSterownik(rekord.IdLoggera);
    const QString typ = rekord.TypUrzadzenia;

    // Done before the record is copied, so that DaneBiezace and the model's separate identifier
    // fields agree. The caller's record is changed too.
    if (!trybSieciowy)
        UzupelnijIdentyfikatory(rekord, ust);

    k.DaneBiezace = rekord;

    k.setOnline(false);
    k.setTransmitStatus(rekord.StatusTransmisji);
    k.setStanSterownika(rekord.Stan);
    k.setDataCzasSterownika(rekord.CzasSterownika);
    k.NumerProgramu = rekord.NumerProgramu;
    k.TempKomory = rekord.Kanal(1);
    k.TempBatonu = rekord.Kanal(2);
    k.TempKomoryZad = rekord.TempZadanaKomory;
    k.Wilgotnosc = rekord.Wilgotnosc;
    k.WilgotnoscZad = float(rekord.WilgotnoscZadana);
    k.WersjaProgramu = rekord.WersjaOprogramowania;
    k.Faza = rekord.Faza;
    k.FazaMin = rekord.FazaMinuty;
    k.FazaMinZad = rekord.FazaZadanaMinuty;
    k.NumerKroku = rekord.NumerCyklu;
    k.Przekazniki = rekord.Przekazniki;
    k.ZapelnienieBufora = ZapelnienieBufora(rekord.AdresOstatniejStrony, rekord.AdresPoprzedniejStrony);
    k.AdresOstatniRej = rekord.AdresOstatniejStrony;
    k.AdresPoprzedniRej = rekord.AdresPoprzedniejStrony;
    k.NumerAlarmu = rekord.NumerAlarmu;
    // A failed transmission counts as an alarm even if the record reports none, so the code below
    // tests transmitStatus first to tell the two apart.
    k.setAlarmJest(rekord.Alarm || rekord.StatusTransmisji != 0);
    k.Operator = rekord.Operator.left(16);
    k.WybranyId = rekord.WybraneId;
    for (int i = 0; i < 8; ++i)
        k.IdFlagi[i] = rekord.Id(i + 1);
    for (int i = 0; i < 8; ++i)
        k.Identyfikator[i] = rekord.Identyfikatory[i];

    // Product line.
    QString wyrob;
    if (k.transmitStatus() != 0) {
        wyrob = u.OpisBleduTransmisji(k.transmitStatus(), typ);
    } else if (!isTerminal(typ)) {
        if (ust.TYP_PRODUKTU == 1) {
            const int n = ust.NUMER_PRODUKTU;
            // Product numbers count from 1; outside 1 to 8 the identifier passed on is empty,
            // which keeps the index within the array.
            const QString id = n >= 1 && n <= 8 ? rekord.Identyfikatory[n - 1] : QString();
            wyrob = u.NazwaIdentyfikatoraRodzaju(rekord.IdLoggera, n, id);
        } else {
            wyrob = u.NazwaProgramuKrotko(rekord.IdLoggera, rekord.NumerProgramu);
        }
    } else {
        auto temp = [&](float v) {
            // Readings of -299 or lower, such as -300, show as stars instead of a number.
            return v > -299 ? text::FormatujLiczbe(k.FormatTemperatury, v).left(20) : QStringLiteral(" *** ");
        };
        const QString pierwsza = temp(k.TempKomory), druga = temp(k.TempBatonu);
        wyrob = deviceProfile(typ).logReader == LogReaderFamily::Kev120
            ? QStringLiteral("TK: ") + pierwsza + QStringLiteral("  TB: ") + druga
            : QStringLiteral("T1: ") + pierwsza + QStringLiteral("  T2: ") + druga;
    }
    // A controller alarm replaces the product text, but a transmission error keeps its own. The
    // deviation alarms are worked out after this line is set and do not change it.
    if (k.alarmJest() && k.NumerAlarmu != 0 && k.transmitStatus() == 0)
        wyrob = isHlsFamily(typ) ? u.TekstAlarmu(k.NumerAlarmu, rekord.IdLoggera, typ)
                                 : OpisStatusuSterownika(k.NumerAlarmu, typ, QString());
    k.setLiniaWyrobu(wyrob);

    // Process-deviation alarm.
    if (!trybSieciowy) {
        const double teraz = u.Teraz();
        const int stan = k.stanSterownika();
        if (KrokAlarmuProcesu(k.PoczatekOdchylkiTemp, k.TempKomory, k.TempKomoryZad, stan, alarmProcesu.roznicaTemp,
                              alarmProcesu.czasTemp, alarmProcesu.aktywny, teraz)) {
            k.NumerAlarmu = 199;
            k.setAlarmJest(true);
        }
        // A humidity of 101 or more means no sensor: no excess.
        const double wilgotnosc = k.Wilgotnosc < 101 ? k.Wilgotnosc : k.WilgotnoscZad;
        // When both deviations hold, 198 overwrites 199, so the humidity number is the one passed
        // to DodajAlarm.
        if (KrokAlarmuProcesu(k.PoczatekOdchylkiWilg, wilgotnosc, k.WilgotnoscZad, stan, alarmProcesu.roznicaWilg,
                              alarmProcesu.czasWilg, alarmProcesu.aktywny, teraz)) {
            k.NumerAlarmu = 198;
            k.setAlarmJest(true);
        }

        // Alarm events; none while the database is lost: the controller's link is not
        // what failed, and nothing could be stored.
        if (k.transmitStatus() != kWynikBazaNiedostepna) {
            // The link is tested first because alarmJest is also true when it fails. For the same
            // reason a failed poll does not reach the removal of alarms 1 to 199: that needs a
            // good transmission with no alarm.
            if (k.transmitStatus() != 0)
                u.DodajAlarm(k.Tag, kAlarmBrakPolaczenia);
            else if (k.alarmJest())
                u.DodajAlarm(k.Tag, k.NumerAlarmu);
            if (k.transmitStatus() == 0)
                u.UsunAlarmy(k.Tag, kAlarmBrakPolaczenia, kAlarmBrakPolaczenia);
            if (!k.alarmJest())
                u.UsunAlarmy(k.Tag, 1, 199);
        }
    }

    // The time line is composed here only while the log-read percentage is negative; at 0 or above
    // the line already set stays. For the Vorl variant, 7 seconds are appended as ":07".
    if (k.ReadlogProcent < 0) {
        QString czas = deviceProfile(typ).tileVariant == TileVariant::Vorl
            ? QStringLiteral("%1:%2")
                  .arg(text::GodzinyMinuty(rekord.CzasCyklu))
                  .arg(rekord.SekundyCyklu, 2, 10, QLatin1Char('0'))
            : text::GodzinyMinuty(rekord.CzasCyklu);
        czas += QStringLiteral("  ( %1 )").arg(text::GodzinyMinuty(rekord.CzasZadany));
        k.setLiniaCzasu(czas);
    }
    k.setLiniaStanu(typ == kTypeTks051n
                        ? QCoreApplication::translate("vyx::TileModel", "Программа %1 ").arg(rekord.NumerProgramu)
                        : QCoreApplication::translate("vyx::TileModel", "Программа %1, Шаг %2")
                              .arg(rekord.NumerProgramu)
                              .arg(rekord.NumerCyklu));
    k.OstatniOdczyt = rekord.OstatniOdczyt;
    // Drawn last, since it works from the fields set above.
    k.RysujKafelek(ust);
}

}  // namespace vyx
