#include "vyx/history/ChartCursor.h"

#include <algorithm>
#include <cmath>

namespace vyx {

std::optional<double> przyciagnijCzas(const ChartSampleTable& wykres, double czas, double od, double doo)
{
    const std::vector<double>& ms = wykres.kolumna(P_SAMPLE_DT);
    const std::vector<double>& temp = wykres.kolumna(P_TemperatureF);
    std::optional<double> ostatni;
    // The samples are in time order: start at the first one inside the range.
    const auto poczatek = std::lower_bound(ms.begin(), ms.end(), od * 1000.0);
    for (auto it = poczatek; it != ms.end(); ++it) {
        const double t = *it / 1000.0;
        if (t > doo)
            break;
        if (std::isnan(temp[size_t(it - ms.begin())]))
            continue;  // no point of the chamber series
        if (t >= czas)
            return t;
        ostatni = t;
    }
    return ostatni;
}

int wierszCzasu(const ChartSampleTable& wszystkie, double czas)
{
    const std::vector<double>& ms = wszystkie.kolumna(P_SAMPLE_DT);
    const long long szukany = std::llround(czas * 1000.0);
    for (size_t r = 0; r < ms.size(); ++r)
        if (!std::isnan(ms[r]) && std::llround(ms[r]) == szukany)
            return int(r);
    return 0;
}

}  // namespace vyx
