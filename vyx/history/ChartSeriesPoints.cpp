/*
 * Turns columns of the chart table into plot points, pairing one shared key vector with the value
 * column of each series. punktySerii drives the rest: it builds the keys once, then fills a new
 * container for each series through wpiszPunkty.
 */
#include "vyx/history/ChartSeriesPoints.h"

namespace vyx {

std::vector<double> kluczeWykresu(const ChartSampleTable& wykres)
{
    const std::vector<double>& czasy = wykres.kolumna(P_SAMPLE_DT);
    std::vector<double> klucze(czasy.size());
    // The table keeps milliseconds and the plot's keys are seconds: 1500 becomes 1.5.
    for (size_t r = 0; r < czasy.size(); ++r)
        klucze[r] = czasy[r] / 1000.0;
    return klucze;
}

const std::vector<double>& wartosciSerii(const ChartSampleTable& wykres, int seria, const UkladWykresu& uklad)
{
    return wykres.kolumna(poleProbkiWykresu(poleSerii(seria, uklad)));
}

void wpiszPunkty(QCPGraphDataContainer& dane, const std::vector<double>& klucze, const std::vector<double>& wartosci)
{
    // Indexes both vectors by the key count without a check, so the values must be at least as
    // many as the keys.
    const auto wpisz = [&](QCPGraphData* punkt) {
        for (size_t r = 0; r < klucze.size(); ++r) {
            punkt[r].key = klucze[r];
            punkt[r].value = wartosci[r];
        }
    };
    if (dane.size() == int(klucze.size()) && !klucze.empty()) {
        wpisz(&*dane.begin());  // the same number of points again: in place
        return;
    }
    dane.clear();  // freed first, so the new points can take its memory
    QVector<QCPGraphData> punkty(qsizetype(klucze.size()));
    wpisz(punkty.data());
    // True tells the container the keys are already ascending, so it does not sort; the table's
    // rows must therefore be in time order.
    dane.set(punkty, true);
}

PunktySerii punktySerii(const ChartSampleTable& wykres, const UkladWykresu& uklad,
                        const std::function<bool()>& przerwano)
{
    const std::vector<double> klucze = kluczeWykresu(wykres);
    PunktySerii serie;
    for (int s = 0; s < kLiczbaSerii; ++s) {
        // Created before the cancel check, so a cancelled run still returns empty containers and
        // no null pointers.
        serie[size_t(s)] = QSharedPointer<QCPGraphDataContainer>::create();
        if (!(przerwano && przerwano()))
            wpiszPunkty(*serie[size_t(s)], klucze, wartosciSerii(wykres, s, uklad));
    }
    return serie;
}

}  // namespace vyx
