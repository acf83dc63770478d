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

ProcessSamples::ProcessSamples(Tdm1& dm, std::unique_ptr<DatabaseWorker> watek)
    : IBQueryProcessData026(dm.IBTransactionGet)
    , zrodla(ZrodlaProbki::zModulu(dm))
    , dm_(dm)
    , watek_(std::move(watek))
{
}

ProcessSamples::ProcessSamples(Tdm1& modul, const JobControl& zadanie)
    : IBQueryProcessData026(modul.IBTransactionGet)
    , zrodla(ZrodlaProbki::zModulu(modul))
    , dm_(modul)
    , zadanie_(&zadanie)
{
}

ProcessSamples::~ProcessSamples() = default;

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

namespace {

// The samples of a process as read on a worker's module: the statement's columns (upper-case),
// its rows, and every row's calculated columns.
struct OdczytProbek {
    QStringList kolumny;
    QVector<db::RowTableModel::Row> wiersze;
    QVector<WyliczonaProbka> wyliczone;
};

// The job that reads the samples of `proces` on a worker's module `m` and computes every row's
// calculated columns there (with the sample descriptions when `pokazOpisy`), stopping at the
// cancel of `c` and, with `postep` (a job of its own, not a part of another one's), telling it
// its progress. Database errors reach the caller.
OdczytProbek CzytajProbkiProcesu(Tdm1& m, const ProcesProbek& proces, bool pokazOpisy, const JobControl& c, bool postep)
{
    OdczytProbek o;
    const int liczba = LiczbaProbekProcesu(m.IBTransactionGet, proces.idProces);
    db::Query q(m.IBTransactionGet);
    OtworzKursorProbekProcesu(q, proces.idProces);
    db::Statement& s = q.statement();
    for (int k = 0; k < s.columnCount(); ++k)
        o.kolumny << s.columnName(k).toUpper();
    // The look-ups of the calculated columns on the worker's module too.
    const ZrodlaProbki zrodla = zrodlaZPamiecia(ZrodlaProbki::zModulu(m), proces.typ);
    o.wiersze.reserve(liczba);
    o.wyliczone.reserve(liczba);
    const int n = s.columnCount();
    while (s.next()) {
        db::RowTableModel::Row wiersz;
        wiersz.reserve(n);
        for (int k = 0; k < n; ++k)
            wiersz.append(s.value(k));
        o.wyliczone.append(wyliczPolaProbki(zrodloProbki(o.kolumny, wiersz), proces, zrodla, pokazOpisy));
        o.wiersze.append(std::move(wiersz));
        if (o.wiersze.size() % 500 == 0) {
            c.throwIfCancelled();
            if (postep)
                c.progress(int(o.wiersze.size()), std::max(liczba, int(o.wiersze.size())));
        }
    }
    return o;
}

}  // namespace

void ProcessSamples::zamknij()
{
    IBQueryProcessData026.close();
    kolumny_.clear();
    wyliczone_.clear();
}

DatabaseWorker::Outcome ProcessSamples::uruchom(const DatabaseWorker::Job& praca)
{
    if (zadanie_) {
        praca(dm_, *zadanie_);
        return {true, false, {}};
    }
    return watek_->runAndWait(praca, QCoreApplication::translate("vyx::ProcessSamples", "Чтение записей процесса"));
}

bool ProcessSamples::otworz(const ProcesProbek& proces)
{
    zamknij();
    proces_ = proces;
    auto o = std::make_shared<OdczytProbek>();
    // The sample descriptions as they are at the opening.
    const DatabaseWorker::Outcome w
        = uruchom([proces, o, pokazOpisy = PokazOpisyProbek, postep = !zadanie_](Tdm1& m, const JobControl& c) {
              *o = CzytajProbkiProcesu(m, proces, pokazOpisy, c, postep);
          });
    if (w.cancelled)
        return false;
    if (!w.done)
        throw db::Error(w.error);
    kolumny_ = o->kolumny;
    IBQueryProcessData026.openWith(o->kolumny, std::move(o->wiersze));
    wyliczone_ = std::move(o->wyliczone);
    return true;
}

QVariant ProcessSamples::wartosc(int row, const QString& pole)
{
    if (row < 0 || row >= liczba())
        return {};
    const int k = int(kolumnyWyliczaneProbek().indexOf(pole));
    if (k >= 0)
        return wyliczone_.at(row)[size_t(k)];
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
