#include "vyx/comm/logs/HlsPageInterpreter.h"

#include <optional>

#include "vyx/comm/logs/HlsPageParser.h"

namespace vyx::hlslog {

namespace {

class PageRun {
public:
    PageRun(HlsPageStore& store, int idSterownika) : store_(store)
    {
        e_.idSterownika = idSterownika;
    }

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
        else if (const auto* m = std::get_if<HlsMeasurement>(&r.data))
            return measurement(*m);
        return true;
    }

    // The end of the page's records.
    void finish()
    {
        if (!summary.readBefore)
            writePendingIdentifiers();
    }

    HlsPageSummary summary;

private:
    // The values a process continued from the store brings with it.
    struct CarriedValues {
        int minutaCyklu, zadaneGodziny, zadaneMinuty, cykl, faza, zadanaWilgotnosc;
        qint16 zadanaTempBar, zadanaTemp;
    };
    CarriedValues carried() const
    {
        return {e_.minutaCyklu, e_.zadaneGodziny, e_.zadaneMinuty, e_.cykl, e_.faza,
                e_.zadanaWilgotnosc, e_.zadanaTempBar, e_.zadanaTemp};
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

    void status(const HlsStatus& s)
    {
        if (s.cycle != e_.cykl) {
            e_.minutaCyklu = 0;
            if (s.time.isValid() && e_.czasBiezacy.isValid() && haveProcess()) {
                const qint64 before = s.time.secsTo(e_.czasBiezacy);
                if (before > 60 && before < 120) {
                    const qint64 id = store_.ostatniaProbkaPrzed(e_.idProcesu, e_.czasBiezacy);
                    if (id > 0)
                        store_.ustawCzasProbki(id, s.time.addSecs(-1));
                }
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

    bool measurement(const HlsMeasurement& m)
    {
        if (m.firstSample()) {
            e_.minutaCyklu = 0;
            if (e_.kontynuacja) {
                // Read before: the stored twin, or an older process of these numbers,
                // started at the record's start.
                if (recordStart_ == e_.czasStartu || store_.procesPoStarcie(e_.idSterownika, recordStart_) > 0) {
                    summary.readBefore = true;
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
        if (haveProcess()) {
            store_.dodajProbke(e_, czas, m);
            ++summary.samples;
        }
        lastSample_ = m;
        lastSampleTime_ = czas;
        e_.flagi = 0;
        if (e_.wSekundach) {
            e_.czasBiezacy = e_.czasBiezacy.addSecs(e_.interwal);
        } else {
            e_.czasBiezacy = e_.czasBiezacy.addSecs(qint64(e_.interwal) * 60);
            e_.minutaCyklu += e_.interwal;
        }
        return true;
    }

    HlsPageStore& store_;
    TwartZadaneHls e_;  // the process state, as the store takes it
    QDateTime recordStart_;
    CarriedValues beforeLookup_{};
    bool sampleSinceStart_ = false;
    bool identifiersPending_ = false;
    std::optional<HlsMeasurement> lastSample_;
    QDateTime lastSampleTime_;
};

}  // namespace

HlsPageSummary przetworzRekordyHLS(const HlsPage& page, HlsPageStore& store, int idSterownika)
{
    PageRun run(store, idSterownika);
    for (const HlsRecord& r : page.records)
        if (!run.apply(r))
            break;
    run.finish();
    return run.summary;
}

HlsPageSummary PrzetworzStroneHLS(const QByteArray& page, HlsPageStore& store, int idSterownika,
                                  const HlsParseOptions& options)
{
    return przetworzRekordyHLS(parseHlsPage(page, options), store, idSterownika);
}

}  // namespace vyx::hlslog
