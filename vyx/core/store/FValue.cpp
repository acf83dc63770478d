/*
 * Turns a process's temperature samples into running F-values and stores one per row. PrzeliczF0
 * reads the samples in time order through the read transaction, lets sumyF do the arithmetic
 * without touching the database, and writes the sums back by ID_DATA through the write
 * transaction.
 */
#include "vyx/core/store/FValue.h"

#include <cmath>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QList<double> sumyF(const QList<ProbkaF>& probki, const PasteurisationSettings& u)
{
    QList<double> sumy;
    sumy.reserve(probki.size());
    double suma = 0;
    QDateTime poprzedni;
    for (const ProbkaF& p : probki) {
        // tempBar is in tenths of a degree, so the minimum is scaled by ten to match it.
        if (p.tempBar >= u.PASTER_MIN_TEMP * 10) {
            const double sekundy = poprzedni.isValid() ? std::nearbyint(poprzedni.msecsTo(p.czas) / 1000.0) : 60.0;
            // With PASTER_TEMP 70 and PASTER_CONST 10, a sample of 800 taken 30 seconds after the
            // one before it adds 10 ^ 1 * 30 / 60 = 5.
            suma += std::pow(10.0, (p.tempBar / 10.0 - u.PASTER_TEMP) / double(u.PASTER_CONST)) * sekundy / 60.0;
        }
        sumy << suma;
        // Set for samples below the minimum too, so a pause under the threshold is not counted
        // when the temperature rises again.
        poprzedni = p.czas;
    }
    return sumy;
}

bool PrzeliczF0(Tdm1& dm, int idProces, bool wymus, const PasteurisationSettings& ustawienia, QString* error)
{
    try {
        if (!wymus) {
            db::Query ostatnia(dm.IBTransactionGet,
                               {QStringLiteral("select FIRST 1 F_P from PROCES_DATA_026 where ID_PROCES = :ID_PROCES "
                                               "order by SAMPLE_DT desc")});
            ostatnia.setParams({idProces});
            ostatnia.open();
            // The sum does not fall along time-ordered samples, so the latest row stands for the
            // process. A NULL reads as 0 and leads to recalculation.
            if (!ostatnia.isEmpty() && ostatnia.field(0).toDouble() > 0.1)
                return true;
        }
        db::Query probki(dm.IBTransactionGet,
                         {QStringLiteral("select SAMPLE_DT, ID_DATA, TEMP_BAR from PROCES_DATA_026 "
                                         "where ID_PROCES = :ID_PROCES order by SAMPLE_DT")});
        probki.setParams({idProces});
        probki.open();
        if (probki.isEmpty())
            return true;
        QList<ProbkaF> dane;
        QList<QVariant> klucze;
        for (probki.first(); !probki.eof(); probki.next()) {
            dane << ProbkaF{probki.field(0).toDateTime(), probki.field(2).toInt()};
            klucze << probki.field(1);
        }
        // One sum per sample in the same order, so index i below pairs each sum with its key.
        const QList<double> sumy = sumyF(dane, ustawienia);
        db::inTransaction(dm.IBTransactionSet, [&] {
            db::Query zapis(dm.IBTransactionSet,
                            {QStringLiteral("update PROCES_DATA_026 set F_P = :FP where ID_DATA = :ID_DATA")});
            for (qsizetype i = 0; i < sumy.size(); ++i) {
                zapis.setParams({sumy[i], klucze[i]});
                zapis.execSql();
            }
        });
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace vyx
