/*
 * Turns a page of Qvex 700 log records into processes, samples, alarms, set values and names in
 * the store. PrzetworzStroneQVEX700 walks the page in address order, puts dated records in the
 * event list and passes the records to a PageInterpreter, whose handle chooses the action by
 * record type. The actions that need a stored process first call lookUp, and the steps after it
 * read their keys from e_. A BadRecord costs just the record concerned, while a db::Error is not
 * caught here and reaches the caller.
 */
#include "vyx/comm/logs/qvex700/Qvex700PageInterpreter.h"

#include <QVariantList>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/qvex700/Qvex700EventLog.h"
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/store/ProcessRules.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/core/store/StoreValues.h"

using namespace vyx::qvexlog;

namespace {

// A program start (0x0208) waiting for its confirmation (0x0215) in ALARM_QVEX700_TMP.
constexpr int kStagedHeader = 0x0208;

// A name is sent in halves of 8 characters: the second half follows the first.
constexpr int kHalfName = 8;

// Carries out the records of one page, one after the other. e_ is the working record its methods
// share: handle passes it to WyczyscRekordZdarzenia first, lookUp fills it, and the code after
// lookUp relies on what it finds there.
class PageInterpreter {
public:
    PageInterpreter(vyx::Qvex700Writer& writer, qint32 id, const vyx::TSterownikUstawienia& u)
        : writer_(writer)
        , store_(writer.store())
        , id_(id)
        , u_(u)
    {
    }

    // The order of the tests matters: records without a process leave first, so the switch and the
    // ranges below can count on one. Single types are dealt with in the switch, runs of
    // consecutive types after it, and what remains is tried as an alarm event.
    void handle(const Qvex700Record& r, int address)
    {
        WyczyscRekordZdarzenia(e_);
        e_.idSterownika = id_;
        if (!r.hasProcess()) {
            if (r.type == kProgramStart) {
                if (r.processNumber == kNoProcess)
                    stage(r, address);
                else
                    event(r, 73);
            }
            return;
        }
        switch (r.type) {
        case kSample:
            sample(r, false);
            return;
        case kProcessStart:
            // The header has to come before the samples, since sample gives up when lookUp finds
            // no process.
            header(r);
            sample(r, true);
            return;
        case kProcessEnd:
            end(r);
            return;
        case kStagedProgramStart:
            resolveStaged(r, address);
            return;
        case kAllSetValues:
            writer_.ZapiszZadaneAktualne(id_, r.processNumber, r.bytes);
            e_.blokadaMinuty = 1;
            return;
        case kStepAdditions:
            stepAdditions(r);
            return;
        case kProgramName:
            programName(r);
            return;
        case kStepName:
            stepName(r);
            return;
        default:
            break;
        }
        if (r.type >= kSetCycleTime && r.type <= kSetCoreTemperature) {
            // 0x0301 set cycle time, 0x0302 set temperature, 0x0303 set core, 0x0304 humidity.
            static constexpr int kKinds[4] = {1, 2, 4, 3};
            // The distance from 0x0301 is the index: 0x0303 gives 2 and so kind 4, 0x0304 gives 3
            // and so kind 3.
            writer_.ZmienZadaneAktualne(id_, r.processNumber, kKinds[r.type - kSetCycleTime], r.bytes);
            return;
        }
        if (r.type >= kIdentifier1 && r.type <= kIdentifier12) {
            identifier(r, r.type - kIdentifier1 + 1);
            return;
        }
        const int n = eventOfType(r.type);
        // Event 0 is a valid number, so just a negative one means that the type is not an event.
        if (n >= 0)
            event(r, n);
    }

private:
    // Sets the two search keys and lets the writer find the process. On false the callers leave at
    // once, because what follows in them needs the process key in e_.
    bool lookUp(const Qvex700Record& r)
    {
        e_.nrProcesuSterownika = r.processNumber;
        e_.czasStartu = r.time;
        return writer_.ZnajdzProcesQvex700(e_);
    }

    void header(const Qvex700Record& r)
    {
        // The header takes its start from the record's time, so none is made without a valid one.
        if (!r.time.isValid())
            return;
        e_.czasStartu = r.time;
        e_.czasBiezacy = r.time;
        // The byte counts programs from 0, so 0 becomes program 1; the quint8 cast keeps a byte
        // such as 200 from turning negative.
        e_.nrProgramu = quint8(r.bytes.at(12)) + 1;
        e_.nrProcesuSterownika = r.processNumber;
        e_.idProcesu = -1;
        e_.nrOperatora = 0;
        e_.interwal = 0;
        e_.kontynuacja = 0;
        writer_.ZnajdzLubDodajNaglowekQvex700(e_);
    }

    // Stores the record's measurement in its process. A process start writes the same measurement
    // twice, first with flag 0x80 and cycle minute -2, then with flag 4 and cycle minute -1. An
    // ordinary sample is written once, with the minute MinutaCyklu works out.
    void sample(const Qvex700Record& r, bool startMode)
    {
        if (!lookUp(r))
            return;
        // Taken after lookUp, because k2k5BezZamiany is read from e_.
        TPomiarHls p = measurementOf(r, e_.k2k5BezZamiany);
        if (startMode) {
            p.flagi = 0x80;
            e_.minutaCyklu = -2;
            writer_.DodajProbkeQvex700(false, e_, correction_, p);
            p.flagi = 4;
            e_.minutaCyklu = -1;
            writer_.DodajProbkeQvex700(false, e_, correction_, p);
            return;
        }
        // The minute already in e_ is an input, and the result replaces it there before the sample
        // is stored.
        e_.minutaCyklu = store::MinutaCyklu(e_.minutaCyklu, e_.blokadaMinuty, p.minutaUrzadzenia, p.czas,
                                            store::serialOf(e_.czasZmianyZadanych));
        writer_.DodajProbkeQvex700(false, e_, correction_, p);
    }

    void end(const Qvex700Record& r)
    {
        if (!lookUp(r))
            return;
        // ZamknijProcesRekordu is handed just e_, so the end time has to be put there first.
        e_.czasBiezacy = r.time;
        store_.ZamknijProcesRekordu(e_);
    }

    // Files alarm event n with its process. A valid time replaces the record's own for both the
    // look-up and the stored row, while the alarm value is still taken from r.
    void event(const Qvex700Record& r, int n, const QDateTime& time = {})
    {
        Qvex700Record at = r;
        if (time.isValid())
            at.time = time;
        if (!lookUp(at))
            return;
        const double t = store::serialOf(at.time);
        // A page read again finds the event stored already and leaves here, before a second row is
        // added.
        if (store_.JestProbkaOAlarmie(e_.idProcesu, n, t))
            return;
        TPomiarHls p;
        p.czas = t;
        p.kodAlarmu = quint8(n);
        writer_.DodajProbkeQvex700(true, e_, correction_, p);
        // Comes after the insert of the row it changes. The last argument is a time 1 second after
        // the event for number 0 and 5 seconds after it for the others.
        writer_.ZmienAlarmProbki(e_, alarmValueOf(r), true, r.type == kAlarmEnd, n,
                                 text::DodajSekundy(n == 0 ? 1 : 5, t));
    }

    static int stagedAddress(int address) { return address == 0 ? kLastAddress : address - 1; }

    void stage(const Qvex700Record& r, int address)
    {
        // A page read again finds its staged row there already.
        run(QStringLiteral("update or insert into ALARM_QVEX700_TMP (NR_STRONY, ID_LOGGER, PRZETWORZONY, DT, HEADER) "
                           "values (?, ?, 0, ?, ?) matching (NR_STRONY, ID_LOGGER)"),
            {stagedAddress(address), id_, store::timestampValue(r.time), kStagedHeader});
    }

    void resolveStaged(const Qvex700Record& r, int address)
    {
        const QVariantList key{stagedAddress(address), id_, kStagedHeader};
        const auto rows = store_.select(QStringLiteral("select NR_STRONY from ALARM_QVEX700_TMP where NR_STRONY = ? "
                                                       "and ID_LOGGER = ? and PRZETWORZONY = 0 and HEADER = ?"),
                                        key);
        if (rows.isEmpty())
            return;
        // The copy is handled as a program start that carries the confirmation's process number
        // and time.
        Qvex700Record start = r;
        start.type = kProgramStart;
        event(start, 73, r.time);
        // The row goes even when event stored nothing, for instance because its process was not
        // found.
        run(QStringLiteral("delete from ALARM_QVEX700_TMP where NR_STRONY = ? and ID_LOGGER = ? and PRZETWORZONY = 0 "
                           "and HEADER = ?"),
            key);
    }

    void identifier(const Qvex700Record& r, int n)
    {
        const QString text = identifierTextOf(r);
        // With both settings on, the first identifier record supplies the text for all 12 parts;
        // the other identifier records are passed over, so they cannot overwrite those parts.
        if (u_.PODZIEL_ID_WYROBU && u_.HLS_IDENT_STARY) {
            if (n != 1)
                return;
            int from = 0;
            for (int i = 0; i < 12; ++i) {
                const int length = i < int(u_.DLUGOSC_PODZIAL.size()) ? u_.DLUGOSC_PODZIAL[size_t(i)] : 0;
                // Lengths 4, 0, 3 cut "ABCDEFG" into "ABCD", an empty part and "EFG". A missing,
                // zero or negative length gives an empty part and leaves from where it is. Empty
                // parts are passed to the writer too.
                const QString part = length > 0 ? text.mid(from, length) : QString();
                from += std::max(length, 0);
                writer_.ZapiszIdentyfikatorQvex700(id_, r.processNumber, i + 1, part, r.bytes);
            }
            return;
        }
        writer_.ZapiszIdentyfikatorQvex700(id_, r.processNumber, n, text, r.bytes);
    }

    // Stores a program name for one process, using the negated process key as program number:
    // process 120 has -120. The first half replaces the row, the second is joined to it.
    void programName(const Qvex700Record& r)
    {
        const int half = nameHalfOf(r);
        if (!lookUp(r))
            return;
        const QString text = nameTextOf(r);
        const int key = e_.idProcesu;
        if (half == 0) {
            run(QStringLiteral("delete from NAZWY_PROGRAMOW where ID_LOGGER = ? and ID_PROCES = ? and NR_PROGRAMU = ?"),
                {id_, key, -key});
            run(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) "
                               "values (?, ?, ?, ?)"),
                {id_, -key, text, key});
            return;
        }
        const auto rows = store_.select(
            QStringLiteral("select NAZWA_PROG from NAZWY_PROGRAMOW where ID_LOGGER = ? and ID_PROCES = ? "
                           "and NR_PROGRAMU = ?"),
            {id_, key, -key});
        const QString stored = rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("NAZWA_PROG")).toString();
        // Cutting to 8 characters makes this repeatable: with "ABCDEFGHIJ" stored and "IJ" read
        // again, the result is the same. Without a row from the first half the update matches
        // nothing.
        run(QStringLiteral("update NAZWY_PROGRAMOW set NAZWA_PROG = ? where ID_LOGGER = ? and ID_PROCES = ? "
                           "and NR_PROGRAMU = ?"),
            {stored.left(kHalfName) + text, id_, key, -key});
    }

    void stepName(const Qvex700Record& r)
    {
        const int half = nameHalfOf(r);
        if (!lookUp(r))
            return;
        const QString text = nameTextOf(r);
        // An empty second half adds nothing to the name, so no row is written for it.
        if (half == 1 && text.isEmpty())
            return;
        const int step = e_.faza;
        // The time passed lies 5 seconds after the record's. stepAdditions makes the same call,
        // which lets both arrive at the same ID_DATA and so at the same row.
        const int idData
            = store_.OstatniaProbkaPrzed(e_.idProcesu, true, text::DodajSekundy(5, store::serialOf(r.time)));
        // The order puts the process's own row before a general one, whose ID_PROCES is 0 or null.
        const auto rows = store_.select(
            QStringLiteral("select first 1 NAZWA_PROG, ID_PROCES from NAZWY_KROKOW where ID_LOGGER = ? "
                           "and NR_PROGRAMU = ? and ((ID_PROCES = ? and ID_DATA = ?) or ID_PROCES = 0 or ID_PROCES is "
                           "null) order by ID_PROCES desc nulls last"),
            {id_, step, e_.idProcesu, idData});
        const QVariantMap found = rows.value(0);
        // 0 stands for no row, a null and a general row alike. In these cases the name goes into a
        // new row of the process, and a general row stays as it was.
        const int owner = found.value(QStringLiteral("ID_PROCES")).toInt();
        // The second half follows the first 8 characters, so a half read again is not
        // appended twice.
        const QString name
            = half == 0 ? text : found.value(QStringLiteral("NAZWA_PROG")).toString().left(kHalfName) + text;
        if (owner != 0)
            run(QStringLiteral("update NAZWY_KROKOW set NAZWA_PROG = ? where ID_LOGGER = ? and NR_PROGRAMU = ? "
                               "and ID_PROCES = ? and ID_DATA = ?"),
                {name, id_, step, owner, idData});
        else
            run(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA) "
                               "values (?, ?, ?, ?, ?)"),
                {id_, step, name, e_.idProcesu, idData});
    }

    void stepAdditions(const Qvex700Record& r)
    {
        if (!lookUp(r))
            return;
        const int step = e_.faza;
        const int idData
            = store_.OstatniaProbkaPrzed(e_.idProcesu, true, text::DodajSekundy(5, store::serialOf(r.time)));
        // Deleting first lets a record be read again without doubling the row, but a name in that
        // row goes too. A step name handled later finds the new row and updates it, so the
        // additions have to come before the name for both to stay.
        run(QStringLiteral("delete from NAZWY_KROKOW where ID_LOGGER = ? and NR_PROGRAMU = ? and ID_PROCES = ? "
                           "and ID_DATA = ?"),
            {id_, step, e_.idProcesu, idData});
        // Four keys and D1 to D8 fill the 12 placeholders, so stepAdditionsOf has to give eight
        // values.
        QVariantList values{id_, step, e_.idProcesu, idData};
        for (qint16 d : stepAdditionsOf(r))
            values << int(d);
        run(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, ID_PROCES, ID_DATA, D1, D2, D3, D4, D5, "
                           "D6, D7, D8) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
    }

    // A change in the page's transaction; throws db::Error.
    void run(const QString& sql, const QVariantList& params)
    {
        // The values go in as parameters, so the statement text stays the same from record to
        // record and the prepared statement can be reused.
        db::Statement& s = store_.pageStatementFor(sql);
        s.setValues(params);
        s.execute();
    }

    // The writer, its store and the settings are held by reference and must outlive the
    // interpreter.
    vyx::Qvex700Writer& writer_;
    ProcessStore& store_;
    qint32 id_;
    const vyx::TSterownikUstawienia& u_;
    TwartZadaneHls e_;
    // Starts false for a page; handle does not reset it between records.
    bool correction_ = false;
};

}  // namespace

namespace vyx {

void PrzetworzStroneQVEX700(const QByteArray& page, vyx::Qvex700Writer& writer, qint32 idSterownika, qint32 adresZapisu,
                            const vyx::TSterownikUstawienia& ustawienia, int firstAddress,
                            const std::function<void(const QString&)>& debug)
{
    PageInterpreter interpreter(writer, idSterownika, ustawienia);
    // A cut-off record at the end of the page is left out: with 32-byte records, 100 bytes give 3.
    for (int i = 0; i < kRecordsPerPage && (i + 1) * kRecordSize <= page.size(); ++i) {
        const int address = firstAddress + i;
        // The record at adresZapisu itself is still read: from address 60 with adresZapisu 70 that
        // makes at most 11 records.
        if (address > adresZapisu)
            break;
        const Qvex700Record r = parseQvex700Record(page, i);
        // Every record with a valid time also goes to the controller's event list.
        if (r.time.isValid())
            ZapiszZdarzenieQvex700(writer.store(), idSterownika, r);
        try {
            // The event list row was written before this, so a dated record skipped as bad still
            // keeps its row there.
            interpreter.handle(r, address);
        } catch (const BadRecord& bad) {
            if (debug)
                debug(QStringLiteral(" : Qvex 700 record %1 (type 0x%2) skipped: %3 ")
                          .arg(address)
                          .arg(r.type, 4, 16, QLatin1Char('0'))
                          .arg(QString::fromUtf8(bad.what())));
        }
    }
}

}  // namespace vyx
