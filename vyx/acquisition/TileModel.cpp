/*
 * Holds what one controller tile shows, as plain data without widgets: label texts, visibility,
 * colours, the current view and the points of the trend chart. The setters take the state of a
 * poll and derive the texts from it, while RysujKafelek picks one of four drawing routines by the
 * device profile and fills in values and chart. Several setters judge their input by the transfer
 * status, state and alarm stored earlier, so those must be set first. Most changes end in
 * zmieniono(), which calls the owner's callback.
 */
#include "vyx/acquisition/TileModel.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "common/text/DelphiTime.h"
#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/events/ControllerStatusText.h"

namespace vyx {

bool TypHls(const QString& typ)
{
    return deviceProfile(typ).hlsStates;
}

QString TekstStanu(int stan, bool recznie)
{
    // The manual flag matters only for state 0; state 11 gives the manual text by itself. A code
    // not listed shows a question mark.
    switch (stan) {
    case 0:
        return recznie ? QCoreApplication::translate("vyx::TileModel", " В Р У Ч Н У Ю ")
                       : QCoreApplication::translate("vyx::TileModel", " С Т О П ");
    case 1:
        return QCoreApplication::translate("vyx::TileModel", " А В Т О - С Т А Р Т ");
    case 2:
        return QCoreApplication::translate("vyx::TileModel", " П А У З А ");
    case 10:
        return QCoreApplication::translate("vyx::TileModel", " С Т А Р Т ");
    case 11:
        return QCoreApplication::translate("vyx::TileModel", " В Р У Ч Н У Ю ");
    default:
        return QStringLiteral(" ? ");
    }
}

int ZapelnienieBufora(int adresOstatni, int adresPoprzedni)
{
    constexpr int kPierscien = 24576;
    // The addresses run in a ring, so a last address below the previous one has wrapped. Last 100
    // and previous 24476 give -24376, then 200 after adding the ring, which is 0.8 percent and
    // shown as 1. The subtraction is done in 64 bits so that it cannot overflow.
    qint64 d = qint64(adresOstatni) - adresPoprzedni;
    if (d < 0)
        d += kPierscien;
    return int(std::nearbyint(double(d) * 100.0 / kPierscien));
}

TileModel::TileModel(KafelekUslugi uslugi)
    : uslugi_(std::move(uslugi))
{
    EtykietaProgram.tekst = QCoreApplication::translate("vyx::TileModel", "Программа");
    EtykietaProdukt.tekst = QCoreApplication::translate("vyx::TileModel", "Продукт");
    EtykietaStanu.widoczna = false;
    NaglowekZadane.tekst = QCoreApplication::translate("vyx::TileModel", "Заданное");
    NaglowekBiezace.tekst = QCoreApplication::translate("vyx::TileModel", "Текущее");
    EtykietaWiersza[3].tekst = QCoreApplication::translate("vyx::TileModel", "Время шага");
    EtykietaWiersza[4].tekst = QCoreApplication::translate("vyx::TileModel", "Шаг");
    EtykietaWiersza[5].tekst = QCoreApplication::translate("vyx::TileModel", "Шаг");
    // These are the starting axes. setTypSterownika moves the green series to the left for Prek50,
    // and RysujKafelek moves the red one to the right for Fyn120.
    serie[Niebieska].os = OsWykresu::Lewa;
    serie[Czerwona].os = OsWykresu::Lewa;
    serie[Zielona].os = OsWykresu::Prawa;
}

void TileModel::zmieniono()
{
    // The callback is optional. setLiniaWyrobu, setLiniaStanu and setLiniaCzasu do not call it, so
    // their texts wait for the next change that does.
    if (poZmianie)
        poZmianie();
}

void TileModel::setOnline(bool v)
{
    if (v == online_)
        return;
    online_ = v;
    kolorNazwy = v ? KolorNazwy::Limonkowy : KolorNazwy::Bialy;
    zmieniono();
}

void TileModel::setOnline2(bool v)
{
    if (v == online2_)
        return;
    online2_ = v;
    kolorNazwy = v ? KolorNazwy::Zolty : KolorNazwy::Bialy;
    zmieniono();
}

void TileModel::setNazwaSterownika(const QString& v)
{
    nazwa_ = v;
    // Compares the label rather than nazwa_, so a label text changed elsewhere is put right even
    // when the name is the same.
    if (EtykietaNazwa.tekst != v) {
        EtykietaNazwa.tekst = v;
        zmieniono();
    }
}

// The time is a number of days, and more than an hour's difference either way turns the name red.
// The transfer status of the same poll must be set first: the value is stored before it is judged,
// so an equal value coming later is not judged again. The red stays until setOnline or setOnline2
// sets another colour.
void TileModel::setDataCzasSterownika(double v)
{
    if (v == dataCzas_)
        return;
    dataCzas_ = v;
    // A controller that did not answer gave no clock to judge.
    if (transmitStatus_ == 0 && std::fabs(dataCzas_ - uslugi_.Teraz()) > 60 * text::JednaMinuta()) {
        kolorNazwy = KolorNazwy::Czerwony;
        zmieniono();
    }
}

void TileModel::UstawWidok(int n)
{
    bladAnimowany = false;
    Widok = n;
    if (n == 3) {
        bladAnimowany = true;
        // After a failed transfer the label already holds the text from setTransmitStatus, which
        // must not be replaced by an alarm text. Otherwise NumerAlarmu, the type and, for the HLS
        // types, DaneBiezace have to be filled in before the view is switched.
        if (transmitStatus_ == 0) {
            EtykietaAlarmu.tekst = TypHls(typ_) ? uslugi_.TekstAlarmu(NumerAlarmu, DaneBiezace.IdLoggera, kTypeHls2000)
                                                : OpisStatusuSterownika(NumerAlarmu, typ_, QString());
        }
    }
    zmieniono();
}

void TileModel::setBladZapisu(const QString& blad)
{
    // Compares the whole text, so a new reason refreshes the hint even though the warning was
    // already visible.
    if (blad == bladZapisu_)
        return;
    bladZapisu_ = blad;
    EtykietaZapisu.widoczna = !blad.isEmpty();
    EtykietaZapisu.tekst
        = blad.isEmpty() ? QString() : QCoreApplication::translate("vyx::TileModel", "Журнал не записан");
    podpowiedzZapisu = blad.isEmpty()
        ? QString()
        : QCoreApplication::translate("vyx::TileModel",
                                      "Считанные регистрации не записаны в базу данных; считывание будет "
                                      "повторено.\n%1")
              .arg(blad);
    zmieniono();
}

void TileModel::setTransmitStatus(int v)
{
    if (v == transmitStatus_)
        return;
    transmitStatus_ = v;
    EtykietaAlarmu.tekst = v != 0 ? uslugi_.OpisBleduTransmisji(v, typ_) : QString();
    // The drawing routines leave the readings untouched while the status is not 0, so the tile
    // keeps the last good ones; this flag marks them as old.
    valuesNotCurrent = v != 0;
    showStateLine();
    zmieniono();
}

void TileModel::setAlarmJest(bool v)
{
    if (v == alarmJest_)
        return;
    alarmJest_ = v;
    // The end of an alarm does not leave view 3 while a transfer error with a positive status
    // remains.
    UstawWidok(transmitStatus_ > 0 || v ? 3 : 1);
}

void TileModel::setStanSterownika(int v)
{
    // Worked out from DaneBiezace, so the record must be in place before this call. The manual
    // flag can change while the state number stays at 0, which is why the test below compares
    // both.
    Recznie = isTks026(typ_) && DaneBiezace.Przekazniki != 0 && DaneBiezace.Przekazniki != 8;
    if (v == stan_ && Recznie == ReczniePoprzednio)
        return;
    stan_ = v;
    showStateLine();
    ReczniePoprzednio = Recznie;
    zmieniono();
}

// The state line in place of the program and product lines, or those lines.
void TileModel::showStateLine()
{
    auto pokazEtykiety = [this](bool tak) {
        EtykietaProgram.widoczna = EtykietaProdukt.widoczna = WartoscProgram.widoczna = WartoscProdukt.widoczna = tak;
    };
    if (transmitStatus_ != 0) {
        // A controller that did not answer has no known state (a failed poll leaves state
        // 0 in the record, which is not a stop): the line tells what the transfer gave.
        pokazEtykiety(false);
        EtykietaStanu.tekst = uslugi_.OpisBleduTransmisji(transmitStatus_, typ_);
        EtykietaStanu.widoczna = true;
        return;
    }
    const int v = stan_;
    const bool terminal = isTerminal(typ_);
    // The general rule, which the two blocks below may overrule for their own types; their order
    // after this one matters.
    if (v <= 9 && !terminal) {
        pokazEtykiety(false);
        EtykietaStanu.tekst = TekstStanu(v, Recznie);
        EtykietaStanu.widoczna = true;
    } else {
        pokazEtykiety(true);
        EtykietaStanu.widoczna = false;
    }
    // State 4 would show a question mark by the general rule. Here the state line is hidden and
    // the program and product lines appear in state 4 only.
    if (deviceProfile(typ_).tileValues == TileValues::Prek50) {
        pokazEtykiety(v == 4);
        EtykietaStanu.widoczna = false;
    }
    // Only state 10 shows the program and product lines. State 11, for example, got them from the
    // general rule and is switched back to its text here.
    if (TypHls(typ_)) {
        if (v == 10) {
            pokazEtykiety(true);
            EtykietaStanu.widoczna = false;
        } else {
            pokazEtykiety(false);
            EtykietaStanu.tekst = TekstStanu(v, Recznie);
            EtykietaStanu.widoczna = true;
        }
    }
}

void TileModel::setLiniaWyrobu(const QString& v)
{
    // The line is kept for a state above 9, a transfer error or an alarm, and emptied otherwise.
    // It is judged once, at the call, so a later change of state does not bring the text back.
    liniaWyrobu_ = (stan_ > 9 || transmitStatus_ > 0 || alarmJest_) ? v : QString();
}

void TileModel::setLiniaStanu(const QString& v)
{
    // In state 9 or below, or for a terminal, with no error and no alarm, neither branch applies
    // and the earlier line stays.
    if (transmitStatus_ > 0 || alarmJest_)
        liniaStanu_.clear();
    else if (stan_ > 9 && !isTerminal(typ_))
        liniaStanu_ = v;
}

void TileModel::setLiniaCzasu(const QString& v)
{
    // In a state of 9 or below the line survives only while the read gauge is shown, that is with
    // ReadlogProcent at 0 or more.
    if (transmitStatus_ > 0 || alarmJest_ || (stan_ <= 9 && ReadlogProcent < 0) || isTerminal(typ_))
        liniaCzasu_.clear();
    else
        liniaCzasu_ = v;
}

void TileModel::setTypSterownika(const QString& v)
{
    typ_ = v;
    // rysujPrek50 plots a temperature in the green series, so it belongs on the left axis with the
    // chamber's.
    if (deviceProfile(v).tileValues == TileValues::Prek50)
        serie[Zielona].os = OsWykresu::Lewa;
    zmieniono();
}

void TileModel::IkonaClick(Ikona ikona)
{
    // Each icon works in one direction only: a click on the icon of the display already shown does
    // nothing. View 4 goes with the chart and view 1 with the values.
    if (!WykresWidoczny) {
        if (ikona == Ikona::Wartosci)
            return;
        WykresWidoczny = true;
        UstawWidok(4);
        obrazIkonyWykresu = 11;
        obrazIkonyWartosci = 14;
    } else {
        if (ikona == Ikona::Wykresu)
            return;
        WykresWidoczny = false;
        UstawWidok(1);
        obrazIkonyWykresu = 12;
        obrazIkonyWartosci = 13;
    }
    zmieniono();
}

// ---- Drawing ----

QString TileModel::temperatura(double v, double brak) const
{
    // The limit itself counts as no reading: with a limit of -200, the value -200 gives the stars
    // and -199.9 is formatted.
    return v <= brak ? QStringLiteral("***") : text::FormatujLiczbe(FormatTemperatury, v);
}

QString TileModel::wilgotnosc(double v, const QString& maska) const
{
    return (v >= 101 || v < 0) ? QStringLiteral("***") : text::FormatujLiczbe(maska, v);
}

void TileModel::poszerz(ZakresOsi& os, double x)
{
    // Leaves some room beyond the new value. Starting from 20 to 30, a value of 30.2 moves the
    // upper end to 31 and a value of 18.5 moves the lower end to 17. Values inside the range
    // change nothing, and the range does not shrink here.
    if (x > os.max)
        os.max = std::nearbyint(x + 1);
    if (x < os.min)
        os.min = std::trunc(x - 1);
    if (os.min > os.max)
        os.max = os.min + 5;
}

void TileModel::dodajPunkt(Seria s, double x, double y, int poszerza)
{
    // 1 widens the left axis, 2 the right one, and another value adds the point without touching
    // the ranges.
    if (poszerza == 1)
        poszerz(osLewa, y);
    else if (poszerza == 2)
        poszerz(osPrawa, y);
    serie[s].punkty.push_back(QPointF(x, y));
}

void TileModel::resetujWykres(bool wszystkieOsie)
{
    for (SeriaTrendu& s : serie)
        s.punkty.clear();
    osLewa = {20, 30};
    // The right axis is widened only by the Fyn120 drawing, which has the red series there, so for
    // the others its range is kept unless all axes are asked for.
    if (wszystkieOsie || serie[Czerwona].os == OsWykresu::Prawa)
        osPrawa = {20, 30};
}

void TileModel::RysujKafelek(const TSterownikUstawienia& ust)
{
    const bool pierwsze = PierwszeOdswiezenie;
    // Channel names are taken on the first refresh only; settings changed later show up once
    // PierwszeOdswiezenie is set again.
    if (pierwsze) {
        for (int i = 0; i < 3; ++i)
            EtykietaWiersza[i].tekst = ust.KANAL_NAZWA[i];
    }

    // Fixed at the first refresh, because the profile depends on it and rysujWspolnie looks the
    // profile up again with the same flag.
    if (pierwsze)
        KasujBufor = eraseBufferOf(ust) == EraseBuffer::On;
    const DeviceProfile& profil = deviceProfile(typ_, KasujBufor ? EraseBuffer::On : EraseBuffer::Off);
    switch (profil.tileValues) {
    case TileValues::Terminal:
        if (pierwsze) {
            wierszeDoLewej = true;
            for (int i = 3; i < 6; ++i)
                EtykietaWiersza[i].tekst.clear();
            // The fourth row carries the name of the fourth channel, except for Kev120, where it
            // stays blank.
            if (profil.logReader != LogReaderFamily::Kev120)
                EtykietaWiersza[3].tekst = ust.KANAL_NAZWA[3];
            EtykietaProgram.tekst = QCoreApplication::translate("vyx::TileModel", "Состояние");
            EtykietaProdukt.tekst = QCoreApplication::translate("vyx::TileModel", "Оператор");
            NaglowekZadane.widoczna = false;
            if (profil.logReader == LogReaderFamily::Fyn120) {
                for (int i = 0; i < 3; ++i)
                    Jednostka[i] = ust.KANAL_JEDN[i];
                serie[Czerwona].os = OsWykresu::Prawa;
                osPrawa.max = 1;
            }
        }
        rysujTerminal();
        break;
    case TileValues::Tks026:
        // The rows are used differently here: the second holds humidity, the third time and the
        // fourth the phase. The labels have to match what rysujTks026 writes into them.
        if (pierwsze) {
            EtykietaWiersza[1].tekst = ust.KANAL_NAZWA[2];
            EtykietaWiersza[2].tekst = QCoreApplication::translate("vyx::TileModel", "Время шага");
            EtykietaWiersza[3].tekst = QCoreApplication::translate("vyx::TileModel", "Фаза");
            EtykietaWiersza[4].tekst.clear();
            EtykietaWiersza[5].tekst.clear();
        }
        rysujTks026();
        break;
    case TileValues::Prek50:
        rysujPrek50();
        break;
    case TileValues::Common:
        if (pierwsze) {
            if (profil.tileVariant == TileVariant::Vorl)
                EtykietaWiersza[5].widoczna = false;
            if (profil.tileVariant == TileVariant::Tks100) {
                NazwaKrokuEtykieta.tekst.clear();
                EtykietaWiersza[5].tekst.clear();
            }
            // rysujWspolnie does not write the humidity, step number and step name for this family
            // while it works, so their texts are emptied once here.
            if (isTks050Family(typ_)) {
                EtykietaWiersza[2].tekst.clear();
                EtykietaWiersza[4].tekst.clear();
                EtykietaWiersza[5].tekst.clear();
                Zadana[2].tekst.clear();
                NumerKrokuEtykieta.tekst.clear();
                NazwaKrokuEtykieta.tekst.clear();
            }
        }
        rysujWspolnie();
        break;
    // No readings are drawn, but the program and product lines below are still filled in.
    case TileValues::Other:
        break;
    }

    if (pierwsze) {
        TypProduktu = ust.TYP_PRODUKTU;
        PierwszeOdswiezenie = false;
    }
    // For a terminal these two labels hold the state and the operator written by rysujTerminal,
    // and must not be overwritten.
    if (!isTerminal(typ_)) {
        WartoscProgram.tekst
            = TypProduktu > 0 ? uslugi_.NazwaProgramuKrotko(Tag, NumerProgramu) : QString::number(NumerProgramu);
        WartoscProdukt.tekst = liniaWyrobu_;
    }
    zmieniono();
}

void TileModel::rysujWspolnie()
{
    const TDaneBiezace& d = DaneBiezace;
    const TileVariant wariant = deviceProfile(typ_, KasujBufor ? EraseBuffer::On : EraseBuffer::Off).tileVariant;
    const bool hlsmas = wariant == TileVariant::Rpm;
    const bool tkr = wariant == TileVariant::Tkr023;
    const bool vrl = wariant == TileVariant::Vorl;
    const bool konvqTks100 = wariant == TileVariant::KonVqTks100;
    const bool tks = isTks2100Family(typ_);
    const bool tks05 = isTks050Family(typ_);

    if (tkr)
        EtykietaWiersza[5].tekst = QCoreApplication::translate("vyx::TileModel", "Фаза");
    // Leaves the readings and the chart as the last good poll left them.
    if (transmitStatus_ != 0)
        return;

    // State 2, the pause, counts as working except for the two TKS families, so the chart goes on
    // and the set values stay visible during it.
    const bool pracuje = (tks || tks05) ? stan_ >= 10 : (stan_ > 9 || stan_ == 2);
    // One variant shows the step one lower: a NumerCyklu of 5 appears as 4.
    const QString numerKroku = QString::number(konvqTks100 ? d.NumerCyklu - 1 : d.NumerCyklu);
    if (pracuje) {
        const double teraz = uslugi_.Teraz();
        // At most one point a minute, however often the tile is refreshed.
        if (teraz > OstatniPunktWykresu + text::JednaMinuta()) {
            if (TempKomory > -300)
                dodajPunkt(Niebieska, teraz, TempKomory, 1);
            if (!hlsmas && !tkr && TempBatonu > -300)
                dodajPunkt(Czerwona, teraz, TempBatonu, 1);
            // Tkr023 plots humidity only when TempBatonu holds a reading, and the TKS050 family
            // plots none. The points are added with 0, so they do not widen an axis.
            const bool wilg = tkr ? TempBatonu > -300 : !tks05;
            if (wilg && Wilgotnosc >= 0 && Wilgotnosc < 101)
                dodajPunkt(Zielona, teraz, Wilgotnosc, 0);
            OstatniPunktWykresu = teraz;
        }
        Zadana[0].tekst = text::FormatujLiczbe(FormatTemperatury, TempKomoryZad);
        Zadana[1].tekst = (tks || tks05) ? text::FormatujLiczbe(FormatTemperatury, d.TempZadanaBatonu)
                                         : text::Zaokraglona(d.TempZadanaBatonu);
        if (!tks05)
            Zadana[2].tekst
                = text::FormatujLiczbe(tkr ? QStringLiteral("%3.0f ") : QStringLiteral("%3.0f %%"), WilgotnoscZad);
        // Tkr023 shows the time left, so 90 set and 30 gone give 60. The Vorl variant adds the
        // seconds to the elapsed time, padded to two digits, so 7 becomes :07.
        if (tkr)
            Biezaca[3].tekst = text::GodzinyMinuty(d.CzasZadany - d.CzasCyklu);
        else if (vrl)
            Biezaca[3].tekst
                = text::GodzinyMinuty(d.CzasCyklu) + QStringLiteral(":%1").arg(d.SekundyCyklu, 2, 10, QLatin1Char('0'));
        else
            Biezaca[3].tekst = text::GodzinyMinuty(d.CzasCyklu);
        Zadana[3].tekst = text::GodzinyMinuty(d.CzasZadany);
        if (!tks05) {
            NumerKrokuEtykieta.tekst = numerKroku;
            if (tkr)
                NazwaKrokuEtykieta.tekst = QString::number(Faza);
            else if (vrl || konvqTks100)
                NazwaKrokuEtykieta.tekst.clear();
            else if (wariant != TileVariant::Tks100)
                NazwaKrokuEtykieta.tekst
                    = uslugi_.NazwaKroku(Tag, Faza, d.NumerProgramu == 101, tks ? QString(kTypeTks2100) : typ_);
        }
    } else {
        // Outside work the chart is emptied, so the next process starts a new curve.
        resetujWykres(false);
        for (EtykietaKafelka& z : Zadana)
            z.tekst = QStringLiteral(" ");
        Biezaca[3].tekst = QStringLiteral(" ");
        NumerKrokuEtykieta.tekst.clear();
        NazwaKrokuEtykieta.tekst.clear();
        // The Rpm variant keeps its step number visible outside work too, so it is written back
        // after the clearing.
        if (hlsmas)
            NumerKrokuEtykieta.tekst = numerKroku;
    }

    // The current readings are shown in all states, unlike the set values above.
    Biezaca[0].tekst = temperatura(TempKomory);
    Biezaca[1].tekst = (hlsmas || tkr || vrl)
        ? (TempBatonu <= -300 ? QStringLiteral("***") : text::Zaokraglona(TempBatonu))
        : temperatura(TempBatonu);
    // For the TKS2100 family a humidity of exactly 0 means no reading and gives the stars, while
    // the other types print it as a value. The TKS050 family has no humidity row to fill.
    if (tkr)
        Biezaca[2].tekst = wilgotnosc(Wilgotnosc, QStringLiteral("%3.0f "));
    else if (tks)
        Biezaca[2].tekst = Wilgotnosc == 0 ? QStringLiteral("***") : wilgotnosc(Wilgotnosc);
    else if (!tks05)
        Biezaca[2].tekst = wilgotnosc(Wilgotnosc);
}

void TileModel::rysujTks026()
{
    const TDaneBiezace& d = DaneBiezace;
    if (transmitStatus_ != 0)
        return;
    if (stan_ >= 10) {
        const double teraz = uslugi_.Teraz();
        if (teraz > OstatniPunktWykresu + text::JednaMinuta()) {
            if (TempKomory > -300)
                dodajPunkt(Niebieska, teraz, TempKomory, 1);
            if (Wilgotnosc >= 0 && Wilgotnosc < 101)
                dodajPunkt(Zielona, teraz, Wilgotnosc, 0);
            OstatniPunktWykresu = teraz;
        }
        Zadana[0].tekst = text::FormatujLiczbe(FormatTemperatury, TempKomoryZad);
        Zadana[1].tekst = text::FormatujLiczbe(QStringLiteral("%3.0f %%"), WilgotnoscZad);
        // Hours come in a field of their own, so only the part below an hour is taken from the
        // minutes. Two hours with 150 minutes give 2 and 30, and the remainder keeps the hours
        // from being counted twice in the sum below.
        Zadana[2].tekst = text::DwieLiczby(d.CzasZadanyGodziny, d.CzasZadany % 60);
        const int pozostalo
            = (d.CzasZadanyGodziny * 60 + d.CzasZadany % 60) - (d.CzasCykluGodziny * 60 + d.CzasCyklu % 60);
        Biezaca[2].tekst = text::GodzinyMinuty(pozostalo);
        Zadana[3].tekst = QCoreApplication::translate("vyx::TileModel", "[Фаза:%1] %2 ").arg(Faza).arg(FazaMinZad);
        Biezaca[3].tekst = QStringLiteral("%1 ").arg(FazaMin);
    } else {
        for (EtykietaKafelka& z : Zadana)
            z.tekst = QStringLiteral(" ");
        Biezaca[2].tekst = QStringLiteral(" ");
        Biezaca[3].tekst = QStringLiteral(" ");
        resetujWykres(false);
    }
    // Written in both states, so the measured values stay visible when no process runs.
    Biezaca[0].tekst = temperatura(TempKomory);
    Biezaca[1].tekst = wilgotnosc(Wilgotnosc);
}

void TileModel::rysujPrek50()
{
    const TDaneBiezace& d = DaneBiezace;
    // Hidden before the status check, so these rows are gone even if the first poll fails.
    NumerKrokuEtykieta.widoczna = NazwaKrokuEtykieta.widoczna = false;
    EtykietaWiersza[4].widoczna = EtykietaWiersza[5].widoczna = false;
    if (transmitStatus_ != 0)
        return;
    const float kanal3 = d.Kanal(3);
    // State 4 is the working state for this type, as in showStateLine, not 10 as elsewhere. The
    // limit for a missing reading is -200 here instead of -300.
    if (stan_ == 4) {
        const double teraz = uslugi_.Teraz();
        if (teraz > OstatniPunktWykresu + text::JednaMinuta()) {
            if (TempKomory > -200)
                dodajPunkt(Niebieska, teraz, TempKomory, 1);
            if (TempBatonu > -200)
                dodajPunkt(Zielona, teraz, TempBatonu, 0);
            if (kanal3 > -200)
                dodajPunkt(Czerwona, teraz, kanal3, 0);
            OstatniPunktWykresu = teraz;
        }
        Zadana[0].tekst = text::FormatujLiczbe(FormatTemperatury, TempKomoryZad);
        Zadana[1].tekst = text::FormatujLiczbe(FormatTemperatury, d.TempZadanaBatonu);
        Zadana[2].tekst.clear();
        Biezaca[3].tekst = text::DwieLiczby(d.CzasCyklu / 60, d.CzasCyklu % 60 + 1);
        Zadana[3].tekst = text::GodzinyMinuty(d.CzasZadany);
    } else {
        // Both axes go back to their starting range, unlike in the other drawing routines.
        resetujWykres(true);
        for (EtykietaKafelka& z : Zadana)
            z.tekst = QStringLiteral(" ");
        Biezaca[3].tekst = QStringLiteral(" ");
    }
    Biezaca[0].tekst = temperatura(TempKomory, -200);
    Biezaca[1].tekst = temperatura(TempBatonu, -200);
    Biezaca[2].tekst = temperatura(kanal3, -200);
}

void TileModel::rysujTerminal()
{
    const TDaneBiezace& d = DaneBiezace;
    if (transmitStatus_ != 0)
        return;
    const LogReaderFamily rodzina = deviceProfile(typ_).logReader;
    const bool fyn = rodzina == LogReaderFamily::Fyn120;
    const bool rav = rodzina == LogReaderFamily::Rav120;
    // Fyn120 prints each channel with the unit read from the settings at the first refresh,
    // because its channels need not be temperatures; the other terminals use fixed formats.
    if (fyn) {
        auto zJednostka = [](double v, const QString& j) {
            return v <= -300 ? QStringLiteral("***") : text::FormatujLiczbe(QStringLiteral("%1.1f "), v) + j;
        };
        Biezaca[0].tekst = zJednostka(d.Kanal(1), Jednostka[0]);
        Biezaca[1].tekst = zJednostka(TempBatonu, Jednostka[1]);
        Biezaca[2].tekst = zJednostka(d.Kanal(4), Jednostka[2]);
        Biezaca[3].tekst.clear();
    } else {
        Biezaca[0].tekst = temperatura(d.Kanal(1));
        Biezaca[1].tekst = temperatura(TempBatonu);
        Biezaca[2].tekst = wilgotnosc(Wilgotnosc, rav ? QStringLiteral("%3.1f") : QStringLiteral("%3.0f %%"));
        // For Rav120 the third channel is printed in kPa, and 1000 or more counts as no reading.
        // For the other readers on this path the row is not written here.
        if (rav)
            Biezaca[3].tekst = d.Kanal(3) >= 1000 ? QStringLiteral("***")
                                                  : text::FormatujLiczbe(QStringLiteral("%3.0f kPa"), d.Kanal(3));
    }
    switch (stan_) {
    case 0:
        WartoscProgram.tekst = QCoreApplication::translate("vyx::TileModel", "Стоп");
        break;
    case 2:
        WartoscProgram.tekst = QCoreApplication::translate("vyx::TileModel", "Пауза");
        break;
    case 10:
        WartoscProgram.tekst = QCoreApplication::translate("vyx::TileModel", "Регистраци");
        break;
    default:
        WartoscProgram.tekst.clear();
        break;
    }
    // An empty operator code skips the lookup and clears the line.
    WartoscProdukt.tekst = Operator.isEmpty() ? QString() : uslugi_.NazwaOperatoraKEV(Operator);

    // Only state 0 empties the chart. In the other states, the pause included, points go on being
    // added.
    if (stan_ == 0) {
        resetujWykres(false);
        return;
    }
    const double teraz = uslugi_.Teraz();
    if (teraz <= OstatniPunktWykresu + text::JednaMinuta())
        return;
    // Fyn120 puts channels 2 and 4 on the right axis and lets them widen it. The other terminals
    // widen only the left axis, with the temperatures.
    if (fyn) {
        if (d.Kanal(1) > -300)
            dodajPunkt(Niebieska, teraz, d.Kanal(1), 1);
        if (d.Kanal(2) > -300)
            dodajPunkt(Czerwona, teraz, d.Kanal(2), 2);
        if (d.Kanal(4) > -300)
            dodajPunkt(Zielona, teraz, d.Kanal(4), 2);
    } else {
        if (TempKomory > -300)
            dodajPunkt(Niebieska, teraz, TempKomory, 1);
        if (d.Kanal(2) > -300)
            dodajPunkt(Czerwona, teraz, d.Kanal(2), 1);
        if (Wilgotnosc >= 0 && Wilgotnosc < 101)
            dodajPunkt(Zielona, teraz, Wilgotnosc, 0);
    }
    // Set even when no channel had a valid reading, so the next attempt also waits more than a
    // minute.
    OstatniPunktWykresu = teraz;
}

}  // namespace vyx
