#include "vyx/comm/logs/hls/HlsPageInterpreter.h"

#include <optional>

#include "vyx/comm/logs/hls/HlsParser.h"

namespace vyx::hlslog {

namespace {

// Where a status record that changes the cycle puts the sample logged before it: one second
// before the change, when the change lies more than one and less than two minutes before
// the time the next sample is due; the sample then belongs to the cycle that ended.
std::optional<QDateTime> movedBeforeCycleChange(const HlsStatus& s, int cycle, const QDateTime& due)
{
    if (s.cycle == cycle || !s.time.isValid() || !due.isValid())
        return std::nullopt;
    const qint64 before = s.time.secsTo(due);
    if (before > 60 && before < 120)
        return s.time.addSecs(-1);
    return std::nullopt;
}

class PageRun {
public:
    PageRun(HlsPageStore& store, int idSterownika, const std::vector<HlsRecord>& records)
        : store_(store)
        , records_(records)
    {
        e_.idSterownika = idSterownika;
    }

    void run()
    {
        for (next_ = 0; next_ < records_.size();)
            if (!apply(records_[next_++]))
                break;
        if (!summary.readBefore)
            writePendingIdentifiers();
    }

    HlsPageSummary summary;

private:
    // False: the page ends here.
    bool apply(const HlsRecord& r)
    {
        if (const auto* s = std::get_if<HlsStart>(&r.data))
            start(*s);
        else if (const auto* s = std::get_if<HlsStatus>(&r.data))
            status(*s);
        else if (const auto* a = std::get_if<HlsOperatorAction>(&r.data))
            store_.dodajDzialanieOperatora(e_.idSterownika, a->menuEntry, a->time, a->operatorNumber);
        else if (const auto* ids = std::get_if<HlsIdentifiers>(&r.data))
            identifiers(*ids);
        else if (const auto* m = std::get_if<TPomiarHls>(&r.data))
            return measurement(*m);
        return true;
    }

    // The values a process continued from the store brings with it.
    struct CarriedValues {
        int minutaCyklu, zadaneGodziny, zadaneMinuty, cykl, faza, zadanaWilgotnosc;
        qint16 zadanaTempBar, zadanaTemp;
    };
    CarriedValues carried() const
    {
        return {e_.minutaCyklu, e_.zadaneGodziny,    e_.zadaneMinuty,  e_.cykl,
                e_.faza,        e_.zadanaWilgotnosc, e_.zadanaTempBar, e_.zadanaTemp};
    }
    void restore(const CarriedValues& v)
    {
        e_.minutaCyklu = v.minutaCyklu;
        e_.zadaneGodziny = v.zadaneGodziny;
        e_.zadaneMinuty = v.zadaneMinuty;
        e_.cykl = v.cykl;
        e_.faza = v.faza;
        e_.zadanaWilgotnosc = v.zadanaWilgotnosc;
        e_.zadanaTempBar = v.zadanaTempBar;
        e_.zadanaTemp = v.zadanaTemp;
    }

    bool haveProcess() const { return e_.idProcesu > 0; }

    // The samples the records from `first` on would store: measurements and repeats.
    int samplesFrom(size_t first) const
    {
        int n = 0;
        for (size_t i = first; i < records_.size(); ++i) {
            const auto& r = records_[i].data;
            const auto* s = std::get_if<HlsStatus>(&r);
            if (std::holds_alternative<TPomiarHls>(r) || (s && s->repeatLastSample))
                ++n;
        }
        return n;
    }

    // A stored process met by the last start record is not yet known to be this
    // page's process: the first sample may still show the page read before, or a
    // new process of the same numbers.
    bool twinUndecided() const { return e_.kontynuacja && !sampleSinceStart_; }

    void writePendingIdentifiers()
    {
        if (identifiersPending_ && haveProcess())
            store_.zapiszIdentyfikatory(e_);
        identifiersPending_ = false;
    }

    void start(const HlsStart& s)
    {
        if (!s.time.isValid())
            return;
        writePendingIdentifiers();
        sampleSinceStart_ = false;
        e_.interwal = s.interval;
        e_.wSekundach = s.inSeconds ? 1 : 0;
        e_.czasBiezacy = s.time;
        e_.czasStartu = s.time;
        e_.nrProgramu = s.program;
        e_.nrProcesuSterownika = s.controllerProcess;
        e_.idProcesu = -1;
        e_.nrOperatora = s.operatorNumber;
        e_.kontynuacja = 0;
        recordStart_ = s.time;
        beforeLookup_ = carried();
        store_.znajdzLubDodajNaglowek(e_);
        if (e_.kontynuacja)
            ++summary.headersFound;
        else if (haveProcess())
            ++summary.headersInserted;
        e_.flagi = 0;
    }

    // The status record of this page that will move the sample being logged (the next one
    // due at `due`), following the records up to the next measurement or start as status()
    // will; null when none will.
    const HlsStatus* statusMovingSample(QDateTime due, QDateTime& movedTo) const
    {
        int cycle = e_.cykl;
        for (size_t i = next_; i < records_.size(); ++i) {
            const auto& r = records_[i].data;
            if (std::holds_alternative<TPomiarHls>(r) || std::holds_alternative<HlsStart>(r))
                return nullptr;
            const auto* s = std::get_if<HlsStatus>(&r);
            if (!s)
                continue;
            if (const auto to = movedBeforeCycleChange(*s, cycle, due)) {
                movedTo = *to;
                return s;
            }
            if (s->repeatLastSample)
                return nullptr;  // the repeated sample would be the latest one
            if (s->time.isValid())
                due = s->time;
            cycle = s->cycle;
        }
        return nullptr;
    }

    void status(const HlsStatus& s)
    {
        if (s.cycle != e_.cykl) {
            e_.minutaCyklu = 0;
            // The sample this page logged last went to the store at its moved time already.
            // Any other is looked up and moved, unless a sample sits at the moved time: the
            // page was then read before and made this move (or two samples would share it).
            const auto movedTo = movedBeforeCycleChange(s, e_.cykl, e_.czasBiezacy);
            if (movedTo && haveProcess() && &s != movedBy_ && !store_.jestProbkaWCzasie(e_.idProcesu, *movedTo)) {
                const qint64 id = store_.ostatniaProbkaPrzed(e_.idProcesu, e_.czasBiezacy);
                if (id > 0)
                    store_.ustawCzasProbki(id, *movedTo);
            }
        }
        if (s.time.isValid())
            e_.czasBiezacy = s.time;
        e_.cykl = s.cycle;
        e_.faza = s.step;
        e_.zadaneGodziny = s.setHours;
        e_.zadaneMinuty = s.setMinutes;
        e_.zadanaTemp = qint16(s.setTemperature);
        e_.zadanaTempBar = qint16(s.setCoreTemperature);
        e_.zadanaWilgotnosc = s.setHumidity;
        e_.flagi = s.flags;
        if (s.operatorNumber) {
            if (*s.operatorNumber != e_.nrOperatora)
                e_.flagi |= 0x80;
            e_.nrOperatora = *s.operatorNumber;
        } else {
            e_.nrOperatora = 0;
        }
        if (s.stepName && !s.stepName->isEmpty())
            e_.faza = store_.numerKrokuPoNazwie(*s.stepName, e_.idSterownika);
        // The page has set these values itself: a stored twin turned down at the first
        // sample leaves nothing of its own in them to undo.
        beforeLookup_ = carried();
        if (s.vrlIdentifiers) {
            e_.identyfikatory[0] = (*s.vrlIdentifiers)[0];
            e_.identyfikatory[1] = (*s.vrlIdentifiers)[1];
        }
        if (s.repeatLastSample && lastSample_ && haveProcess()) {
            store_.dodajProbke(e_, lastSampleTime_.addSecs(1), *lastSample_);
            ++summary.samples;
        }
        if (s.endsProcess() && haveProcess()) {
            store_.zamknijProces(e_);
            ++summary.closed;
        }
    }

    void identifiers(const HlsIdentifiers& ids)
    {
        e_.identyfikatory = ids.ids;
        // Behind an undecided twin they wait for the first sample to tell whose they are.
        identifiersPending_ = true;
        if (!twinUndecided())
            writePendingIdentifiers();
    }

    bool measurement(const TPomiarHls& m)
    {
        if (isFirstSample(m)) {
            e_.minutaCyklu = 0;
            if (e_.kontynuacja) {
                // Read before: the stored twin, or an older process of these numbers,
                // started at the record's start.
                if (recordStart_ == e_.czasStartu || store_.procesPoStarcie(e_.idSterownika, recordStart_) > 0) {
                    summary.readBefore = true;
                    summary.samplesReadBefore = samplesFrom(next_ - 1);
                    return false;
                }
                // The same program and process number started again: a process of its own.
                restore(beforeLookup_);
                e_.minutaCyklu = 0;
                e_.kontynuacja = 0;
                e_.czasStartu = recordStart_;
                e_.idProcesu = -1;
                --summary.headersFound;
                if (store_.dodajNaglowek(e_))
                    ++summary.headersInserted;
            }
            e_.czasBiezacy = e_.czasStartu;
        }
        writePendingIdentifiers();
        sampleSinceStart_ = true;
        const QDateTime czas = e_.czasBiezacy;
        const QDateTime due = czas.addSecs(e_.wSekundach ? qint64(e_.interwal) : qint64(e_.interwal) * 60);
        // A cycle change later on the page moves this sample: it is stored at its moved time
        // at once, so that the page read again finds it there.
        QDateTime storedAt = czas;
        movedBy_ = haveProcess() ? statusMovingSample(due, storedAt) : nullptr;
        if (haveProcess()) {
            store_.dodajProbke(e_, storedAt, m);
            ++summary.samples;
        }
        lastSample_ = m;
        lastSampleTime_ = czas;
        e_.flagi = 0;
        e_.czasBiezacy = due;
        if (!e_.wSekundach)
            e_.minutaCyklu += e_.interwal;
        return true;
    }

    HlsPageStore& store_;
    const std::vector<HlsRecord>& records_;
    size_t next_ = 0;   // the record after the one applied
    TwartZadaneHls e_;  // the process state, as the store takes it
    QDateTime recordStart_;
    CarriedValues beforeLookup_{};
    bool sampleSinceStart_ = false;
    bool identifiersPending_ = false;
    std::optional<TPomiarHls> lastSample_;
    QDateTime lastSampleTime_;            // as logged
    const HlsStatus* movedBy_ = nullptr;  // the status record that moves it (stored moved)
};

}  // namespace

HlsPageSummary przetworzRekordyHLS(const HlsPage& page, HlsPageStore& store, int idSterownika)
{
    PageRun run(store, idSterownika, page.records);
    run.run();
    return run.summary;
}

HlsPageSummary PrzetworzStroneHLS(const QByteArray& page, HlsPageStore& store, int idSterownika,
                                  const HlsParseOptions& options)
{
    return przetworzRekordyHLS(parseHlsPage(page, options), store, idSterownika);
}

}  // namespace vyx::hlslog
