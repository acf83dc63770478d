#include "vyx/history/ProcessSamples.h"

#include <QLocale>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx {

ProcessSamples::ProcessSamples(Tdm1& dm)
    : IBQueryProcessData026(dm.IBTransactionGet)
    , zrodla(ZrodlaProbki::zModulu(dm))
    , dm_(dm)
{
}

void ProcessSamples::otworz(const ProcesProbek& proces)
{
    proces_ = proces;
    wyliczone_.clear();
    OtworzProbkiProcesu(IBQueryProcessData026, proces.idProces);
}

const QVariantMap& ProcessSamples::wyliczone(int row)
{
    auto it = wyliczone_.find(row);
    if (it == wyliczone_.end()) {
        QVariantMap wiersz;
        const auto& m = IBQueryProcessData026.model();
        for (int c = 0; c < IBQueryProcessData026.fieldCount(); ++c)
            wiersz.insert(IBQueryProcessData026.fieldName(c).toUpper(), m.value(row, c));
        it = wyliczone_.insert(row, wyliczProbke(wiersz, proces_, zrodla));
    }
    return *it;
}

QVariant ProcessSamples::wartosc(int row, const QString& pole)
{
    if (row < 0 || row >= liczba())
        return {};
    const QVariantMap& w = wyliczone(row);
    const auto it = w.find(pole);
    if (it != w.end())
        return *it;
    const int c = IBQueryProcessData026.model().columnNames().indexOf(pole.toUpper());
    return c < 0 ? QVariant() : IBQueryProcessData026.model().value(row, c);
}

QString ProcessSamples::tekst(int row, const QString& pole)
{
    return tekstWartosci(wartosc(row, pole));
}

QString ProcessSamples::tekstSiatki(int row, const QString& pole)
{
    const QVariant v = wartosc(row, pole);
    if (!v.isNull() && (pole == QLatin1String("TemperatureF") || pole == QLatin1String("TEMP_BARF")))
        return QLocale::system().toString(v.toDouble(), 'f', 1);
    return tekstWartosci(v);
}

QString tekstWartosci(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Numbers keep the system's notation: the samples' text export reads as before. Dates
    // follow the display language.
    const QLocale l = QLocale::system();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return text::DataCzasTekst(v.toDateTime());
    case QMetaType::QDate:
        return QLocale().toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::Double:
    case QMetaType::Float:
        return l.toString(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

}  // namespace vyx
