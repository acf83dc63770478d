#include "vyx/history/ProcessSamples.h"

#include <QCoreApplication>
#include <QLocale>

#include "common/text/DelphiTime.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/history/ChartSampleTable.h"

namespace vyx {

ProcessSamples::ProcessSamples(Tdm1& dm)
    : IBQueryProcessData026(dm.IBTransactionGet)
    , zrodla(ZrodlaProbki::zModulu(dm))
    , dm_(dm)
{
}

ProcessSamples::~ProcessSamples() = default;

void ProcessSamples::uzyjWatku(std::unique_ptr<DatabaseWorker> watek)
{
    watek_ = std::move(watek);
}

ZrodloProbki zrodloProbki(const QStringList& kolumny, const db::RowTableModel::Row& wiersz)
{
    ZrodloProbki z;
    for (int p = 0; p < kLiczbaPolZrodlaProbki; ++p) {
        const int c = int(kolumny.indexOf(polaZrodlaProbki().at(p)));
        if (c >= 0 && c < wiersz.size())
            z[size_t(p)] = wiersz[c];
    }
    return z;
}

void ProcessSamples::zamknij()
{
    IBQueryProcessData026.close();
    kolumny_.clear();
    wyliczone_.clear();
    policzone_.clear();
}

bool ProcessSamples::otworz(const ProcesProbek& proces)
{
    zamknij();
    proces_ = proces;
    // The sample descriptions as they are at the opening, whichever way the samples are read.
    pokazOpisy_ = PokazOpisyProbek;
    if (!watek_) {
        OtworzProbkiProcesu(IBQueryProcessData026, proces.idProces);
        for (const QString& k : IBQueryProcessData026.model().columnNames())
            kolumny_ << k.toUpper();
        wyliczone_.resize(IBQueryProcessData026.recordCount());
        policzone_.assign(size_t(IBQueryProcessData026.recordCount()), false);
        return true;
    }
    // Read and calculated on the worker, the look-ups of the calculated columns there too.
    struct Odczyt {
        QStringList kolumny;
        QVector<db::RowTableModel::Row> wiersze;
        QVector<WyliczonaProbka> wyliczone;
    };
    auto o = std::make_shared<Odczyt>();
    const bool pokazOpisy = pokazOpisy_;
    const DatabaseWorker::Outcome w = watek_->runAndWait(
        [proces, o, pokazOpisy](Tdm1& m, const JobControl& c) {
            const int liczba = LiczbaProbekProcesu(m.IBTransactionGet, proces.idProces);
            db::Query q(m.IBTransactionGet);
            OtworzKursorProbekProcesu(q, proces.idProces);
            db::Statement& s = q.statement();
            for (int k = 0; k < s.columnCount(); ++k)
                o->kolumny << s.columnName(k).toUpper();
            const ZrodlaProbki zrodla = zrodlaZPamiecia(ZrodlaProbki::zModulu(m), proces.typ);
            o->wiersze.reserve(liczba);
            o->wyliczone.reserve(liczba);
            const int n = s.columnCount();
            while (s.next()) {
                db::RowTableModel::Row wiersz;
                wiersz.reserve(n);
                for (int k = 0; k < n; ++k)
                    wiersz.append(s.value(k));
                o->wyliczone.append(wyliczPolaProbki(zrodloProbki(o->kolumny, wiersz), proces, zrodla, pokazOpisy));
                o->wiersze.append(std::move(wiersz));
                if (o->wiersze.size() % 500 == 0) {
                    c.throwIfCancelled();
                    c.progress(int(o->wiersze.size()), std::max(liczba, int(o->wiersze.size())));
                }
            }
        },
        QCoreApplication::translate("vyx::ProcessSamples", "Чтение записей процесса"));
    if (w.cancelled)
        return false;
    if (!w.done)
        throw db::Error(w.error);
    kolumny_ = o->kolumny;
    IBQueryProcessData026.openWith(o->kolumny, std::move(o->wiersze));
    wyliczone_ = std::move(o->wyliczone);
    policzone_.assign(size_t(wyliczone_.size()), true);
    return true;
}

const WyliczonaProbka& ProcessSamples::wyliczone(int row)
{
    if (!policzone_[size_t(row)]) {
        wyliczone_[row] = wyliczPolaProbki(zrodloProbki(kolumny_, IBQueryProcessData026.model().row(row)), proces_,
                                           zrodla, pokazOpisy_);
        policzone_[size_t(row)] = true;
    }
    return wyliczone_[row];
}

QVariant ProcessSamples::wartosc(int row, const QString& pole)
{
    if (row < 0 || row >= liczba())
        return {};
    const int k = int(kolumnyWyliczaneProbek().indexOf(pole));
    if (k >= 0)
        return wyliczone(row)[size_t(k)];
    const int c = IBQueryProcessData026.model().fieldIndex(pole);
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
