#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "vyx/core/ProcessSettings.h"

class Tdm1;

namespace vyx {

// One sample as the F-value reads it: its time and its core temperature in tenths of a
// degree (NULL counts as 0).
struct ProbkaF {
    QDateTime czas;
    int tempBar = 0;
};

// The running F-value (lethality) after each sample, in sample order: the sum over time of
// 10 ^ ((T - PASTER_TEMP) / PASTER_CONST) per minute for the samples at or above
// PASTER_MIN_TEMP. A qualifying sample counts the seconds since the sample before it
// (rounded to whole seconds), the process's first sample one minute. Samples below the
// minimum carry the sum so far.
QList<double> sumyF(const QList<ProbkaF>& probki, const PasteurisationSettings& ustawienia);

// Writes F_P of every sample of the process, all in one transaction (a failure leaves the
// old values whole). Unless forced, a process whose latest sample already has an F_P above
// 0.1 is left as it is. False (with the database's text in *error) when the values could
// not be written; a process without samples writes nothing and succeeds.
bool PrzeliczF0(Tdm1& dm, int idProces, bool wymus, const PasteurisationSettings& ustawienia, QString* error = nullptr);

}  // namespace vyx
