/*
 * Stands in for the database behind the page logic, so that a test can see what a page left
 * behind. zacznij copies the whole of `data`, wycofaj puts that copy back, and zatwierdz closes
 * the page and keeps the changes. The store methods that add or alter rows call write() first,
 * which counts the change and may fail it; plain lookups are not counted. `data` is public, so a
 * test can seed it before a page and read it afterwards.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "vyx/comm/logs/hls/HlsPageStore.h"

// An in-memory process store for the page logic: headers and samples in two
// lists, the 30-day rule of the HLS family, a duplicate test on process and
// time, a page transaction that can be rolled back, and a write that fails on
// request (the database going away in the middle of a page): it throws, or with
// failureNoted the page goes on and the commit throws.
class FakeHlsStore : public vyx::hlslog::HlsPageStore {
public:
    struct Header {
        int id = 0;
        int controller = 0;
        int program = 0;
        int processNumber = 0;
        QDateTime start;
        QDateTime end;
        int operatorNumber = 0;
        std::array<QString, 12> ids;
    };
    struct Sample {
        qint64 id = 0;
        int process = 0;
        QDateTime time;
        TPomiarHls values;
        int cycleMinute = 0;
        int cycle = 0;
        int phase = 0;
        int setTemperature = 0;
        int alarm = 0;
    };
    struct Action {
        int controller, menu, operatorNumber;
        QDateTime time;
    };
    // Whatever a rollback must undo belongs in here, because zacznij copies this struct alone. The
    // failure settings and the commit and rollback counts stay outside and so survive a rollback.
    struct Data {
        std::vector<Header> headers;
        std::vector<Sample> samples;
        std::vector<Action> actions;
        std::vector<QString> stepNames;
        // Both counters start at 1, which leaves 0 free as the "none" answer of procesPoStarcie
        // and ostatniaProbkaPrzed. A rollback takes them back too, so a repeated page gets the
        // same numbers.
        int nextHeader = 1;
        qint64 nextSample = 1;
    };

    Data data;
    int failAtWrite = 0;  // > 0: that write (counted from the page start) fails
    bool failureNoted = false;
    int commits = 0;
    int rollbacks = 0;

    void zacznij() override
    {
        if (open_)
            throw std::logic_error("page transaction already open");
        saved_ = data;
        open_ = true;
        // The count restarts with the page, but failAtWrite stays set: with 3, the third write of
        // the next page fails as well until the test clears it.
        writes_ = 0;
        failed_ = false;
    }
    void zatwierdz() override
    {
        // Throwing before open_ is cleared keeps the page open, so a wycofaj that follows still
        // restores the copy.
        if (failed_)
            throw std::runtime_error("connection lost");
        open_ = false;
        ++commits;
    }
    void wycofaj() noexcept override
    {
        // open_ guards the dereference: saved_ is filled in zacznij. With no page open the data
        // stays as it is, but the call is still counted.
        if (open_)
            data = *saved_;
        open_ = false;
        ++rollbacks;
    }

    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override
    {
        const Header* newest = nullptr;
        for (const Header& h : data.headers)
            if (h.controller == e.idSterownika && h.program == e.nrProgramu && h.processNumber == e.nrProcesuSterownika
                && (!newest || h.start > newest->start))
                newest = &h;
        // The limit is 2,592,000 seconds, exclusive: a start 29 days after the newest header
        // continues that process, one exactly 30 days after opens a new header. A start earlier
        // than the stored one gives a negative difference and continues it too.
        if (newest && newest->start.secsTo(e.czasStartu) < 30 * 86400) {
            e.kontynuacja = 1;
            e.czasStartu = newest->start;
            e.idProcesu = newest->id;
            // The cycle state carries on from the last stored sample: at cycle minute 14 with an
            // interval of 5, the next one is 19. Without an earlier sample the caller's values
            // stay untouched.
            if (const Sample* last = lastSampleBefore(newest->id, e.czasBiezacy)) {
                e.cykl = last->cycle;
                e.minutaCyklu = last->cycleMinute + e.interwal;
                e.faza = last->phase;
                e.zadanaTemp = qint16(last->setTemperature);
            }
            return true;
        }
        return dodajNaglowek(e);
    }
    int procesPoStarcie(int idSterownika, const QDateTime& start) override
    {
        for (const Header& h : data.headers)
            if (h.controller == idSterownika && h.start == start)
                return h.id;
        return 0;
    }
    bool dodajNaglowek(TwartZadaneHls& e) override
    {
        write();
        Header h;
        h.id = data.nextHeader++;
        h.controller = e.idSterownika;
        h.program = e.nrProgramu;
        h.processNumber = e.nrProcesuSterownika;
        h.start = e.czasStartu;
        h.operatorNumber = e.nrOperatora;
        data.headers.push_back(h);
        e.idProcesu = h.id;
        return true;
    }
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m) override
    {
        // A repeated sample returns before write(), so it neither counts towards failAtWrite nor
        // replaces the stored values.
        for (const Sample& s : data.samples)
            if (s.process == e.idProcesu && s.time == czas)
                return;
        write();
        Sample s;
        s.id = data.nextSample++;
        s.process = e.idProcesu;
        s.time = czas;
        s.values = m;
        s.cycleMinute = e.minutaCyklu;
        s.cycle = e.cykl;
        s.phase = e.faza;
        s.setTemperature = e.zadanaTemp;
        data.samples.push_back(s);
    }
    qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) override
    {
        const Sample* best = nullptr;
        for (const Sample& s : data.samples)
            if (s.process == idProcesu && s.time < czas && (!best || s.time > best->time))
                best = &s;
        return best ? best->id : 0;
    }
    bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) override
    {
        for (const Sample& s : data.samples)
            if (s.process == idProcesu && s.time == czas)
                return true;
        return false;
    }
    void ustawCzasProbki(qint64 idData, const QDateTime& czas) override
    {
        write();
        for (Sample& s : data.samples)
            if (s.id == idData)
                s.time = czas;
    }
    void zamknijProces(const TwartZadaneHls& e) override
    {
        write();
        if (Header* h = header(e.idProcesu))
            h->end = e.czasBiezacy;
        // Walks back in order of insertion, not of time, so the sample added last gets the mark
        // even if ustawCzasProbki has moved it.
        for (auto it = data.samples.rbegin(); it != data.samples.rend(); ++it)
            if (it->process == e.idProcesu) {
                it->alarm = 7;
                break;
            }
    }
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override
    {
        write();
        if (Header* h = header(e.idProcesu))
            h->ids = e.identyfikatory;
    }
    int numerKrokuPoNazwie(const QString& nazwa, int) override
    {
        // Step numbers are positions counted from 1. With two names stored, the second in another
        // case still gives 2, and an unknown name is appended as 3, which counts as a write.
        for (size_t i = 0; i < data.stepNames.size(); ++i)
            if (data.stepNames[i].compare(nazwa, Qt::CaseInsensitive) == 0)
                return int(i) + 1;
        write();
        data.stepNames.push_back(nazwa);
        return int(data.stepNames.size());
    }
    void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) override
    {
        write();
        data.actions.push_back({idSterownika, nrMenu, nrOperatora, czas});
    }

    // The pointer goes into the vector: adding a header or rolling back can invalidate it, so look
    // it up again afterwards.
    Header* header(int id)
    {
        for (Header& h : data.headers)
            if (h.id == id)
                return &h;
        return nullptr;
    }
    std::vector<Sample> samplesOf(int process) const
    {
        std::vector<Sample> out;
        for (const Sample& s : data.samples)
            if (s.process == process)
                out.push_back(s);
        return out;
    }

private:
    // The latest sample before `before` (any time when that is invalid).
    const Sample* lastSampleBefore(int process, const QDateTime& before) const
    {
        const Sample* last = nullptr;
        // With equal times >= picks the sample added later, whereas ostatniaProbkaPrzed keeps the
        // earlier one.
        for (const Sample& s : data.samples)
            if (s.process == process && (!before.isValid() || s.time < before) && (!last || s.time >= last->time))
                last = &s;
        return last;
    }
    void write()
    {
        // Runs before the caller changes anything, so a write that throws leaves `data` as it was.
        // In the noted mode the change still goes in, and only the rollback after the failed
        // commit removes it.
        ++writes_;
        if (failAtWrite > 0 && writes_ == failAtWrite) {
            if (!failureNoted)
                throw std::runtime_error("connection lost");
            failed_ = true;
        }
    }

    bool open_ = false;
    int writes_ = 0;
    bool failed_ = false;
    std::optional<Data> saved_;
};
