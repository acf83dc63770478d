#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "vyx/core/db/Query.h"
#include "vyx/core/history/SampleRowValues.h"

class Tdm1;

namespace vyx {

// The samples of one process (IBQueryProcessData026: PROCES_DATA_026 by SAMPLE_DT, ID_DATA)
// with their calculated columns, as the samples window, the exports and the printouts read
// them. Main thread only.
class ProcessSamples {
public:
    explicit ProcessSamples(Tdm1& dm);

    db::Query IBQueryProcessData026;
    ZrodlaProbki zrodla;

    // Opens the samples of the process (the process list's current row); database errors
    // reach the caller.
    void otworz(const ProcesProbek& proces);
    const ProcesProbek& proces() const { return proces_; }
    int liczba() const { return IBQueryProcessData026.isOpen() ? IBQueryProcessData026.recordCount() : 0; }

    // The value of a stored or calculated column of a row (null when empty).
    QVariant wartosc(int row, const QString& pole);
    // The plain text of a value: numbers as the system writes them, times in the system's
    // short date and long time format, empty for null.
    QString tekst(int row, const QString& pole);
    // The text the grid shows: the degree columns TemperatureF and TEMP_BARF with one decimal.
    QString tekstSiatki(int row, const QString& pole);

private:
    const QVariantMap& wyliczone(int row);

    Tdm1& dm_;
    ProcesProbek proces_;
    QHash<int, QVariantMap> wyliczone_;
};

// The plain text of a database or calculated value, as the exports write it.
QString tekstWartosci(const QVariant& v);

}  // namespace vyx
