/*
 * Sets up a trend chart once and then refills it with new series. The preparation adds three
 * graphs, and the later calls find them by index, so it has to run first and once per chart.
 */
#include "vyx/ui/tiles/TrendChart.h"

#include <qcustomplot.h>

namespace vyx {

namespace {

const std::array<QColor, 3> kChartColours{QColor(Qt::blue), QColor(Qt::red), QColor(0, 160, 0)};

// Seconds since the epoch of a day serial (the chart's date-time axis).
double sekundy(double serial)
{
    // Serial 25569 maps to 0 and 25569.5 to 43200, which is noon of the epoch day.
    return (serial - 25569.0) * 86400.0;
}

// A chart line of values that are not current: two thirds grey, still told apart by its hue.
QColor faded(const QColor& c)
{
    // Pure blue (0, 0, 255) becomes (126, 126, 211).
    return QColor((c.red() + 2 * 190) / 3, (c.green() + 2 * 190) / 3, (c.blue() + 2 * 190) / 3);
}

}  // namespace

void PrzygotujWykresTrendu(QCustomPlot& w, const QFont& czcionkaOsi)
{
    QSharedPointer<QCPAxisTickerDateTime> czas(new QCPAxisTickerDateTime);
    czas->setDateTimeFormat(QStringLiteral("hh:mm"));
    czas->setTickCount(3);
    w.xAxis->setTicker(czas);
    w.xAxis2->setVisible(false);
    w.yAxis2->setVisible(true);
    for (QCPAxis* os : {w.xAxis, w.yAxis, w.yAxis2}) {
        os->setTickLabelFont(czcionkaOsi);
        os->setTickLabelPadding(1);
    }
    for (int i = 0; i < 3; ++i) {
        QCPGraph* g = w.addGraph(w.xAxis, w.yAxis);
        g->setPen(QPen(kChartColours[i], 2));
        g->setLineStyle(QCPGraph::lsLine);
    }
}

void PokazSerieTrendu(QCustomPlot& w, const std::array<SeriaTrendu, 3>& serie, const ZakresOsi& osLewa,
                      const ZakresOsi& osPrawa, bool nieaktualne)
{
    double xMin = 0, xMax = 0;
    bool sa = false;
    for (int i = 0; i < 3 && i < w.graphCount(); ++i) {
        QCPGraph* g = w.graph(i);
        g->setPen(nieaktualne ? QPen(faded(kChartColours[i]), 2, Qt::DashLine) : QPen(kChartColours[i], 2));
        // Set again on every call, because a series may come with a different axis than before.
        g->setValueAxis(serie[i].os == OsWykresu::Lewa ? w.yAxis : w.yAxis2);
        QVector<double> x, y;
        x.reserve(int(serie[i].punkty.size()));
        y.reserve(int(serie[i].punkty.size()));
        for (const QPointF& pt : serie[i].punkty) {
            const double s = sekundy(pt.x());
            x << s;
            y << pt.y();
            // The first point seeds both limits; starting from the initial 0 would stretch the
            // axis back to the epoch.
            xMin = sa ? qMin(xMin, s) : s;
            xMax = sa ? qMax(xMax, s) : s;
            sa = true;
        }
        // The last argument tells QCustomPlot that the keys are already sorted, so each series
        // must arrive in ascending time order.
        g->setData(x, y, true);
    }
    w.yAxis->setRange(osLewa.min, osLewa.max);
    w.yAxis2->setRange(osPrawa.min, osPrawa.max);
    // The axis spans at least 60 seconds, so a single point at s gives s to s + 60. With no points
    // at all the previous range stays.
    if (sa)
        w.xAxis->setRange(xMin, qMax(xMax, xMin + 60));
    if (w.isVisible())
        w.replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace vyx
