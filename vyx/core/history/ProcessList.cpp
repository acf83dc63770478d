/*
 * Runs the process list: its query, current row, sorting, calculated columns and the details of
 * the selected process. Reads of the list go to a DatabaseWorker, whose jobs get their own Tdm1
 * and fill shared results that are taken over afterwards. otworz reads the ids or whole rows;
 * blocks the grid lacks then come through zamowBlok, followed by zamowWyliczone. Calculated
 * columns are cached by row number in wyliczone_, so a model reset clears them, and the generation
 * number (pokolenie) keeps late answers out of a newer list.
 */
#include "vyx/core/history/ProcessList.h"

#include <QCoreApplication>
#include <QTimer>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/core/history/SampleRowValues.h"
#include "vyx/core/store/ProcessDeletion.h"

namespace vyx {

namespace {

// Columns of the process, alias C in the list's SQL. pochodzeniePola looks names up in upper case,
// so the entries must be written in upper case.
const QStringList& polaProcesu()
{
    static const QStringList pola = [] {
        QStringList p{"ID_PROCES",           "ID_LOGGER",  "START_DT", "END_DT",   "PROGRAM_NR",
                      "CONTROLLER_PROC_NR",  "ALARM_STAT", "REMARKS",  "OPERATOR", "ZATWIERDZONY",
                      "QVEX700_K2K5_NOTSWAP"};
        for (int i = 1; i <= 12; ++i)
            p << QStringLiteral("ID%1").arg(i);
        return p;
    }();
    return pola;
}

// Columns of the controller, alias D. A column in neither this list nor polaProcesu cannot be
// sorted by.
const QStringList& polaSterownika()
{
    static const QStringList pola = [] {
        QStringList p{"CAPTION_LOGGER", "DEVICETYPE",     "FORMAT_TEMPERATURE",
                      "TYP_PRODUKTU",   "NUMER_PRODUKTU", "PODZIEL_ID_WYROBU"};
        for (int i = 1; i <= 12; ++i)
            p << QStringLiteral("ID_NAGLOWEK%1").arg(i);
        return p;
    }();
    return pola;
}

// The fields of a row the calculation reads, by name.
DaneWiersza daneZPol(const std::function<QVariant(const QString&)>& v)
{
    const auto p = [&](const char* pole) { return v(QString::fromLatin1(pole)); };
    DaneWiersza d;
    d.typ = p("DEVICETYPE").toString();
    d.idLogger = p("ID_LOGGER").toInt();
    d.idProces = p("ID_PROCES").toInt();
    d.programNr = p("PROGRAM_NR").toInt();
    // Kept as a QVariant: toInt would make a null operator look like operator 0.
    d.operatorNr = p("OPERATOR");
    d.alarmStat = p("ALARM_STAT").toInt();
    d.start = p("START_DT").toDateTime();
    d.koniec = p("END_DT").toDateTime();
    d.id1 = p("ID1").toString();
    d.typProduktu = p("TYP_PRODUKTU").toInt();
    d.numerProduktu = p("NUMER_PRODUKTU").toInt();
    // Slot ID_NAGLOWEK1 lands at index 0, ID_NAGLOWEK12 at index 11.
    for (int n = 1; n <= 12; ++n)
        d.naglowki[n - 1] = v(QStringLiteral("ID_NAGLOWEK%1").arg(n)).toInt();
    return d;
}

// Reads a row by column name, ignoring case, where no model is at hand, as on the worker. A column
// that is missing, or lies past the end of a short row, gives an invalid QVariant, which becomes 0
// or an empty text.
DaneWiersza daneZWiersza(const QStringList& kolumny, const ProcessListRows::Row& wiersz)
{
    return daneZPol([&](const QString& pole) {
        for (int c = 0; c < kolumny.size() && c < wiersz.size(); ++c)
            if (kolumny[c].compare(pole, Qt::CaseInsensitive) == 0)
                return wiersz[c];
        return QVariant();
    });
}

}  // namespace

namespace {

// What a worker read of the list: the columns and the ids (the list's select), or every row.
struct OdczytListy {
    QStringList kolumny;
    QVector<int> ids;
    QVector<ProcessListRows::Row> wiersze;
};

// The rows of a block read on a worker, with their calculated columns.
struct BlokListy {
    QStringList kolumny;
    // Keyed by process id; an id that no longer exists simply has no entry.
    QHash<int, ProcessListRows::Row> wiersze;
    QHash<int, WierszWyliczony> wyliczone;  // by process id
    QString blad;
};

// Reads the rows of `ids` on the worker's module, and with `wyliczaj` their calculated columns.
void czytajBlok(Tdm1& w, const QVector<int>& ids, const ZrodlaWiersza* zrodla, BlokListy& b)
{
    db::Statement s(w.IBTransactionGet);
    s.prepare(wyborBlokuProcesow());
    b.kolumny = s.columnNames();
    // Tells the reader which column holds the id for the keys of the hash; when the name is not
    // found, indexOf gives -1 and column 0 is taken.
    b.wiersze = czytajBlokProcesow(s, ids, std::max(0, int(b.kolumny.indexOf(QStringLiteral("ID_PROCES")))));
    // Without look-ups only the raw rows are wanted, which keeps the block quick to show.
    if (!zrodla)
        return;
    for (auto it = b.wiersze.cbegin(); it != b.wiersze.cend(); ++it)
        b.wyliczone.insert(it.key(), obliczWiersz(daneZWiersza(b.kolumny, *it), *zrodla));
}

}  // namespace

// Two lines with fixed roles: the filter takes the first and adds its conditions, and sorting
// overwrites the last.
QStringList domyslneZapytanieProcesow()
{
    return {wyborProcesow(), QStringLiteral(" ORDER BY C.START_DT ")};
}

QStringList zapytanieJednegoProcesu(int idProces)
{
    // The condition is appended with "and", so the base select has to end inside its WHERE clause.
    // The id is an int written into the text, so this query has no parameter to set.
    return {wyborProcesow() + QStringLiteral("and c.ID_PROCES= %1").arg(idProces),
            QStringLiteral(" ORDER BY C.START_DT ")};
}

// Gives the qualified column for an ORDER BY: "start_dt" becomes "C.START_DT", "Caption_Logger"
// becomes "D.CAPTION_LOGGER". Only names from the two lists come out, as the result is pasted into
// the SQL text; others give an empty string.
QString pochodzeniePola(const QString& fieldName)
{
    const QString f = fieldName.toUpper();
    if (polaProcesu().contains(f))
        return QStringLiteral("C.") + f;
    if (polaSterownika().contains(f))
        return QStringLiteral("D.") + f;
    return {};
}

ProcessList::ProcessList(Tdm1& dm)
    : IBTransactionMain(dm.IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , IBQueryMain(IBTransactionMain, domyslneZapytanieProcesow())
    , dm_(dm)
    , watek_(std::make_unique<DatabaseWorker>(dm.config()))
{
    // The cache is keyed by row number, and after a reset the same number may mean another
    // process, so it is emptied before the rows change.
    QObject::connect(&IBQueryMain.model(), &QAbstractItemModel::modelAboutToBeReset, [this] { wyczyscWyliczone(); });
    // A block of rows the grid asked for could not be read: once per reading, once the
    // painting is over.
    QObject::connect(&IBQueryMain.model(), &ProcessListRows::fetchFailed, [this](const QString& przyczyna) {
        if (!pokazBlad || bladOdczytuZgloszony_)
            return;
        bladOdczytuZgloszony_ = true;
        const QString t = QCoreApplication::translate("vyx::ProcessList", "Не удалось открыть список процессов.")
            + QLatin1Char('\n') + przyczyna;
        // The timer gets copies of the callback and the text, so it does not depend on this object
        // when it fires.
        QTimer::singleShot(0, [f = pokazBlad, t] { f(t); });
    });
    IBQueryMain.model().ustawZamawianie(
        [this](int pokolenie, int blok, const QVector<int>& ids) { zamowBlok(pokolenie, blok, ids); });
    // The rows a command wants at once are read there too, the window waiting.
    IBQueryMain.ustawCzytnikBlokow([this](const QVector<int>& ids) {
        // Shared with the job, which writes into it on the worker; it is read here only after
        // runAndWait has returned.
        auto b = std::make_shared<BlokListy>();
        const DatabaseWorker::Outcome o
            = watek_->runAndWait([ids, b](Tdm1& w, const JobControl&) { czytajBlok(w, ids, nullptr, *b); },
                                 QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов"));
        // The reader can only return rows, so a cancel and a failure leave it as two different
        // exceptions for the command that asked.
        if (o.cancelled)
            throw JobCancelled();
        if (!o.done)
            throw db::Error(o.error);
        return b->wiersze;
    });
}

ProcessList::~ProcessList() = default;

// Builds the look-ups that obliczWiersz uses for one row. They hold dm by reference, so they must
// not outlive that module; jobs therefore build them from the worker's module and use them within
// the job.
ZrodlaWiersza zrodlaWiersza(Tdm1& dm, const IlosciZnakow& ilosci)
{
    // The operator names and the controllers' limits are read once per use of the look-ups.
    struct Pamiec {
        // Keyed by controller and operator together, as the same operator number may have another
        // name on another controller.
        QHash<QPair<int, int>, QString> operatorzy;
        QHash<int, LimityK> limity;
    };
    // Held by a shared pointer, so copies of the look-ups go on using the same cache.
    auto pamiec = std::make_shared<Pamiec>();
    ZrodlaWiersza z;
    z.nazwaProgramu = [&dm](int idLogger, int program, int idProces, int tryb, int numer, int rodzaj, QString& nazwa,
                            double& szac, double& odchylka) {
        bool zProcesu = false;
        Tdm1Nazwy(dm).NazwaProgramu(szac, odchylka, zProcesu, idLogger, program, idProces, tryb, numer, rodzaj, nazwa);
    };
    z.nazwaOperatora = [pamiec, &dm](int idLogger, int op) {
        const auto klucz = qMakePair(idLogger, op);
        auto it = pamiec->operatorzy.find(klucz);
        // An empty name is stored too, so an operator without a name is looked up once only.
        if (it == pamiec->operatorzy.end())
            it = pamiec->operatorzy.insert(klucz, Tdm1Nazwy(dm).NazwaOperatora(idLogger, op));
        return *it;
    };
    z.nazwaOperatoraKev = [&dm](const QString& t) { return Tdm1Nazwy(dm).NazwaOperatoraKEV(t); };
    z.wartosciK = [pamiec, &dm](int idLogger, int idProces, const QString& typ) {
        // The limits are kept per controller, while the sample aggregates differ for each process
        // and are read on every call.
        auto it = pamiec->limity.find(idLogger);
        if (it == pamiec->limity.end())
            it = pamiec->limity.insert(idLogger, OdczytajLimityK(dm, idLogger));
        return wartosciK(*it, OdczytajAgregatyProbek(dm, idProces), typ);
    };
    z.nazwaIdKev = [&dm](int lista, const QString& kod) { return Tdm1Kev(dm).NazwaIdKEV(lista, kod); };
    z.ilosciZnakowId = ilosci;
    return z;
}

void ProcessList::wyczyscWyliczone()
{
    wyliczone_.clear();
    // Each message is shown once per list; clearing the flags lets the next list report its own
    // failure.
    bladZgloszony_ = false;
    bladOdczytuZgloszony_ = false;
    // The blocks asked for the list before are of no use any more (none once the worker went,
    // as the list goes).
    if (watek_)
        watek_->dropQueued();
}

// A further worker on the same configuration, owned by the caller and independent of the list's
// own queue.
std::unique_ptr<DatabaseWorker> ProcessList::nowyWatek() const
{
    return std::make_unique<DatabaseWorker>(dm_.config());
}

DaneWiersza ProcessList::daneWiersza(int row) const
{
    const ProcessListRows& m = IBQueryMain.model();
    return daneZPol([&](const QString& pole) { return m.value(row, pole); });
}

// The waiting way to the calculated columns, for callers that need them now; the grid uses
// wyliczonySiatki instead. The reference normally points into wyliczone_, so it must not be kept
// past a reset of the list.
const WierszWyliczony& ProcessList::wyliczony(int row)
{
    auto it = wyliczone_.find(row);
    if (it != wyliczone_.end())
        return *it;
    // A row outside the list, or one whose calculation failed, is stored empty, so it is not tried
    // again until the cache is cleared.
    WierszWyliczony w;
    if (row >= 0 && row < IBQueryMain.recordCount()) {
        // Their look-ups on the worker, the window waiting; a cancel leaves them empty.
        const DaneWiersza d = daneWiersza(row);
        auto wynik = std::make_shared<WierszWyliczony>();
        const IlosciZnakow ilosci = ilosciZnakowId;
        const DatabaseWorker::Outcome o = watek_->runAndWait(
            [d, wynik, ilosci](Tdm1& m, const JobControl&) { *wynik = obliczWiersz(d, zrodlaWiersza(m, ilosci)); },
            QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов"));
        if (o.cancelled) {
            static const WierszWyliczony pusty;
            return pusty;  // not kept: asked again next time
        }
        if (o.done)
            w = *wynik;
        else
            zglosBladWyliczenia(o.error);
    }
    return *wyliczone_.insert(row, w);
}

// Many rows can fail for the same cause, so only the first one raises a message until
// wyczyscWyliczone resets the flag.
void ProcessList::zglosBladWyliczenia(const QString& przyczyna)
{
    // Asked for while the grid paints: the message comes once the painting is over.
    if (bladZgloszony_ || !pokazBlad)
        return;
    bladZgloszony_ = true;
    QString t = QCoreApplication::translate("vyx::ProcessList", "Не удалось вычислить столбцы процесса.");
    if (!przyczyna.isEmpty())
        t += QLatin1Char('\n') + przyczyna;
    QTimer::singleShot(0, [f = pokazBlad, t] { f(t); });
}

// Never waits: a null pointer means the columns are not there yet and the cell stays blank until
// odswiezBlok is called for its block.
const WierszWyliczony* ProcessList::wyliczonySiatki(int row)
{
    const auto it = wyliczone_.constFind(row);
    if (it != wyliczone_.constEnd())
        return &*it;
    // Its block is asked for; the columns come after it.
    IBQueryMain.model().potrzebny(row);
    return nullptr;
}

void ProcessList::zamowBlok(int pokolenie, int blok, const QVector<int>& ids)
{
    // The rows first; once they show, their calculated columns, whose look-ups may take longer.
    auto b = std::make_shared<BlokListy>();
    watek_->post([ids, b](Tdm1& w, const JobControl&) { czytajBlok(w, ids, nullptr, *b); },
                 [this, pokolenie, blok, b](const QString& blad) {
                     ProcessListRows& m = IBQueryMain.model();
                     // The generation goes along with the rows, so the model can tell an answer to
                     // an earlier list from one to the present list.
                     m.ustawBlok(pokolenie, blok, b->wiersze, blad);
                     // The calculation takes its input from the model's rows, so it may start only
                     // after a successful read of the same list.
                     if (blad.isEmpty() && pokolenie == m.pokolenie())
                         zamowWyliczone(pokolenie, blok);
                 });
}

// Fills the calculated columns of one block whose rows are already in the model. The input is
// copied out here, on the caller's side, because the job must not touch the model.
void ProcessList::zamowWyliczone(int pokolenie, int blok)
{
    const int od = blok * ProcessListRows::kBlok;
    QVector<QPair<int, DaneWiersza>> dane;
    // The last block may be shorter, hence the limit by recordCount; rows calculated meanwhile by
    // wyliczony are left out.
    for (int r = od; r < std::min(od + ProcessListRows::kBlok, IBQueryMain.recordCount()); ++r)
        if (!wyliczone_.contains(r))
            dane.append({r, daneWiersza(r)});
    if (dane.isEmpty())
        return;
    auto wynik = std::make_shared<QVector<WierszWyliczony>>();
    auto blad = std::make_shared<QString>();
    const IlosciZnakow ilosci = ilosciZnakowId;
    watek_->post(
        [dane, wynik, blad, ilosci](Tdm1& w, const JobControl& c) {
            const ZrodlaWiersza z = zrodlaWiersza(w, ilosci);
            try {
                for (const auto& [wiersz, d] : dane) {
                    c.throwIfCancelled();
                    // Results are appended in the order of dane, so entry i belongs to dane[i]. If
                    // the fourth of ten rows fails, wynik holds three entries and the completion
                    // fills the other seven with empty ones.
                    wynik->append(obliczWiersz(d, z));
                }
            } catch (const db::Error& e) {
                *blad = e.message();  // the columns not read stay empty
            }
        },
        [this, pokolenie, blok, dane, wynik, blad](const QString& bladZadania) {
            ProcessListRows& m = IBQueryMain.model();
            // The list was replaced while the job ran: these row numbers now belong to other
            // processes.
            if (pokolenie != m.pokolenie())
                return;
            // Rows without a result are stored empty as well; otherwise the grid would keep asking
            // for them with each painting.
            for (int i = 0; i < dane.size(); ++i)
                if (!wyliczone_.contains(dane[i].first))
                    wyliczone_.insert(dane[i].first, i < wynik->size() ? wynik->at(i) : WierszWyliczony{});
            // An error of the whole job goes before one caught inside it, and only one of them is
            // shown.
            if (!bladZadania.isEmpty() || !blad->isEmpty())
                zglosBladWyliczenia(bladZadania.isEmpty() ? *blad : bladZadania);
            m.odswiezBlok(blok);
        });
}

// Opens the query with the window waiting and leaves it either open with the result or closed. A
// cancel closes it without a message; a failure is also reported through pokazBlad.
bool ProcessList::otworz()
{
    // An open list is not read again; callers that want fresh data close it first, as odswiez
    // does.
    if (IBQueryMain.isOpen())
        return true;
    const QStringList sql = IBQueryMain.sqlKluczy();
    // Two ways of reading: just the ids, with the rows fetched later in blocks, or all rows at
    // once.
    const bool tylkoKlucze = IBQueryMain.tylkoKlucze();
    QVariantMap parametry;
    // SQL and parameters are copied before the job starts, so the worker does not use IBQueryMain.
    for (const QString& n : IBQueryMain.paramNames())
        parametry.insert(n, IBQueryMain.param(n));
    auto odczyt = std::make_shared<OdczytListy>();
    const DatabaseWorker::Outcome o = watek_->runAndWait(
        [sql, tylkoKlucze, parametry, odczyt](Tdm1& w, const JobControl& c) {
            db::Query q(w.IBTransactionGet, sql);
            for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
                q.setParam(it.key(), it.value());
            if (!tylkoKlucze) {
                q.open();
                odczyt->kolumny = q.model().columnNames();
                for (int r = 0; r < q.model().rowCount(); ++r)
                    odczyt->wiersze.append(q.model().row(r));
                return;
            }
            // A cursor goes through the ids one at a time, so a long list can show its count and
            // be cancelled between rows.
            q.openCursor();
            db::Statement& s = q.statement();
            while (s.next()) {
                odczyt->ids.append(s.asInt(0));
                // At 1000, 2000 and so on, which keeps the check and the text update from slowing
                // every row.
                if (odczyt->ids.size() % 1000 == 0) {
                    c.throwIfCancelled();
                    c.setText(QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов: %1")
                                  .arg(odczyt->ids.size()));
                }
            }
            q.close();
            db::Statement blok(w.IBTransactionGet);
            // The select of ids has no other columns, so the names are taken from the block
            // select, which is prepared but not run.
            blok.prepare(wyborBlokuProcesow());
            odczyt->kolumny = blok.columnNames();
        },
        QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов"));
    // Nothing half read is kept: the ids gathered so far stay in odczyt and go with it.
    if (!o.done) {
        IBQueryMain.close();
        if (!o.cancelled && pokazBlad)
            pokazBlad(QCoreApplication::translate("vyx::ProcessList", "Не удалось открыть список процессов.")
                      + QLatin1Char('\n') + o.error);
        return false;
    }
    if (tylkoKlucze)
        IBQueryMain.otworzOdczytane(odczyt->kolumny, std::move(odczyt->ids));
    else
        IBQueryMain.otworzOdczytane(odczyt->kolumny, std::move(odczyt->wiersze));
    return true;
}

// Loads what is still missing, both rows and calculated columns, so that a following command can
// go through the whole list without waiting for blocks. True also for a closed list, where there
// is nothing to load; false after a cancel or failure, with the model unchanged.
bool ProcessList::wczytajWszystko()
{
    if (!IBQueryMain.isOpen())
        return true;
    ProcessListRows& m = IBQueryMain.model();
    const int wiersze = IBQueryMain.recordCount();
    // The blocks that lack rows or calculated columns.
    QVector<int> bloki;
    for (int b = 0; b < m.liczbaBlokow(); ++b) {
        const int od = b * ProcessListRows::kBlok;
        const int doWiersza = std::min(od + ProcessListRows::kBlok, wiersze);
        for (int r = od; r < doWiersza; ++r) {
            // One missing row is enough to read the whole block again.
            if (!m.wczytany(r) || !wyliczone_.contains(r)) {
                bloki.append(b);
                break;
            }
        }
    }
    if (bloki.isEmpty())
        return true;
    QVector<QVector<int>> ids;
    for (int b : std::as_const(bloki))
        ids.append(m.idsBloku(b));
    // Sized in advance, so entry i of wynik, ids and bloki all speak of the same block.
    auto wynik = std::make_shared<QVector<BlokListy>>(bloki.size());
    const IlosciZnakow ilosci = ilosciZnakowId;
    const DatabaseWorker::Outcome o = watek_->runAndWait(
        [ids, wynik, ilosci](Tdm1& w, const JobControl& c) {
            // One set of look-ups serves all blocks, so operator names and limits are read once
            // for the whole job.
            const ZrodlaWiersza z = zrodlaWiersza(w, ilosci);
            for (int i = 0; i < ids.size(); ++i) {
                c.throwIfCancelled();
                c.progress(i, int(ids.size()));
                czytajBlok(w, ids[i], &z, (*wynik)[i]);
            }
        },
        QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов"));
    if (!o.done) {
        if (!o.cancelled && pokazBlad)
            pokazBlad(QCoreApplication::translate("vyx::ProcessList", "Не удалось открыть список процессов.")
                      + QLatin1Char('\n') + o.error);
        return false;
    }
    const int pokolenie = m.pokolenie();
    for (int i = 0; i < bloki.size(); ++i) {
        const BlokListy& b = (*wynik)[i];
        const int od = bloki[i] * ProcessListRows::kBlok;
        // Entry k of block b is row b * kBlok + k. Values already cached are kept, and an id that
        // was not found gets an empty entry, so that its row counts as calculated.
        for (int k = 0; k < ids[i].size(); ++k) {
            const auto it = b.wyliczone.constFind(ids[i][k]);
            if (!wyliczone_.contains(od + k))
                wyliczone_.insert(od + k, it != b.wyliczone.constEnd() ? *it : WierszWyliczony{});
        }
        m.ustawBlok(pokolenie, bloki[i], b.wiersze);
    }
    return true;
}

// Opens the list and returns to the process with this id. When it is no longer listed the last row
// is chosen; an invalid id leaves the position as the opening set it.
void ProcessList::otworzZachowajPozycje(const QVariant& id)
{
    if (!otworz())
        return;
    if (!id.isValid())
        return;
    const int row = IBQueryMain.model().rowOfId(id.toInt());
    if (row >= 0)
        IBQueryMain.setRecNo(row);
    else
        IBQueryMain.last();
}

bool ProcessList::naWierszu() const
{
    return IBQueryMain.isOpen() && !IBQueryMain.eof();
}

QVariant ProcessList::biezacyId() const
{
    // Relies on the id being the first column of the list's select; invalid when the list is
    // closed or past its end.
    return naWierszu() ? IBQueryMain.field(0) : QVariant();
}

// Sorts by the column of a clicked title. A column that has no place in the SQL returns false and
// leaves the sorting as it was.
bool ProcessList::sortujPoTytule(const QString& fieldName)
{
    const QString pochodzenie = pochodzeniePola(fieldName);
    if (pochodzenie.isEmpty())
        return false;
    // The same column again turns the direction, another one starts ascending: START_DT after a
    // different column gives "ORDER by C.START_DT", and a second click adds " desc".
    SortRosnaco = fieldName.compare(PoleSortowania, Qt::CaseInsensitive) == 0 ? !SortRosnaco : true;
    PoleSortowania = fieldName;
    KlauzulaSortowania
        = QStringLiteral("ORDER by ") + pochodzenie + (SortRosnaco ? QString() : QStringLiteral(" desc"));
    // SortujListe: the last line of every list SQL is its ORDER BY line.
    const QVariant id = biezacyId();
    QStringList lines = IBQueryMain.sqlLines();
    if (lines.isEmpty())
        lines = domyslneZapytanieProcesow();
    // This also holds for a filtered list, since zapytanieFiltru ends with its ORDER BY line, so
    // the filter's conditions stay.
    lines.last() = KlauzulaSortowania;
    IBQueryMain.setSql(lines);
    otworzZachowajPozycje(id);
    return true;
}

void ProcessList::odswiez()
{
    // The id has to be taken before closing, as a closed list has no current row.
    const QVariant id = biezacyId();
    IBQueryMain.close();
    otworzZachowajPozycje(id);
}

QString ProcessList::czesc(int i, int j) const
{
    // Callers count from 1 and the array from 0, so czesc(2, 3) reads czesci_[1][2]; numbers
    // outside 1..8 give an empty text.
    if (i < 1 || i > 8 || j < 1 || j > 8)
        return {};
    return czesci_[size_t(i - 1)][size_t(j - 1)];
}

CzesciIdentyfikatorow czesciIdentyfikatorow(const std::function<QVariant(const QString&)>& pole,
                                            const IlosciZnakow& ilosci, const NazwaIdKevFn& nazwaIdKev)
{
    CzesciIdentyfikatorow c{};
    for (int i = 1; i <= 8; ++i) {
        const QString id = pole(QStringLiteral("ID%1").arg(i)).toString();
        if (id.isEmpty())
            continue;
        // Identifier i sets both the part length and the product list, j only the place in the
        // text: part 3 of ID2 is cut with ilosci[1] and named from list 2.
        for (int j = 1; j <= 8; ++j)
            c[size_t(i - 1)][size_t(j - 1)] = NazwaIdentyfikatora(id, ilosci[i - 1], i, j, nazwaIdKev);
    }
    return c;
}

// Gives one entry for each of the 12 slots that is not blank, so the position in the result is not
// the slot number.
QList<WierszIdentyfikatora> identyfikatoryProcesu(Tdm1& dm, const std::function<QVariant(const QString&)>& pole)
{
    QList<WierszIdentyfikatora> wynik;
    const int idProces = pole(QStringLiteral("ID_PROCES")).toInt();
    const int idLogger = pole(QStringLiteral("ID_LOGGER")).toInt();
    const QString typ = pole(QStringLiteral("DEVICETYPE")).toString();
    Tdm1Nazwy nazwy(dm);
    for (int n = 1; n <= 12; ++n) {
        const QString v = pole(QStringLiteral("ID%1").arg(n)).toString();
        if (v.trimmed().isEmpty())
            continue;
        // Only the look-up gets the shortened text; an unregistered value is shown in full from v.
        const IdentyfikatorSlownika s = nazwy.RodzajINazwaIdentyfikatora(idLogger, n, v.left(90));
        if (s.zarejestrowany) {
            wynik << WierszIdentyfikatora{idProces, s.rodzaj, s.nazwa};
        } else {
            // For device types whose profile says so, a plain "0" means no identifier: the entry
            // stays, with an empty name.
            const bool pusta = deviceProfile(typ).zeroIdentifierIsNone && v == QLatin1String("0");
            wynik << WierszIdentyfikatora{idProces, s.rodzaj, pusta ? QString() : v};
        }
    }
    return wynik;
}

namespace {

// The details of a process read on a worker's module.
struct SzczegolyProcesu {
    bool terminal = false;
    CzesciIdentyfikatorow czesci{};
    QList<WierszIdentyfikatora> identyfikatory;
};

// Reads everything for the detail view on the worker, fetching the row by id instead of taking it
// from the model. Terminals get the 8 by 8 parts, other devices the list of identifiers, so one of
// the two is empty.
SzczegolyProcesu czytajSzczegoly(Tdm1& w, int id, const IlosciZnakow& ilosci)
{
    SzczegolyProcesu wynik;
    BlokListy b;
    czytajBlok(w, {id}, nullptr, b);
    const auto it = b.wiersze.constFind(id);
    // The defaults go back: not a terminal, with no parts and no identifiers.
    if (it == b.wiersze.constEnd())
        return wynik;  // gone meanwhile
    const ProcessListRows::Row wiersz = *it;
    const auto pole = [&](const QString& nazwa) {
        for (int c = 0; c < b.kolumny.size() && c < wiersz.size(); ++c)
            if (b.kolumny[c].compare(nazwa, Qt::CaseInsensitive) == 0)
                return wiersz[c];
        return QVariant();
    };
    wynik.terminal = isTerminal(pole(QStringLiteral("DEVICETYPE")).toString());
    if (wynik.terminal)
        wynik.czesci = czesciIdentyfikatorow(
            pole, ilosci, [&w](int lista, const QString& kod) { return Tdm1Kev(w).NazwaIdKEV(lista, kod); });
    else
        wynik.identyfikatory = identyfikatoryProcesu(w, pole);
    return wynik;
}

}  // namespace

// Follows the current row in one of three ways: a visible window gets its details later through
// zamowSzczegoly, a hidden one only learns whether the row is a terminal, and a process opened
// from outside has its details ready on return.
void ProcessList::DataSource1DataChange(bool widoczne)
{
    if (widoczne && !OtwartyZZewnatrz) {
        zamowSzczegoly();
        return;
    }
    const bool wiersz = naWierszu();
    if (!OtwartyZZewnatrz) {
        // The window hidden: no fill.
        terminal_ = wiersz && isTerminal(IBQueryMain.field(QStringLiteral("DEVICETYPE")).toString());
        return;
    }
    // A process opened from outside: its details read on the worker, the window waiting.
    terminal_ = false;
    identyfikatory_.clear();
    czesci_ = {};
    if (!wiersz)
        return;
    const int id = IBQueryMain.model().idAt(IBQueryMain.recNo());
    auto wynik = std::make_shared<SzczegolyProcesu>();
    const IlosciZnakow ilosci = ilosciZnakowId;
    const DatabaseWorker::Outcome o = watek_->runAndWait(
        [id, wynik, ilosci](Tdm1& w, const JobControl&) { *wynik = czytajSzczegoly(w, id, ilosci); },
        QCoreApplication::translate("vyx::ProcessList", "Чтение списка процессов"));
    // After a cancel the fields stay empty, as cleared above; a failure is thrown, so that
    // OtworzProces stops before showing the chart.
    if (!o.done) {
        if (!o.cancelled)
            throw db::Error(o.error);
        return;
    }
    terminal_ = wynik->terminal;
    czesci_ = wynik->czesci;
    identyfikatory_ = wynik->identyfikatory;
}

void ProcessList::zamowSzczegoly()
{
    // What the window showed of the row before goes; the new row's details come.
    identyfikatory_.clear();
    czesci_ = {};
    // Moving quickly through the list would otherwise queue the details of every row passed.
    if (zadanieSzczegolow_)
        watek_->cancel(zadanieSzczegolow_);
    zadanieSzczegolow_ = 0;
    if (!naWierszu()) {
        terminal_ = false;
        // The window is told at once, as no job will follow that could do it.
        if (szczegolyGotowe)
            szczegolyGotowe();
        return;
    }
    const int row = IBQueryMain.recNo();
    const ProcessListRows& m = IBQueryMain.model();
    // Gives the right kind of view before the details arrive; for a row not loaded yet the former
    // value stays until then.
    if (m.wczytany(row))
        terminal_ = isTerminal(m.value(row, QStringLiteral("DEVICETYPE")).toString());
    const int id = m.idAt(row);
    auto wynik = std::make_shared<SzczegolyProcesu>();
    const IlosciZnakow ilosci = ilosciZnakowId;
    zadanieSzczegolow_
        = watek_->post([id, wynik, ilosci](Tdm1& w, const JobControl&) { *wynik = czytajSzczegoly(w, id, ilosci); },
                       [this, id, wynik](const QString& blad) {
                           zadanieSzczegolow_ = 0;
                           // Compared by id and not by row number, because sorting or refreshing
                           // may have put another process on the same row.
                           if (!naWierszu() || IBQueryMain.model().idAt(IBQueryMain.recNo()) != id)
                               return;  // another row by now
                           if (!blad.isEmpty()) {
                               if (pokazBlad)
                                   pokazBlad(blad);
                               return;
                           }
                           terminal_ = wynik->terminal;
                           czesci_ = wynik->czesci;
                           identyfikatory_ = wynik->identyfikatory;
                           if (szczegolyGotowe)
                               szczegolyGotowe();
                       });
}

void ProcessList::PokazProbki(const std::function<void()>& pokaz)
{
    // The flag is on only while this method runs, and the destructor turns it off even when pokaz
    // throws.
    struct Opisy {
        Opisy() { PokazOpisyProbek = true; }
        ~Opisy() { PokazOpisyProbek = false; }
    } opisy;
    // Done before pokaz, so that what it shows is based on the recalculated values.
    if (const QVariant id = biezacyId(); jestPaster && przeliczF0 && id.isValid())
        przeliczF0(id.toInt());
    if (pokaz)
        pokaz();
}

// Shows one process by lending the list's query to it for the length of the call. An id of 0 or
// less does nothing.
void ProcessList::OtworzProces(int idProces, const std::function<void()>& pokazWykres)
{
    if (idProces <= 0)
        return;
    if (jestPaster && przeliczF0)
        przeliczF0(idProces);
    // Saved before the query is changed. Przywroc refers to these two variables, so they must be
    // declared ahead of it to be still alive when it runs.
    const QStringList zachowany = IBQueryMain.sqlLines();
    QVariantMap parametry;
    for (const QString& n : IBQueryMain.paramNames())
        parametry.insert(n, IBQueryMain.param(n));
    IBQueryMain.close();
    IBQueryMain.setSql(zapytanieJednegoProcesu(idProces));
    struct Przywroc {
        ProcessList& l;
        const QStringList& sql;
        const QVariantMap& parametry;
        // Runs on every way out, after the chart callback too, so the chart still sees the single
        // process. The old SQL and parameters return, but the list stays closed, and
        // ListaNieaktualna marks that it has to be read again.
        ~Przywroc()
        {
            l.IBQueryMain.close();
            l.IBQueryMain.setSql(sql);
            for (auto it = parametry.begin(); it != parametry.end(); ++it)
                l.IBQueryMain.setParam(it.key(), it.value());
            l.ListaNieaktualna = true;
        }
    } przywroc{*this, zachowany, parametry};
    if (!otworz())
        return;
    OtwartyZZewnatrz = true;
    try {
        DataSource1DataChange(false);
    } catch (...) {
        // Reset before passing the error on; left set, it would make later row changes wait for
        // their details.
        OtwartyZZewnatrz = false;
        throw;
    }
    OtwartyZZewnatrz = false;
    if (pokazWykres && moznaPokazacWykres())
        pokazWykres();
}

int NajnowszyProces(Tdm1& dm, int idLogger)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select first 1 ID_PROCES from PROCES_MAIN where ID_LOGGER = :ID "
                                "order by START_DT desc")});
    q.setParam(QStringLiteral("ID"), idLogger);
    q.open();
    // 0 stands for a controller without processes, a value that OtworzProces ignores.
    const int id = q.isEmpty() ? 0 : q.field(0).toInt();
    q.close();
    return id;
}

DatabaseWorker::Outcome ProcessList::usunProces(int idProces, const QString& tekst)
{
    return watek_->runAndWait(
        [idProces](Tdm1& w, const JobControl&) {
            QString blad;
            // A refusal is turned into an exception, so that its text reaches the caller in the
            // Outcome. The list itself is not refreshed here.
            if (!UsunProces(w, idProces, &blad))
                throw db::Error(blad);
        },
        tekst);
}

DatabaseWorker::Outcome ProcessList::uzupelnijKonce(const QVector<int>& ids, const QString& tekst, QStringList* bledy)
{
    auto wynik = std::make_shared<QStringList>();
    const DatabaseWorker::Outcome o = watek_->runAndWait(
        [ids, wynik](Tdm1& w, const JobControl& c) {
            *wynik = UzupelnijKonceProcesow(w, ids, [&c](int pozycja, int ile) {
                // Cancelling works by throwing out of the progress callback, between two
                // positions.
                c.throwIfCancelled();
                c.progress(pozycja, ile);
            });
        },
        tekst);
    // After a cancel or failure the job has not assigned its result, so bledy becomes an empty
    // list; the caller must look at the Outcome before taking that as success.
    if (bledy)
        *bledy = *wynik;
    return o;
}

// Needs a row as well as an open query: a process that is gone opens an empty list, and
// OtworzProces then shows no chart.
bool ProcessList::moznaPokazacWykres() const
{
    return IBQueryMain.isOpen() && !IBQueryMain.isEmpty();
}

}  // namespace vyx
