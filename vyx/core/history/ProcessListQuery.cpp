/*
 * Runs the process list's SQL in one of two ways, chosen when the SQL is set. If the first line
 * begins with the list's own select, only the ids are read on opening, and full rows follow in
 * blocks through a reader function handed to the row model. Any other SQL is read whole at once. A
 * list can also be opened on ids or rows that were read elsewhere. Each way of opening closes the
 * previous list first.
 */
#include "vyx/core/history/ProcessListQuery.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Transaction.h"

namespace vyx {

namespace {

// The list's select over the id alone: the same tables, join and conditions. "+0" keeps the
// engine from looking up every process's controller through the index: it joins the few
// controllers by hash, in about half the time on a long list.
const QString kKlucze
    = QStringLiteral(" Select C.ID_PROCES from PROCES_MAIN C , LOGGERS D where  C.ID_LOGGER+0 = D.ID_LOGGER+0 ");

}  // namespace

// The rows of up to ProcessListRows::kBlok processes by id.
QString wyborBlokuProcesow()
{
    // The number of placeholders is fixed, so one prepared statement serves every block; a shorter
    // block fills the rest with NULL.
    QStringList znaki;
    for (int i = 0; i < ProcessListRows::kBlok; ++i)
        znaki << QStringLiteral("?");
    return wyborProcesow() + QStringLiteral("and C.ID_PROCES in (") + znaki.join(QLatin1Char(',')) + QLatin1Char(')');
}

const QString& wyborProcesow()
{
    // setSql recognises the list's SQL by this exact text, so callers must build their first line
    // from this function. The text ends inside the WHERE clause, which lets further conditions
    // follow as "and ...".
    static const QString wybor = QStringLiteral(
        " Select c.*,d.devicetype ,d.caption_logger,d.format_temperature, d.TYP_PRODUKTU, d.NUMER_PRODUKTU,"
        " d.PODZIEL_ID_WYROBU ,d.ID_NAGLOWEK1, d.ID_NAGLOWEK2, d.ID_NAGLOWEK3, d.ID_NAGLOWEK4, d.ID_NAGLOWEK5,"
        " d.ID_NAGLOWEK6,  d.ID_NAGLOWEK7, d.ID_NAGLOWEK8, d.ID_NAGLOWEK9, d.ID_NAGLOWEK10, d.ID_NAGLOWEK11,"
        " d.ID_NAGLOWEK12  from PROCES_MAIN C , LOGGERS D where  C.ID_LOGGER = D.ID_LOGGER ");
    return wybor;
}

ProcessListQuery::ProcessListQuery(db::Transaction& transaction, const QStringList& lines)
    : transaction_(transaction)
    , klucze_(transaction)
    , blok_(transaction)
{
    setSql(lines);
}

void ProcessListQuery::setSql(const QStringList& lines)
{
    close();
    lines_ = lines;
    QStringList klucze = lines;
    // Only the select part is swapped: a first line of this select plus "and C.ID_PROCES = 5"
    // becomes kKlucze plus the same condition. The conditions and later lines still fit because
    // both selects use the aliases C and D.
    tylkoKlucze_ = !lines.isEmpty() && lines.first().startsWith(wyborProcesow());
    if (tylkoKlucze_)
        klucze.first() = kKlucze + lines.first().mid(wyborProcesow().size());
    klucze_.setSql(klucze);
}

void ProcessListQuery::open()
{
    close();
    if (!transaction_.isActive())
        transaction_.start();
    if (tylkoKlucze_) {
        klucze_.openCursor();
        db::Statement& s = klucze_.statement();
        QVector<int> ids;
        while (s.next())
            ids.append(s.asInt(0));
        // Prepared already here because the model needs the column names before any block has been
        // read.
        if (!blok_.isPrepared())
            blok_.prepare(wyborBlokuProcesow());
        rows_.ustawKlucze(blok_.columnNames(), std::move(ids), czytnikBlokow());
    } else {
        klucze_.open();
        const db::ResultTableModel& m = klucze_.model();
        QVector<ProcessListRows::Row> wiersze;
        wiersze.reserve(m.rowCount());
        for (int r = 0; r < m.rowCount(); ++r)
            wiersze.append(m.row(r));
        // The 0 makes the first column the row's id, so SQL read whole should select the process
        // id first.
        rows_.ustawWiersze(m.columnNames(), std::move(wiersze), 0);
        klucze_.close();
    }
    first();
    open_ = true;
}

ProcessListRows::Czytnik ProcessListQuery::czytnikBlokow()
{
    // Runs long after open(), whenever a block is wanted, so it checks the transaction and the
    // statement again. It captures `this` and must not outlive the query.
    return [this](const QVector<int>& ids) {
        if (!transaction_.isActive())
            transaction_.start();
        if (!blok_.isPrepared())
            blok_.prepare(wyborBlokuProcesow());
        return czytajBlokProcesow(blok_, ids,
                                  std::max(0, int(blok_.columnNames().indexOf(QStringLiteral("ID_PROCES")))));
    };
}

void ProcessListQuery::otworzOdczytane(const QStringList& columns, QVector<int> ids)
{
    close();
    // Without a reader set by ustawCzytnikBlokow, blocks are read through this query's own
    // transaction.
    rows_.ustawKlucze(columns, std::move(ids), czytnikOdczytanych_ ? czytnikOdczytanych_ : czytnikBlokow());
    first();
    open_ = true;
}

void ProcessListQuery::otworzOdczytane(const QStringList& columns, QVector<ProcessListRows::Row> rows)
{
    close();
    rows_.ustawWiersze(columns, std::move(rows), 0);
    first();
    open_ = true;
}

void ProcessListQuery::close()
{
    klucze_.close();
    blok_.close();
    // Spares the model a reset when there is nothing to clear, as on the first setSql from the
    // constructor.
    if (open_ || rows_.rowCount() > 0)
        rows_.clear();
    open_ = false;
    first();
}

}  // namespace vyx
