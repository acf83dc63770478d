#include "vyx/comm/logs/tks/TksWriter.h"

#include <algorithm>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/IdentifierSplit.h"
#include "vyx/comm/logs/tks/TksParser.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx::tkslog {

namespace {

constexpr int kProgressWords = 320;
// A block running past this word may have left its header at the ring's start.
constexpr int kBlockEndBeforeWrap = 8187;
constexpr int kEventStart = 0xC8;
constexpr int kEventStartTks026 = 0xCA;

bool oneOf(int c, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), c) != codes.end();
}

class Walk {
public:
    Walk(const QByteArray& image, const TksWalkOptions& o, TksWriter& store)
        : d_(image, o.deviceType)
        , o_(o)
        , store_(store)
        , verifying_(o.verifiedNumber >= 0)
    {
    }

    int run(const TksProgress& progress, int& count)
    {
        const auto post = [&](int step) {
            count += step;
            if (progress)
                progress(count, 1);
        };
        post(1);
        start_ = d_.oldestBlock();
        const int firstPart = kWordCount - start_;
        int nextPost = kProgressWords;
        for (int k = 0; k < kRingWords;) {
            while (k >= nextPost) {
                post(5);
                nextPost += kProgressWords;
            }
            wrappedToGo_ = start_ > kFirstRingWord && k < firstPart;
            const int w = k < firstPart ? start_ + k : kFirstRingWord + (k - firstPart);
            int advance = 1;
            const TksEvent pending = pending_;
            pending_ = {};
            if (inside_ && !goesOn(w))
                inside_ = false;
            switch (d_.kind(w)) {
            case WordKind::BlockStart:
                advance = blockStart(w);
                if (advance < 0)
                    return kTksWalkStoreFailed;
                break;
            case WordKind::Header:
                headerAlone(w);
                advance = 4;
                break;
            case WordKind::Sample:
                if (inside_ || (o_.ldControl && idProces_ > 0)) {
                    inside_ = true;
                    sampleRule(d_.sample(w), pending);
                }
                break;
            case WordKind::Event:
                pending_ = d_.event(w);
                break;
            case WordKind::Empty:
                break;
            }
            if (store_.failed())
                return kTksWalkStoreFailed;
            k += advance;
        }
        post(3);
        return kTksWalkOk;
    }

private:
    // The process goes on while one of the four words from this one on (following the ring)
    // is not empty.
    bool goesOn(int w) const
    {
        for (int i = 0; i < 4; ++i)
            if (d_.kind(TksParser::ringWord(w, i)) != WordKind::Empty)
                return true;
        return false;
    }

    // The words from `w` on as the walk reads them: beyond word 8191 the ring's start while
    // the wrapped part of the walk is still to go, otherwise nothing (zeros).
    QByteArray words(int w, int n) const
    {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            const int at = w + i;
            if (at <= kLastRingWord)
                b += d_.bytes(at, 1);
            else if (wrappedToGo_)
                b += d_.bytes(TksParser::ringWord(at, 0), 1);
            else
                b += QByteArray(4, '\0');
        }
        return b;
    }

    QStringList identifiers(const TksBlockStart& b) const
    {
        const QString text = b.digitText();
        QStringList ids;
        if (o_.splitIdentifier) {
            for (const QString& id : splitIdentifierText(text, o_.splitLengths))
                ids << id;
        } else {
            ids << (identifierOnlyZeros(text) ? QString() : text);
            while (ids.size() < 8)
                ids << QString();
        }
        return ids;
    }

    void takeHeader(const QByteArray& sixteen)
    {
        header_ = d_.header(sixteen);
        time_ = header_.start;
        cycleMinute_ = header_.cycleMinute;
    }

    // A block start: the words to pass over, or -1 when its process could not be stored.
    int blockStart(int w)
    {
        const TksBlockStart b = d_.blockStart(words(w, 4));
        processNumber_ = b.processNumber;
        halfDegrees_ = b.halfDegrees;
        QByteArray h = words(w + 4, 4);
        // A block at the ring's end whose header is not there: the header is at the ring's
        // start (read on there while the walk's wrapped part is still to go).
        if (quint8(h[0]) == 0 && w + 7 > kBlockEndBeforeWrap && wrappedToGo_)
            h = d_.bytes(kFirstRingWord, 4);
        const auto first = quint8(h[0]);
        const bool isHeader = (first >= 0x80 && first <= 0xBF) || o_.dontCheckHeader || o_.deviceType == kTypeTks106n;
        if (!isHeader)
            return 4;
        takeHeader(h);
        if (!header_.valid) {
            inside_ = false;
            return 8;
        }
        const double start = text::toDelphiDate(header_.start);
        const bool checked = !verifying_ || processNumber_ == o_.verifiedNumber;
        int id = (o_.checkNumber || verifying_)
            ? store_.ZnajdzProcesPoNumerze(o_.idLogger, processNumber_, start)
            : store_.ZnajdzOtwartyProces(o_.idLogger, processNumber_, o_.deviceType, start);
        if (id <= 0 && checked)
            id = store_.DodajNaglowekProcesu(o_.idLogger, start, header_.program, processNumber_, identifiers(b));
        if (id <= 0) {
            // A verification passes over the other processes it does not find.
            if (!checked && !store_.failed()) {
                idProces_ = -1;
                inside_ = false;
                return 8;
            }
            return -1;
        }
        idProces_ = id;
        const double last = store_.CzasOstatniejProbki(id);
        lastSample_ = text::wallClockFromDelphiDate(last);
        lastStored_ = lastSample_.addSecs(10);
        inside_ = true;
        return 8;
    }

    void headerAlone(int w)
    {
        takeHeader(words(w, 4));
        if (inside_)
            return;
        const int next = quint8(words(w + 4, 1)[0]);
        const int entry = o_.deviceType == kTypeTks026 ? kEventStartTks026 : kEventStart;
        if (next == entry && idProces_ > 0)
            inside_ = true;
    }

    store::PlainSample values(const TksSample& s, const TksEvent& e) const
    {
        store::PlainSample p;
        p.idProces = idProces_;
        p.temperature = s.chamber * (halfDegrees_ ? 5 : 10);
        p.coreTemperature = s.core * (halfDegrees_ ? 5 : 10);
        p.time = text::toDelphiDate(time_);
        p.humidity = s.humidity;
        p.cycleMinute = cycleMinute_;
        p.setCycleMinutes = header_.setCycleMinutes;
        p.setTemperature = header_.setTemperature;
        p.setHumidity = header_.setHumidity;
        p.alarm = e.code;
        p.alarmNumber = e.alarm;
        p.phase = header_.phase;
        p.cycle = header_.cycle;
        p.phaseTime1 = header_.phaseTime1;
        p.fifth = header_.setCore;
        return p;
    }

    void back()
    {
        time_ = time_.addSecs(-60 * header_.interval);
        cycleMinute_ -= header_.interval;
    }

    void sampleRule(const TksSample& s, const TksEvent& e)
    {
        const int c = e.code;
        const int a = e.alarm;
        const bool end1321 = a == 21 && c == 13;
        const qint64 step = 60 * qint64(header_.interval);
        if ((a != 0 && !oneOf(c, {1, 2, 3, 6, 9, 10, 13, 14})) || end1321) {
            if (time_.addSecs(-step) >= header_.start)
                back();
        }
        // A verification counts the time of every process but stores only the one checked.
        if (!verifying_ || processNumber_ == o_.verifiedNumber) {
            bool stored = false;
            // A sample at most 5 seconds before the last stored one is on file already (also
            // the end sample of code 13 with alarm 21): an image imported again adds nothing.
            if (time_.addSecs(5) >= lastStored_ && c != 3 && c != 6) {
                store_.DodajProbke(values(s, e));
                lastStored_ = time_;
                lastSample_ = time_;
                stored = true;
            }
            // The corrections rewrite the sample this walk stored, never an older one.
            if ((c == 10 || c == 14) && stored) {
                time_ = time_.addSecs(step);
                store_.PoprawOstatniaProbke(values(s, e));
            }
            if (((c == 3 || c == 6) && time_ > lastStored_) || (end1321 && stored)) {
                back();
                store_.PoprawOstatniaProbke(values(s, e));
            }
            if (oneOf(c, {3, 6, 7}) || end1321)
                store_.ZamknijProces(idProces_, text::toDelphiDate(lastSample_));
        }
        time_ = time_.addSecs(step);
        cycleMinute_ += header_.interval;
    }

    TksParser d_;
    const TksWalkOptions& o_;
    TksWriter& store_;
    const bool verifying_;
    int start_ = kFirstRingWord;
    bool wrappedToGo_ = false;
    bool inside_ = false;
    int idProces_ = -1;
    int processNumber_ = -1;
    bool halfDegrees_ = false;
    TksHeader header_;
    QDateTime time_;
    int cycleMinute_ = 0;
    QDateTime lastStored_;
    QDateTime lastSample_;
    TksEvent pending_;
};

}  // namespace

int walkTksImage(const QByteArray& image, const TksWalkOptions& options, TksWriter& store, const TksProgress& progress,
                 int& count)
{
    Walk walk(image, options, store);
    return walk.run(progress, count);
}

}  // namespace vyx::tkslog
