#pragma once

#include <array>

#include <QString>

#include "vyx/history/ChartLayout.h"

namespace ini {
class IniFile;
}

namespace vyx {

// The section of "vyx3.ini" that holds the look of the process chart.
inline constexpr char kSekcjaWykresu[] = "chart";

// The chart settings record.
struct UstawieniaWykresu {
    quint32 kolorTla = 15921906;
    quint32 kolorNazwyFazy = 16711680;
    quint32 kolorFazy = 32768;
    quint32 kolorCyklu = 255;
    int tempOd = 0;
    int tempDo = 150;
    int wilgOd = 0;
    int wilgDo = 100;
    bool siatkaTemp = true;
    bool siatkaWilg = false;
    bool siatkaCzasu = true;
    bool punkty = false;
    bool kursor = true;
    bool widok3D = false;
    bool linieFaz = false;
    bool linieCykli = false;
    int gruboscLinii = 2;
};

// The window's part of the section besides the record.
struct StanOknaWykresu {
    int wysokoscPanelu = 200;
    int szerokoscPanelu = 433;
    std::array<int, 13> grubosci{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// An axis pair read as texts: both take the defaults when either is no number. When the
// start is not below the end, both take the defaults as well.
void paraOsi(const QString& od, const QString& doo, int domyslneOd, int domysnleDo, int& wynikOd, int& wynikDo);

// Reads the record (missing keys give the defaults; a switch is on only at 1).
UstawieniaWykresu CzytajUstawieniaWykresu(const ini::IniFile& ini);
StanOknaWykresu czytajStanOknaWykresu(const ini::IniFile& ini);
// The check boxes of the channel rows (tempK .. f0p0).
std::array<bool, kLiczbaWierszyKanalow> CzytajZaznaczeniaKanalow(const ini::IniFile& ini);

// The eleven keys the settings dialog writes (axes as text, grids 1 or 0, colours). False
// when the file could not be written.
bool zapiszUstawieniaDialogu(ini::IniFile& ini, const UstawieniaWykresu& u);

// What the window writes when it closes, in its order (3D_view is never written). False
// at the first failure; the keys after it stay unwritten.
bool zapiszPrzyZamknieciu(ini::IniFile& ini, const UstawieniaWykresu& u, const StanOknaWykresu& stan,
                          const std::array<bool, kLiczbaWierszyKanalow>& zaznaczenia);

// The ini file of the chart: "vyx3.ini" in the program folder.
QString plikUstawienWykresu();

}  // namespace vyx
