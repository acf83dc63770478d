#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QString>

#include "common/report/Report.h"
#include "vyx/history/ProcessPrintData.h"

class QPainter;

namespace vyx {

// One legend entry of the chart printout.
struct WpisLegendy {
    QString nazwa;      // core, chamber, humidity, plate, smoke, wetBulb, k6..k12, f0
    quint32 kolor = 0;  // Windows colour value 0x00BBGGRR
    QString podpis;
    bool widoczny = false;
    bool kwadrat = true;  // the square shows
};

// UstawLegendeWykresu: the 14 entries in the printed order (rows: core, chamber, humidity;
// plate, smoke, wet bulb; K6, K7, K8, F0/P0; K9, K10, K11, K12). `kolorKomory` is the colour
// the chart draws the chamber in.
QList<WpisLegendy> UstawLegendeWykresu(const QString& typ, const std::array<QString, 13>& kanaly, bool jestPaster,
                                       quint32 kolorKomory);

inline constexpr double kSzerokoscObrazuWykresu = 713;
inline constexpr double kWysokoscObrazuWykresu = 505;

// The chart printout (report title "VYX", A4, 10 mm margins): `obraz` paints the chart
// into the 713 x 505 picture (origin at its top left).
report::Raport raportWykresuProcesu(const DaneWydrukuProcesu& dane, std::function<void(QPainter&)> obraz,
                                    const QList<WpisLegendy>& legenda, int maska);

}  // namespace vyx
