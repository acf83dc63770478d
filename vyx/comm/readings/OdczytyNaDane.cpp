/*
 * Maps readings already decoded by family onto the common TDaneBiezace record. The HLS, Qvex 700
 * and TKR functions first call wspolne for channels, clock, times, set values and relays, then add
 * their own counters, state and alarm; the Prek function fills the record by itself. Fields a
 * function does not assign keep what the caller left there. Two text helpers split a product
 * identifier and extract a step name.
 */
#include "vyx/comm/readings/OdczytyNaDane.h"

#include <algorithm>
#include <cmath>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

void wspolne(const bus::TOdczyty& o, vyx::TDaneBiezace& d)
{
    // The position in this list is the channel number, so inserting or swapping a value renumbers
    // channels for the families that use wspolne.
    d.Kanaly = {float(o.TempKom), float(o.TempBat), float(o.TempKomMokry), float(o.K6),
                float(o.K7),      float(o.K8),      float(o.K9),           float(o.K10),
                float(o.K11),     float(o.K12),     float(o.TempPlyty),    float(o.TempDymu)};
    d.Wilgotnosc = float(o.wilgoc);
    d.CzasSterownika = CzasZPolUrzadzenia(o.rok, o.miesiac, o.dzien, o.godzina, o.minuta, o.sekunda);
    d.CzasCyklu = o.GodzinaCyklu * 60 + o.MinutaCyklu;
    d.CzasZadany = o.ZadGodzinaCyklu * 60 + o.ZadMinutaCyklu;
    d.TempZadanaKomory = float(o.ZadTempKom);
    d.TempZadanaBatonu = float(o.ZadTempBat);
    d.WilgotnoscZadana = o.zadWilg;
    d.Przekazniki = o.slowoPrzekaznikow();
}

}  // namespace

// Bit 1 is tested before bit 2, so stan1 0x06 gives 2. With neither bit set, stan2 decides: stan1
// 0x01 gives 11 and not working when stan2 has bit 3, otherwise state 0 while pracuje stays true.
void StanHls(std::uint8_t stan1, std::uint8_t stan2, qint32& stan, bool& pracuje)
{
    pracuje = stan1 != 0;
    if (stan1 == 0)
        stan = 0;
    else if (stan1 & 0x02)
        stan = 2;
    else if (stan1 & 0x04)
        stan = 10;
    else if (stan2 & 0x08) {
        stan = 11;
        pracuje = false;
    } else
        stan = 0;
}

void PrzepiszOdczytyHls(const bus::TOdczyty& o, const QString& typ, vyx::TDaneBiezace& d)
{
    wspolne(o, d);
    // The readings count program, cycle and step from 0, the record from 1.
    d.NumerProgramu = o.nr_prog + 1;
    d.NumerCyklu = o.nr_cykl + 1;
    d.Faza = o.nr_krok + 1;
    StanHls(o.stan1, o.stan2, d.Stan, d.Pracuje);
    d.ZadanaDelta = o.zadDelta;
    d.SekundyCyklu = o.SekundaCyklu;
    if (typ == vyx::kTypeKonVq) {
        const quint32 w = o.slowoPrzekaznikow();
        // Reverses the four bytes of the word wspolne stored, 0x11223344 becoming 0x44332211, so
        // it must come after that call.
        d.Przekazniki = (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
    }
    d.Alarm = o.alarm > 0;
    d.NumerAlarmu = o.alarm;
    d.AdresOstatniejStrony = o.AdresOstRej;
    d.AdresPoprzedniejStrony = o.AdresPoprzRej;
    if (typ != vyx::kTypeVrl500)
        d.Operator = QString::number(o.oper);
}

qint32 StanQvex700(std::uint8_t stan1)
{
    switch (stan1) {
    case 2:
        return 2;
    case 3:
        return 10;
    default:
        return 0;
    }
}

void PrzepiszOdczytyQvex700(const bus::TOdczyty& o, qint32 wskaznikOdczytu, vyx::TDaneBiezace& d)
{
    wspolne(o, d);
    d.NumerProgramu = o.nr_prog;
    d.NumerCyklu = o.nr_cykl + 1;
    d.Faza = o.nr_krok;
    // stan1 1 counts as working although its state code is 0.
    d.Pracuje = o.stan1 != 0;
    d.Stan = StanQvex700(o.stan1);
    d.ZadanaDelta = o.zadDelta;
    d.SekundyCyklu = o.SekundaCyklu;
    d.Alarm = o.alarm > 0;
    d.NumerAlarmu = std::max(o.alarm - 1, 0);
    d.AdresOstatniejStrony = o.AdresOstRej;
    d.AdresPoprzedniejStrony = wskaznikOdczytu;
    d.Operator = QString::number(o.oper);
}

void PrzepiszOdczytyTkr(const bus::TOdczyty& o, vyx::TDaneBiezace& d)
{
    wspolne(o, d);
    d.NumerProgramu = o.nr_prog;
    d.NumerCyklu = o.nr_cykl + 1;
    d.Faza = o.nr_krok + 1;
    d.Pracuje = o.stan1 != 0;
    d.Stan = o.stan1;
    d.Alarm = o.alarm > 0;
    // The number is one less than the reading: 5 gives 4, and 1 gives 0 with Alarm true, so only
    // Alarm tells that case from no alarm. The lower bound keeps a reading of 0 from becoming -1.
    d.NumerAlarmu = std::max(o.alarm - 1, 0);
}

void PrzepiszDanePrek(const TDanePrek& p, int liczbaRekordow, vyx::TDaneBiezace& d)
{
    d.NumerProgramu = 1;
    d.NumerCyklu = 1;
    d.Faza = 1;
    d.Pracuje = p.Status == 4;
    d.Stan = static_cast<qint32>(p.Status);
    d.Kanaly[0] = float(p.Wartosc1);
    d.Kanaly[1] = float(p.Wartosc2);
    d.Kanaly[2] = float(p.Wartosc3);
    d.Wilgotnosc = 0;
    d.CzasSterownika = p.CzasUrzadzenia;
    d.CzasCyklu = p.Licznik3 / 60;
    d.CzasZadany = static_cast<qint32>(p.Godziny * 60 + p.Minuty);
    // In the default rounding mode a half goes to the even neighbour: 72.5 gives 72, 73.5 gives
    // 74.
    d.TempZadanaKomory = float(std::nearbyint(p.Zadana1));
    d.TempZadanaBatonu = float(std::nearbyint(p.Zadana2));
    d.WilgotnoscZadana = 0;
    d.StatusTransmisji = 0;
    d.Alarm = false;
    // The flag word is carried here while Alarm stays false, so a nonzero number does not mean an
    // alarm for this family.
    d.NumerAlarmu = p.SlowoFlag;
    d.AdresOstatniejStrony = liczbaRekordow;
    d.AdresPoprzedniejStrony = 0;
}

void PodzielIdentyfikator(const QString& identyfikator, const vyx::TSterownikUstawienia& u, vyx::TDaneBiezace& d)
{
    // A copy: the text is usually identifier 1 of the same record, which the loop overwrites.
    const QString tekst = identyfikator;
    int pozycja = 0;
    for (int i = 0; i < vyx::TDaneBiezace::kLiczbaIdentyfikatorow; ++i) {
        // Slots beyond the configured lengths count as length 0, which also keeps the index inside
        // DLUGOSC_PODZIAL.
        const int dlugosc
            = i < vyx::TSterownikUstawienia::kLiczbaPodzialow ? u.DLUGOSC_PODZIAL[static_cast<size_t>(i)] : 0;
        QString kawalek;
        if (dlugosc > 0) {
            kawalek = tekst.mid(pozycja, dlugosc);
            // The position moves on before the zero test, so a cleared piece still uses up its
            // characters: lengths 4, 3, 2 on "123400056" give "1234", an empty text and "56".
            pozycja += dlugosc;
        }
        if (!kawalek.isEmpty() && kawalek.count(QLatin1Char('0')) == kawalek.size())
            kawalek.clear();
        d.Identyfikatory[static_cast<size_t>(i)] = kawalek.left(vyx::TDaneBiezace::kDlugoscIdentyfikatora);
    }
}

QString NazwaKrokuBelora(const QByteArray& tekst)
{
    QString s;
    for (int i = 0; i < 20 && i < tekst.size(); ++i) {
        // Unsigned, because a plain char may be negative and would then never equal 0xFF.
        const auto c = static_cast<std::uint8_t>(tekst[i]);
        if (c == '_' || c == '-' || c == 0x00 || c == 0xFF)
            continue;
        s.append(QChar(c));
    }
    // "05 Drying" gives "Drying", while "Drying 2" stays whole because the text before its blank
    // is no number. A leading blank leaves an empty front part, which is no number either.
    const int spacja = static_cast<int>(s.indexOf(QLatin1Char(' ')));
    if (spacja >= 0) {
        bool liczba = false;
        s.left(spacja).toInt(&liczba);
        if (liczba)
            return s.mid(spacja + 1);
    }
    return s;
}

}  // namespace vyx
