/*
 * Turns the state of a tile into the texts, flags and lists a detail window shows. OdswiezWidok
 * drives it: settings on the first pass, then either emptied values after a transmission error or
 * the alarm, log progress, the view's own values, version, relays and clock. Derived views fill
 * their part in wartosciWidoku, using the shared helpers here. The chart copy and the hiding for
 * archive mode come last on both paths.
 */
#include "vyx/ui/details/DetailFrame.h"

#include <QCoreApplication>

#include "common/text/DelphiTime.h"
#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/events/ControllerStatusText.h"

namespace vyx {

QString FormatujWartosc(const QString& format, double wartosc, double granica)
{
    // The limit itself counts as no sensor: -300 gives "***", -299.9 is formatted. NaN also gives
    // "***", because the comparison is false.
    return wartosc > granica ? text::FormatujLiczbe(format, wartosc) : QStringLiteral("***");
}

QString LiniaPoziomu(const QString& nazwa, int adresOstatni, int adresPoprzedni)
{
    // Two digits are a minimum, not a limit: 5 gives 05 and 300 gives 12C. A negative address
    // appears as its unsigned value, -1 as FFFFFFFF.
    const auto hex2 = [](int v) { return QStringLiteral("%1").arg(uint(v), 2, 16, QLatin1Char('0')).toUpper(); };
    // The three texts go in with one arg call, so a percent sign in nazwa is not taken for a place
    // marker.
    return QStringLiteral("%1 Level= 0x%2, PC Level= 0x%3").arg(nazwa, hex2(adresOstatni), hex2(adresPoprzedni));
}

int BitPrzelacznikaHls(int numer)
{
    // Switch 10 is row 2, column 2, hence bit 8 * 2 + 2 - 1 = 17. Numbers above 32 give a negative
    // bit, which the caller has to reject.
    const int r = (numer - 1) / 8 + 1;
    const int c = (numer - 1) % 8 + 1;
    return 8 * (4 - r) + c - 1;
}

QString UsunZera(const QString& tekst)
{
    QString r = tekst;
    r.remove(QLatin1Char('0'));
    return r;
}

DetailFrame::Opcje DetailFrame::OpcjeKomory(const QString& typBledow, bool tylkoPodglad)
{
    Opcje o;
    o.liczbaIdentyfikatorow = 12;
    o.typBledow = typBledow;
    o.typAlarmow = QString(kTypeHls2000);
    o.pauzaPracuje = true;
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

DetailFrame::Opcje DetailFrame::OpcjeBezPrzekaznikow(Opcje::Alarmy alarmy, bool tylkoPodglad)
{
    Opcje o;
    o.liczbaPrzelacznikow = 0;
    o.ukladHls = false;
    o.maksimumOdczytu = 100;
    o.alarmy = alarmy;
    o.tylkoPodglad = tylkoPodglad;
    return o;
}

DetailFrame::DetailFrame(TileModel& kafelek, UslugiWidoku uslugi, Opcje opcje)
    : k_(kafelek)
    , u_(std::move(uslugi))
    , opcje_(std::move(opcje))
{
    sterownik = k_.nazwaSterownika();
    // Switch n starts with icon n until the first refresh reads the settings. Both vectors keep
    // the size set here, and the loops of OdswiezWidok index them by the same option.
    ikonyPrzelacznikow.resize(opcje_.liczbaPrzelacznikow);
    for (int n = 1; n <= opcje_.liczbaPrzelacznikow; ++n)
        ikonyPrzelacznikow[n - 1] = n;
    przelaczniki.assign(opcje_.liczbaPrzelacznikow, false);
}

bool DetailFrame::pracuje() const
{
    const int stan = k_.stanSterownika();
    // States from 10 up count as running; state 2 does so only with pauzaPracuje.
    return stan >= 10 || (opcje_.pauzaPracuje && stan == 2);
}

QString DetailFrame::tekstAlarmu() const
{
    switch (opcje_.alarmy) {
    case Opcje::Alarmy::Tabela:
        return k_.uslugi().TekstAlarmu(k_.NumerAlarmu, k_.Tag,
                                       opcje_.typAlarmow.isEmpty() ? k_.typSterownika() : opcje_.typAlarmow);
    case Opcje::Alarmy::OpisStanu:
        return OpisStatusuSterownika(k_.NumerAlarmu, k_.typSterownika(), QString());
    case Opcje::Alarmy::Brak:
        break;
    }
    return QString();
}

void DetailFrame::wyczyscProces()
{
    // fazaZadana and nazwaKroku are emptied too, although wypelnijProces does not set them; a view
    // that shows them fills them itself.
    for (QString* s : {&program, &produkt, &tempZadana, &tempBatonuZadana, &wilgotnoscZadana, &czasKroku,
                       &czasKrokuZadany, &fazaZadana, &faza, &nazwaKroku})
        s->clear();
}

void DetailFrame::wyczyscWartosci()
{
    wyczyscProces();
    wyczyscBiezace();
    for (QString& k : kanaly)
        k.clear();
    operatorNazwa.clear();
    // This also drops the selected row, so a selection does not survive a transmission error. The
    // level line and the switches keep their last values.
    zamknijIdentyfikatory();
}

bool DetailFrame::wypelnijKomore()
{
    // Set before the running check, so the level line is also current while the controller stands
    // idle.
    licznik = LiniaPoziomu(QStringLiteral("HLS"), k_.AdresOstatniRej, k_.AdresPoprzedniRej);
    if (!pracuje()) {
        wyczyscProces();
        zamknijIdentyfikatory();
        return false;
    }
    pokazPauze();
    wypelnijIdentyfikatory();
    wypelnijProces();
    return true;
}

void DetailFrame::wyczyscBiezace()
{
    temp.clear();
    tempBatonu.clear();
    wilgotnosc.clear();
}

void DetailFrame::wypelnijProces()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    program = QString::number(k_.NumerProgramu);
    produkt = k_.liniaWyrobu();
    tempZadana = text::FormatujLiczbe(k_.FormatTemperatury, k_.TempKomoryZad);
    tempBatonuZadana = text::FormatujLiczbe(k_.FormatTemperatury, d.TempZadanaBatonu);
    wilgotnoscZadana = text::FormatujLiczbe(QStringLiteral("%3.0f %%"), k_.WilgotnoscZad);
    czasKroku = text::GodzinyMinuty(d.CzasCyklu);
    czasKrokuZadany = text::GodzinyMinuty(d.CzasZadany);
    faza = QString::number(d.NumerCyklu);
}

void DetailFrame::pokazPauze()
{
    if (k_.stanSterownika() != 2)
        return;
    // Replaces the alarm text that OdswiezWidok set earlier in the same refresh, so it has to be
    // called from wartosciWidoku or later. The error glyph is left as it was.
    alarm = QCoreApplication::translate("DetailFrame", "Пауза");
    alarmWidoczny = true;
}

QString DetailFrame::operatorZNumeru() const
{
    bool liczba = false;
    // " 12 " is looked up as 12, while "A7" gives an empty name. A failed lookup costs only the
    // name, and the refresh goes on.
    const int numer = k_.DaneBiezace.Operator.trimmed().toInt(&liczba);
    if (!liczba || !u_.nazwaOperatora)
        return QString();
    try {
        return u_.nazwaOperatora(k_.Tag, numer);
    } catch (const std::exception&) {
        return QString();
    }
}

void DetailFrame::wypelnijKanaly(QChar znakPierwszych)
{
    for (int i = 0; i < 8; ++i) {
        // The array counts from 0, so i = 0 reads element 2, which is channel 3. At -300 or below
        // only the channel number remains.
        const double v = k_.DaneBiezace.Kanaly[i + 2];
        kanaly[i] = QStringLiteral("%1%2 ").arg(i + 3).arg(i < 3 ? znakPierwszych : QLatin1Char(':'));
        if (v > -300)
            kanaly[i] += text::FormatujLiczbe(k_.FormatTemperatury, v);
    }
}

QString DetailFrame::wilgotnoscTekst(double v)
{
    return v < 101 ? text::FormatujLiczbe(QStringLiteral("%3.0f %%"), v) : QStringLiteral("***");
}

void DetailFrame::OdswiezWidok()
{
    // 1. The controller's settings, once per opening.
    if (pierwszeOdswiezenie) {
        ustawienia = k_.uslugi().CzytajSterownik(k_.Tag);
        for (int i = 0; i < 3; ++i)
            podpisyWierszy[i] = ustawienia.KANAL_NAZWA[i];
        for (int n = 1; n <= opcje_.liczbaPrzelacznikow && n <= TSterownikUstawienia::kLiczbaIkon; ++n)
            ikonyPrzelacznikow[n - 1] = IkonaPrzekaznika(n, ustawienia.IKONAP[n - 1]);
        // Runs after the settings are stored and while pierwszeOdswiezenie is still true. If the
        // read or this hook throws, the flag stays set and the next refresh tries again.
        poPierwszymOdczycie();
        pierwszeOdswiezenie = false;
    }
    // Only status 0 fills the values. A negative status empties them and shows the alarm line like
    // an error, but without the error glyph.
    const int status = k_.transmitStatus();
    przelacznikiAktualne = status == 0;
    // 2, 3.
    bladWidoczny = status > 0;
    panelOdczytWidoczny = status == 0 && k_.ReadlogProcent >= opcje_.najmniejszyProcent;

    if (status != 0) {
        // 4. The values go; the refresh continues at the glyph.
        alarm = QLatin1Char('\n') + k_.uslugi().OpisBleduTransmisji(status, typBledow());
        wyczyscWartosci();
        wersja.clear();
        data.clear();
        gauge1Widoczny = false;
        alarmWidoczny = true;
    } else {
        // 5. Alarm line.
        alarmWidoczny = k_.alarmJest();
        bladWidoczny = k_.alarmJest();
        alarm = tekstAlarmu();
        // 6. Log transfer.
        if (k_.Zapis) {
            odczytTekst = QCoreApplication::translate("DetailFrame", "Записывание");
            odczytZapis = true;
        } else {
            odczytTekst = QCoreApplication::translate("DetailFrame", "Считывание ");
            odczytZapis = false;
        }
        // A value outside the range leaves the gauge at its last position: 101 with a maximum of
        // 100 changes nothing.
        if (k_.ReadlogProcent >= 0 && k_.ReadlogProcent <= opcje_.maksimumOdczytu)
            odczytPostep = k_.ReadlogProcent;
        gauge1Widoczny = true;
        // Called after the alarm line is set, so that a view can override it.
        wartosciWidoku();
        // 7. Version.
        wersja = NazwaTypuSterownika(k_.typSterownika(), false) + QLatin1Char(' ') + k_.WersjaProgramu;
        // 8. Relays.
        for (int n = 1; n <= opcje_.liczbaPrzelacznikow; ++n) {
            const int bit = opcje_.ukladHls ? BitPrzelacznikaHls(n) : n - 1;
            // The range test keeps the shift valid; a switch without a bit in the 32-bit range
            // shows as off.
            przelaczniki[n - 1] = bit >= 0 && bit < 32 && (k_.Przekazniki >> bit) & 1u;
        }
        // 9. Controller clock.
        data = text::DataCzasTekst(k_.dataCzasSterownika());
    }
    // The chart copy, on every refresh.
    serie = k_.serie;
    osLewa = k_.osLewa;
    osPrawa = k_.osPrawa;
    // 10, 11.
    if (opcje_.tylkoPodglad) {
        bladWidoczny = false;
        alarmWidoczny = false;
    }
    // Taken after the archive override, so a hidden glyph is not animated.
    bladAnimowany = bladWidoczny;
}

void DetailFrame::zamknijIdentyfikatory()
{
    identyfikatory.clear();
    identyfikatoryOtwarte = false;
    wybranyIdentyfikator = -1;
}

void DetailFrame::wypelnijIdentyfikatory()
{
    WpisIdentyfikatora wybrany;
    // The selection is remembered by content, not by row, and has to be copied before the list is
    // cleared. With B selected in A, B, C, a new list B, C selects row 0.
    const bool przywroc
        = opcje_.zachowajWybor && wybranyIdentyfikator >= 0 && wybranyIdentyfikator < identyfikatory.size();
    if (przywroc)
        wybrany = identyfikatory.at(wybranyIdentyfikator);
    identyfikatory.clear();
    identyfikatoryOtwarte = true;
    const int ile = std::min<int>(opcje_.liczbaIdentyfikatorow, TDaneBiezace::kLiczbaIdentyfikatorow);
    for (int n = 1; n <= ile; ++n) {
        const QString ident = k_.DaneBiezace.Identyfikatory[n - 1];
        const QString przyciete = ident.trimmed();
        // Skipped identifiers take no row, so the row index can differ from n - 1. With bezZer
        // "0000" is skipped, while "0070" is kept.
        if (przyciete.isEmpty() || (opcje_.bezZer && UsunZera(przyciete).trimmed().isEmpty()))
            continue;
        WpisIdentyfikatora wpis{QString(), ident};
        if (u_.identyfikator) {
            try {
                wpis = u_.identyfikator(k_.Tag, n, ident);
            } catch (const std::exception&) {
                // A failing lookup shows the identifier as it came.
            }
        }
        identyfikatory << wpis;
    }
    // The default choice, -1 for an empty grid; it stands when the remembered entry is no longer
    // in the list.
    wybranyIdentyfikator = identyfikatory.isEmpty() ? -1 : opcje_.wybierzOstatni ? int(identyfikatory.size()) - 1 : 0;
    if (przywroc) {
        const qsizetype i = identyfikatory.indexOf(wybrany);
        if (i >= 0)
            wybranyIdentyfikator = int(i);
    }
}

}  // namespace vyx
