/*
 * Turns controller readings into the texts and flags that a detail window shows, with the
 * differences between the family members decided here. The free functions map a device type to a
 * member, and a member to its relay count and relay positions. TksDetailValues passes
 * member-specific options to DetailFrame and overrides its hooks. poPierwszymOdczycie fixes
 * trybTks100 from the settings, and wartosciWidoku relies on that flag when it fills the step
 * fields.
 */
#include "vyx/ui/details/TksDetailValues.h"

#include <algorithm>

#include "common/text/NumberFormat.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/ui/details/HlsDetailValues.h"

namespace vyx {

namespace {

// Compared with NumerProgramu for Belora only; the result goes to NazwaKroku as its third
// argument, which the other members pass as false.
constexpr int kProgramMycia = 101;

DetailFrame::Opcje opcjeTks(CzlonTks czlon, bool tylkoPodglad)
{
    DetailFrame::Opcje o;
    o.liczbaPrzelacznikow = LiczbaPrzekaznikowTks(czlon);
    // The Belora's hidden switches stand in the HLS order.
    o.ukladHls = czlon == CzlonTks::Belora;
    // Belora gets no identifiers, in keeping with wartosciWidoku, which calls pokazPauze for it
    // instead of wypelnijIdentyfikatory.
    o.liczbaIdentyfikatorow = czlon == CzlonTks::Belora ? 0 : 8;
    // Rebuilt on every refresh; nothing remembered, the last row added stays current.
    o.zachowajWybor = false;
    o.bezZer = true;
    o.wybierzOstatni = true;
    o.alarmy = DetailFrame::Opcje::Alarmy::OpisStanu;
    if (czlon == CzlonTks::Belora) {
        o.typBledow = QString(kTypeHls2000);
        o.tylkoPodglad = tylkoPodglad;
        o.pauzaPracuje = true;
        o.alarmy = DetailFrame::Opcje::Alarmy::Brak;
    }
    return o;
}

}  // namespace

QString KlasaWidokuTks(CzlonTks czlon)
{
    switch (czlon) {
    case CzlonTks::Tks050n:
        return QStringLiteral("TFSzczegoly50");
    case CzlonTks::Tks051n:
        return QStringLiteral("TForm8");
    case CzlonTks::Tks106n:
        return QStringLiteral("TfSzczegoly106");
    case CzlonTks::Tks150:
        return QStringLiteral("Tfszczegtks100");
    case CzlonTks::Tks2100:
        return QStringLiteral("Tfszczegoly2100");
    case CzlonTks::Belora:
        return QStringLiteral("TFszczegolyBelora");
    }
    return QString();
}

// There is no failure result: a type that matches none of the five comparisons is treated as
// Tks2100.
CzlonTks CzlonTksTypu(const QString& typ)
{
    if (typ == kTypeTks050n)
        return CzlonTks::Tks050n;
    if (typ == kTypeTks051n)
        return CzlonTks::Tks051n;
    if (typ == kTypeTks106n)
        return CzlonTks::Tks106n;
    if (typ == kTypeTks150)
        return CzlonTks::Tks150;
    if (typ == kTypeBelora)
        return CzlonTks::Belora;
    return CzlonTks::Tks2100;
}

int LiczbaPrzekaznikowTks(CzlonTks czlon)
{
    switch (czlon) {
    case CzlonTks::Tks050n:
        return 8;
    case CzlonTks::Tks051n:
        return 4;
    case CzlonTks::Tks106n:
        return 10;
    case CzlonTks::Tks150:
        return 12;
    case CzlonTks::Tks2100:
        return 18;
    case CzlonTks::Belora:
        return 32;
    }
    return 0;
}

// Numbers run from 1, and the members with full rows use division and remainder. For Tks2100 with
// 9 per row, relay 12 gives 11 / 9 + 1 = row 2 and 11 % 9 + 1 = column 3. Tks050n and Tks051n keep
// a single row, so the column is the relay number.
MiejscePrzekaznika MiejscePrzekaznikaTks(CzlonTks czlon, int n)
{
    switch (czlon) {
    case CzlonTks::Tks106n: {
        if (n <= 6)
            return {1, n};
        static const int kolumny[] = {1, 6, 3, 4};  // relays 7, 8, 9, 10
        // Relay 8 has index 1 and so column 6. The clamp keeps the index inside the array: numbers
        // above 10 land in column 4 like relay 10.
        return {2, kolumny[std::clamp(n - 7, 0, 3)]};
    }
    case CzlonTks::Tks150:
        return {(n - 1) / 6 + 1, (n - 1) % 6 + 1};
    case CzlonTks::Tks2100:
        return {(n - 1) / 9 + 1, (n - 1) % 9 + 1};
    case CzlonTks::Belora:
        return {(n - 1) / 8 + 1, (n - 1) % 8 + 1};
    case CzlonTks::Tks050n:
    case CzlonTks::Tks051n:
        break;
    }
    return {1, n};
}

// The options are built from the parameter, not from czlon_, because the base is constructed
// before that member is set.
TksDetailValues::TksDetailValues(TileModel& kafelek, UslugiWidoku uslugi, CzlonTks czlon, bool tylkoPodglad)
    : DetailFrame(kafelek, std::move(uslugi), opcjeTks(czlon, tylkoPodglad))
    , czlon_(czlon)
{
}

void TksDetailValues::poPierwszymOdczycie()
{
    // The two members read the setting differently: for Tks2100 everything except Off turns the
    // mode on, for Belora only On does. The other members keep trybTks100 false.
    const EraseBuffer kasowanie = eraseBufferOf(ustawienia);
    if (czlon_ == CzlonTks::Tks2100)
        trybTks100 = kasowanie != EraseBuffer::Off;
    else if (czlon_ == CzlonTks::Belora)
        trybTks100 = kasowanie == EraseBuffer::On;
    nazwaKrokuWidoczna = !(czlon_ == CzlonTks::Belora && trybTks100) && czlon_ != CzlonTks::Tks150;
}

void TksDetailValues::wyczyscWartosci()
{
    wyczyscProces();
    zamknijIdentyfikatory();
    wyczyscBiezace();
    if (maKanaly())
        for (QString& k : kanaly)
            k.clear();
}

void TksDetailValues::wartosciWidoku()
{
    const TDaneBiezace& d = k_.DaneBiezace;
    const bool belora = czlon_ == CzlonTks::Belora;
    const QString& maska = k_.FormatTemperatury;

    if (belora) {
        // The alarm line shows without a text, and no glyph.
        alarm.clear();
        bladWidoczny = false;
    }
    // Filled before the running check, so the level line is updated for a stopped controller too.
    if (maKanaly())
        licznik = LicznikHls(k_.AdresOstatniRej, k_.AdresPoprzedniRej);

    if (pracuje()) {
        if (belora)
            pokazPauze();
        else
            wypelnijIdentyfikatory();
        wypelnijProces();
        const bool bezNazwy = (czlon_ == CzlonTks::Tks2100 || belora) && trybTks100;
        // Placed after wypelnijProces so that this number is what remains in faza: NumerCyklu 5
        // shows as "4".
        if (bezNazwy)
            faza = QString::number(d.NumerCyklu - 1);
        // Tks2100 in this mode gets an empty step name although nazwaKrokuWidoczna stays true for
        // it; Belora and Tks150 hide the field as well.
        if (bezNazwy || czlon_ == CzlonTks::Tks150)
            nazwaKroku.clear();
        else if (belora)
            nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, d.NumerProgramu == kProgramMycia, k_.typSterownika());
        else
            nazwaKroku = k_.uslugi().NazwaKroku(k_.Tag, d.Faza, false, QString(kTypeTks2100));
    } else {
        wyczyscProces();
        zamknijIdentyfikatory();
    }

    if (maKanaly())
        wypelnijKanaly();

    const float baton = d.Kanaly[1];
    if (belora) {
        temp = temperatura(k_.TempKomory);
        tempBatonu = temperatura(baton);
        wilgotnosc = wilgotnoscTekst(k_.Wilgotnosc);
        gauge1Widoczny = false;
    } else {
        // Both limits are exclusive, so 4999 is formatted while 5000 and -1000 give "***". A NaN
        // fails both comparisons and gives "***" too.
        const auto zakres
            = [&](double v) { return v > -1000 && v < 5000 ? text::FormatujLiczbe(maska, v) : QStringLiteral("***"); };
        temp = zakres(k_.TempKomory);
        tempBatonu = zakres(baton);
        wilgotnosc = k_.Wilgotnosc > 0 ? wilgotnoscTekst(k_.Wilgotnosc) : QStringLiteral("***");
        gauge1Widoczny = true;
        // A fill above 100 is shown as an empty gauge, not a full one: 100 stays 100, 101 becomes
        // 0.
        gauge1Postep = k_.ZapelnienieBufora > 100 ? 0 : k_.ZapelnienieBufora;
    }
}

}  // namespace vyx
