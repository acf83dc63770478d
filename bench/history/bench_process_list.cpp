// The process list on a database of 100,000 processes of four controllers over two years,
// seeded through the process store, offscreen. Measured in the same run, each with the
// first screen of the grid (40 rows, every column, the texts and the cell colours):
// - opening the list with all rows, against a bare client-API fetch of the list's rows;
// - a click on a column title (the controller name), against the goal of 0.5 s;
// - the 30-day filter, against the bare client-API fetch of the same rows;
// - the first screen alone (the calculated columns of 40 rows).
// Goals: the open within 1.3 times the bare fetch, a title sort under 0.5 s, the filter
// within 1.5 times its bare statement.
//
//   . scripts/firebird-env; build/bench/history/bench_process_list [rounds]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "common/text/DelphiTime.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/history/ProcessFilter.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/history/ProcessListModel.h"

namespace {

constexpr int kProcesy = 100000;
constexpr int kEkran = 40;  // rows on the first screen
const QDate kOd(2024, 1, 1);
// The end is exclusive for the seeded starts, and the 30-day filter counts back from it.
const QDate kDo(2026, 1, 1);

// Puts in four controllers and kProcesy closed processes within one transaction. Nothing is
// visible to bareFetch, which reads in its own transaction, before the commit at the end.
void seed(Tdm1& dm)
{
    db::Transaction& t = dm.IBTransactionSet;
    if (!t.isActive())
        t.start();
    const char* typy[] = {"hls2000", "hls-500", "vrl500", "kev120"};
    for (int l = 1; l <= 4; ++l) {
        db::Statement logger(t,
                             QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values "
                                            "(?, ?, ?)"));
        logger.setInt(0, l);
        // The captions run against the ids, 1 being Komora 4 and 4 being Komora 1, so sorting by
        // the name gives another order than sorting by the id.
        logger.setText(1, QStringLiteral("Komora %1").arg(5 - l));
        logger.setText(2, QString::fromLatin1(typy[l - 1]));
        logger.execute();
    }
    ProcessStore store(dm);
    // Lends the store the transaction started above, so the headers, the closings and the
    // controllers share one commit. The loan is taken back before that commit.
    store.setTransaction(&t);
    const double od = text::toDelphiDate(kOd), doDnia = text::toDelphiDate(kDo);
    // Delphi dates count in days, so the store's clock stands still one day after kDo, later than
    // every start written below.
    store.setClock([doDnia] { return doDnia + 1; });
    QRandomGenerator los(85);
    for (int i = 0; i < kProcesy; ++i) {
        // Evenly spaced and rising with i, 731 days / 100,000 or about 10.5 minutes apart: i =
        // 50,000 gives 365.5 days, noon of 2024-12-31. The product comes first and is a double, so
        // the division loses no fraction.
        const double start = od + (doDnia - od) * i / kProcesy;
        const int logger = 1 + int(los.bounded(4));
        const QStringList ids{QStringLiteral("P%1").arg(los.bounded(500)), QStringLiteral("%1").arg(i % 97)};
        const int id
            = store.DodajNaglowekProcesu(logger, start, 1 + int(los.bounded(20)), i, 0, int(los.bounded(5)), ids);
        // Closes the process just added, by the id the store returned for it, at 10 to 209 times
        // JednaMinuta() after its start.
        store.ZamknijProces(id, int(los.bounded(3)), start + (10 + los.bounded(200)) * text::JednaMinuta());
    }
    store.setTransaction(nullptr);
    t.commit();
}

// The bare client API: prepare, describe, fetch every row into the XSQLDA's buffers.
double bareFetch(db::Connection& connection, const QString& text, long& rows)
{
    QElapsedTimer timer;
    timer.start();
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_read};
    isc_start_transaction(status, &tr, 1, connection.handle(), short(sizeof tpb), tpb);
    db::check(status);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, connection.handle(), &stmt);
    db::check(status);
    // Held in a variable because the prepare gets a pointer into its bytes.
    const QByteArray sql = text.toUtf8();
    auto area = std::make_unique<char[]>(XSQLDA_LENGTH(80));
    std::memset(area.get(), 0, XSQLDA_LENGTH(80));
    auto* out = reinterpret_cast<XSQLDA*>(area.get());
    out->version = SQLDA_VERSION1;
    // Tells the client how many columns the area has room for. A statement passed in must return
    // no more than 80, because the loop below walks sqlvar up to sqld, the number the statement
    // really has.
    out->sqln = 80;
    isc_dsql_prepare(status, &tr, &stmt, 0, sql.constData(), SQL_DIALECT_V6, out);
    db::check(status);
    std::vector<std::vector<char>> buffers(size_t(out->sqld));
    std::vector<short> nulls(size_t(out->sqld));
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR& v = out->sqlvar[i];
        // The two extra bytes are for VARCHAR columns: sqllen gives only the length of the text,
        // and the client puts a two-byte length before it.
        buffers[size_t(i)].resize(size_t(v.sqllen) + 2);
        v.sqldata = buffers[size_t(i)].data();
        v.sqlind = &nulls[size_t(i)];
    }
    isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, nullptr);
    db::check(status);
    rows = 0;
    // Each row overwrites the one before in the same buffers; only their number is kept, and no
    // value is converted.
    while (isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out) == 0)
        ++rows;
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    return timer.nsecsElapsed() / 1e6;
}

// What the grid asks for to paint its first screen, until the rows and their calculated
// columns came from the list's worker and show.
void firstScreen(vyx::ProcessListModel& model, vyx::ProcessList& lista)
{
    // A list shorter than the screen is painted whole. With no rows at all shown() is true at once
    // and the wait ends without a turn.
    const int rows = std::min(kEkran, model.rowCount());
    // Asks for the text, the alignment and both colours of each cell and drops the answers; only
    // the work of producing them matters.
    const auto paint = [&] {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::BackgroundRole),
                                 int(Qt::ForegroundRole)})
                    (void)model.data(model.index(r, c), role);
    };
    paint();
    // A row counts as shown only when it is both loaded and calculated, since its cells need the
    // two.
    const auto shown = [&] {
        for (int r = 0; r < rows; ++r)
            if (!lista.IBQueryMain.model().wczytany(r) || !lista.wyliczonySiatki(r))
                return false;
        return true;
    };
    // Each call returns when no event is pending or after about 5 ms, so shown() is asked again
    // soon after a row has come in.
    while (!shown())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The second pass reads the cells with their values in place, so the callers' times include
    // producing the real texts and colours.
    paint();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    vyx::processSettings().setProgramFolder(dir.path());
    try {
        Tdm1Config config;
        config.databaseName = dir.filePath("bench.fdb");
        Tdm1StartSteps steps;
        schema::SchemaNotices notices;
        schema::installSchemaStartSteps(steps, notices);
        Tdm1 dm(config, Tdm1Services{}, steps);
        if (dm.DataModuleCreate() != Tdm1::StartStatus::Connected) {
            std::fprintf(stderr, "no database\n");
            return 1;
        }
        QElapsedTimer seeding;
        seeding.start();
        // Timed and printed on its own; it enters none of the medians.
        seed(dm);
        std::printf("(seeded %d processes in %.0f ms)\n", kProcesy, seeding.nsecsElapsed() / 1e6);

        const QStringList lista0 = vyx::domyslneZapytanieProcesow();
        const QString wszystkie = lista0.join(QLatin1Char('\n'));
        const QDateTime d1(kDo.addDays(-30), QTime(0, 0)), d2(kDo, QTime(0, 0));
        // The same filter written by hand for the bare fetch: the condition goes between the first
        // and the last piece of the default query, so the first must end within a WHERE clause.
        // The ISO text 2025-12-02T00:00:00 becomes 2025-12-02 00:00:00.
        const QString filtrowane = lista0.first()
            + QStringLiteral(" AND (C.START_DT >= '%1') AND (C.START_DT <= '%2') ")
                  .arg(d1.toString(Qt::ISODate).replace('T', ' '), d2.toString(Qt::ISODate).replace('T', ' '))
            + lista0.last();
        // Gets the same two bounds as the text above, so that the row counts of the list and of
        // the bare fetch can be compared. The 30 days hold about 30 / 731 of the processes, some
        // 4,100.
        vyx::UstawieniaFiltru u;
        u.zakres = true;
        u.date1 = d1;
        u.date2 = d2;
        const vyx::ZapytanieFiltru filtr = vyx::zapytanieFiltru(u, {});

        const QString posortowane = lista0.first() + QStringLiteral("ORDER by D.CAPTION_LOGGER");
        std::vector<double> openOurs, openBare, sortOurs, sortBare, filterOurs, filterBare, screen;
        long rowsBare = 0, rowsFilterBare = 0;
        int rowsOurs = 0, rowsFilter = 0;
        for (int r = 0; r < rounds; ++r) {
            openBare.push_back(bareFetch(dm.IBDatabaseVyx, wszystkie, rowsBare));
            filterBare.push_back(bareFetch(dm.IBDatabaseVyx, filtrowane, rowsFilterBare));
            long rowsSortBare = 0;
            sortBare.push_back(bareFetch(dm.IBDatabaseVyx, posortowane, rowsSortBare));

            // A new list and model each round, so an open finds nothing kept from the round
            // before. They are made ahead of the timer, and the list first because the model
            // refers to it.
            vyx::ProcessList lista(dm);
            vyx::ProcessListModel model(lista);
            QElapsedTimer t;
            t.start();
            lista.otworz();
            firstScreen(model, lista);
            openOurs.push_back(t.nsecsElapsed() / 1e6);
            rowsOurs = lista.IBQueryMain.recordCount();

            // Nothing from here to the next restart is recorded; the repaint and the columns
            // handed back to the model stay out of the sort's time.
            t.restart();
            firstScreen(model, lista);  // the calculated columns are kept: a repaint
            model.ustawKolumny(model.kolumny());
            t.restart();
            lista.sortujPoTytule(QStringLiteral("CAPTION_LOGGER"));
            firstScreen(model, lista);
            sortOurs.push_back(t.nsecsElapsed() / 1e6);

            t.restart();
            vyx::zastosujFiltr(lista, filtr);
            // Splits the span in two: with 22 ms here and 30 ms after the first screen, the filter
            // is booked with 30 and the screen alone with about 8.
            const double filtered = t.nsecsElapsed() / 1e6;
            firstScreen(model, lista);
            filterOurs.push_back(t.nsecsElapsed() / 1e6);
            screen.push_back(t.nsecsElapsed() / 1e6 - filtered);
            rowsFilter = lista.IBQueryMain.recordCount();
        }
        // Compares the counts of the last round only. A difference is reported on stderr and
        // leaves the exit code at 0, and the sorted fetch is not checked.
        if (rowsOurs != rowsBare || rowsFilter != rowsFilterBare)
            std::fprintf(stderr, "rows differ: list %d / %ld, filter %d / %ld\n", rowsOurs, rowsBare, rowsFilter,
                         rowsFilterBare);

        const double oo = median(openOurs), ob = median(openBare), so = median(sortOurs);
        const double fo = median(filterOurs), fb = median(filterBare);
        std::printf("%d processes, %ld in the 30-day filter, median of %d rounds\n", kProcesy, rowsFilterBare, rounds);
        std::printf("open the list (all rows):       %8.1f ms\n", oo);
        std::printf("bare client-API fetch:          %8.1f ms\n", ob);
        std::printf("ratio (goal <= 1.3):            %8.2f\n", oo / ob);
        std::printf("title sort (goal < 500 ms):     %8.1f ms\n", so);
        std::printf("bare client-API sorted fetch:   %8.1f ms\n", median(sortBare));
        std::printf("30-day filter:                  %8.1f ms\n", fo);
        std::printf("bare client-API fetch:          %8.1f ms\n", fb);
        std::printf("ratio (goal <= 1.5):            %8.2f\n", fo / fb);
        std::printf("first screen (40 rows):         %8.1f ms\n", median(screen));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
