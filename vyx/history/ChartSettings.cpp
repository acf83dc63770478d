/*
 * Moves the chart's look between the records and one section of the ini file. Reading fills in a
 * default for each missing key and checks the axis ranges as pairs. Writing is split in two: the
 * dialog saves axes, grids and colours, while closing the window saves line widths, panel sizes,
 * the remaining switches and the channel check boxes. Both savers hold back auto-save, set their
 * keys and finish with one UpdateFile.
 */
#include "vyx/history/ChartSettings.h"

#include <QDir>

#include "common/ini/IniFile.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"

namespace vyx {

namespace {

const QString kSekcja = QString::fromLatin1(kSekcjaWykresu);

int liczba(const ini::IniFile& ini, const char* klucz, int domyslna)
{
    return ini.ReadInteger(kSekcja, QString::fromLatin1(klucz), domyslna);
}

// A stored 2 or -1 counts as off, just as 0 does; the default matters when the key is missing.
bool przelacznik(const ini::IniFile& ini, const char* klucz, bool domyslny)
{
    return liczba(ini, klucz, domyslny ? 1 : 0) == 1;
}

QString tekst(const ini::IniFile& ini, const char* klucz, const char* domyslny)
{
    return ini.ReadString(kSekcja, QString::fromLatin1(klucz), QString::fromLatin1(domyslny));
}

// The keys of one save reach the file in one write.
struct AutoZapis {
    // Remembers the caller's auto-save state instead of assuming it was on, so the destructor can
    // put back exactly that.
    explicit AutoZapis(ini::IniFile& ini)
        : ini_(ini)
        , byl_(ini.autoSave())
    {
        ini_.setAutoSave(false);
    }
    // Runs on early returns too. In a return expression that ends with UpdateFile it runs after
    // that call, so the file is written while auto-save is still off.
    ~AutoZapis() { ini_.setAutoSave(byl_); }
    ini::IniFile& ini_;
    bool byl_;
};

}  // namespace

void paraOsi(const QString& od, const QString& doo, int domyslneOd, int domyslneDo, int& wynikOd, int& wynikDo)
{
    bool ok1 = false;
    bool ok2 = false;
    const int a = od.trimmed().toInt(&ok1);
    const int b = doo.trimmed().toInt(&ok2);
    // The pair is accepted or refused as a whole, so the result is an ascending range as long as
    // the defaults are one. " 20 " and "90" give 20 and 90; "50" and "50", or "12.5" and "90",
    // give the defaults.
    if (ok1 && ok2 && a < b) {
        wynikOd = a;
        wynikDo = b;
    } else {
        wynikOd = domyslneOd;
        wynikDo = domyslneDo;
    }
}

UstawieniaWykresu CzytajUstawieniaWykresu(const ini::IniFile& ini)
{
    UstawieniaWykresu u;
    // The record's own initial values serve as the colour defaults, passed through int because the
    // ini reader works with signed numbers.
    u.kolorTla = quint32(liczba(ini, "Background_COLOR", int(u.kolorTla)));
    u.kolorNazwyFazy = quint32(liczba(ini, "Phase_Name_COLOR", int(u.kolorNazwyFazy)));
    u.kolorFazy = quint32(liczba(ini, "Phase_COLOR", int(u.kolorFazy)));
    u.kolorCyklu = quint32(liczba(ini, "Cycle_COLOR", int(u.kolorCyklu)));
    // The limits appear twice: as texts for a missing key and as numbers for a refused pair. With
    // a start of 160 and no end key, the end reads as 150, the pair is not ascending, and the axis
    // becomes 0 to 150.
    paraOsi(tekst(ini, "Temp_Y_axis_start", "0"), tekst(ini, "Temp_Y_axis_end", "150"), 0, 150, u.tempOd, u.tempDo);
    paraOsi(tekst(ini, "Hum_Y_axis_start", "0"), tekst(ini, "Hum_Y_axis_end", "100"), 0, 100, u.wilgOd, u.wilgDo);
    u.siatkaTemp = przelacznik(ini, "Temp_Show_Grid", true);
    u.siatkaWilg = przelacznik(ini, "Hum_Show_Grid", false);
    u.siatkaCzasu = przelacznik(ini, "Time_Show_Grid", true);
    u.punkty = przelacznik(ini, "Show_Points", false);
    u.kursor = przelacznik(ini, "Show_Cursor", true);
    u.widok3D = przelacznik(ini, "3D_view", false);
    u.linieFaz = przelacznik(ini, "Show_Phase_lines", false);
    u.linieCykli = przelacznik(ini, "Show_Cycle_lines", false);
    u.gruboscLinii = liczba(ini, "Linie_Width", 2);
    return u;
}

StanOknaWykresu czytajStanOknaWykresu(const ini::IniFile& ini)
{
    StanOknaWykresu s;
    s.wysokoscPanelu = liczba(ini, "SamplesPanelHeight", 200);
    s.szerokoscPanelu = liczba(ini, "SamplesPanelWidth", 433);
    // Keys count from 1 and the array from 0: grubosc_1 is grubosci[0] and grubosc_13 is
    // grubosci[12].
    for (int i = 0; i < 13; ++i)
        s.grubosci[i] = ini.ReadInteger(kSekcja, QStringLiteral("grubosc_%1").arg(i + 1), 1);
    return s;
}

std::array<bool, kLiczbaWierszyKanalow> CzytajZaznaczeniaKanalow(const ini::IniFile& ini)
{
    std::array<bool, kLiczbaWierszyKanalow> z{};
    // Row i takes its key, its default and its place in the result from the same index, so the key
    // list must keep the row order.
    for (int i = 0; i < kLiczbaWierszyKanalow; ++i)
        z[i] = przelacznik(ini, kluczeWierszy()[i], domyslneZaznaczenieWiersza(i));
    return z;
}

bool zapiszUstawieniaDialogu(ini::IniFile& ini, const UstawieniaWykresu& u)
{
    ini.setOwnerOnly(true);  // the chart's section shares "vyx3.ini" with the passwords
    const auto s
        = [&ini](const char* k, const QString& v) { return ini.WriteString(kSekcja, QString::fromLatin1(k), v); };
    // Switches arrive here as 1 or 0, the form przelacznik reads back.
    const auto i = [&ini](const char* k, qint64 v) {
        return ini.WriteString(kSekcja, QString::fromLatin1(k), QString::number(v));
    };
    // Has to stand before the first key is set, or that key could be saved on its own.
    const AutoZapis wstrzymany(ini);
    // The chain stops at the first key that fails, and UpdateFile is then not reached.
    return s("Temp_Y_axis_start", QString::number(u.tempOd)) && s("Temp_Y_axis_end", QString::number(u.tempDo))
        && s("Hum_Y_axis_start", QString::number(u.wilgOd)) && s("Hum_Y_axis_end", QString::number(u.wilgDo))
        && i("Temp_Show_Grid", u.siatkaTemp) && i("Hum_Show_Grid", u.siatkaWilg) && i("Time_Show_Grid", u.siatkaCzasu)
        && i("Phase_COLOR", u.kolorFazy) && i("Cycle_COLOR", u.kolorCyklu) && i("Phase_Name_COLOR", u.kolorNazwyFazy)
        && i("Background_COLOR", u.kolorTla) && ini.UpdateFile();
}

bool zapiszPrzyZamknieciu(ini::IniFile& ini, const UstawieniaWykresu& u, const StanOknaWykresu& stan,
                          const std::array<bool, kLiczbaWierszyKanalow>& zaznaczenia)
{
    ini.setOwnerOnly(true);
    const auto i = [&ini](const QString& k, int v) { return ini.WriteInteger(kSekcja, k, v); };
    const auto l = [](const char* k) { return QString::fromLatin1(k); };
    const AutoZapis wstrzymany(ini);
    // A failed key returns at once, without UpdateFile; the guard above still restores auto-save.
    for (int g = 0; g < 13; ++g)
        if (!i(QStringLiteral("grubosc_%1").arg(g + 1), stan.grubosci[g]))
            return false;
    if (!(i(l("SamplesPanelHeight"), stan.wysokoscPanelu) && i(l("SamplesPanelWidth"), stan.szerokoscPanelu)
          && i(l("Show_Points"), u.punkty) && i(l("Show_Cursor"), u.kursor) && i(l("Show_Phase_lines"), u.linieFaz)
          && i(l("Show_Cycle_lines"), u.linieCykli) && i(l("Linie_Width"), u.gruboscLinii)))
        return false;
    for (int w = 0; w < kLiczbaWierszyKanalow; ++w)
        if (!i(l(kluczeWierszy()[w]), zaznaczenia[w]))
            return false;
    return ini.UpdateFile();
}

// Built from the program folder setting at each call, so a changed folder is picked up.
QString plikUstawienWykresu()
{
    return QDir(processSettings().programFolder()).filePath(QString::fromLatin1(kMainIniFile));
}

}  // namespace vyx
