/*
 * Wraps the process store for imports and filters out samples whose controller already has one at
 * that time. Each page runs between zacznij and zatwierdz or wycofaj. In between, dodajProbke asks
 * zapisana, which loads the controller's times on demand, and then either counts the sample as
 * passed over or hands it on. The cached times and the page's counter follow the outcome of the
 * transaction.
 */
#include "vyx/comm/logs/hls/HlsPageImportStore.h"

#include <algorithm>

#include "vyx/core/db/Statement.h"
#include "vyx/core/store/ProcessRules.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx::hlslog {

namespace {

// A wall-clock time to the millisecond, as the process store compares sample times.
qint64 kluczCzasu(const QDateTime& t)
{
    // Built from the date and time fields, not from an epoch count, so no time zone enters the
    // key.
    return t.date().toJulianDay() * 86'400'000LL + t.time().msecsSinceStartOfDay();
}

}  // namespace

HlsPageImportStore::HlsPageImportStore(TDataModule1& modul)
    : store_(modul)
{
}

void HlsPageImportStore::zacznij()
{
    store_.zacznij();
    zmienione_ = false;
    pominieteStrony_ = 0;
}

void HlsPageImportStore::zatwierdz()
{
    // The commit comes first: if it throws, the page's flag and count are still there for wycofaj.
    store_.zatwierdz();
    zmienione_ = false;
    pominiete_ += pominieteStrony_;
    pominieteStrony_ = 0;
}

void HlsPageImportStore::wycofaj() noexcept
{
    store_.wycofaj();
    if (zmienione_)
        znane_ = false;
    zmienione_ = false;
    pominieteStrony_ = 0;
}

bool HlsPageImportStore::zapisana(int idSterownika, qint64 czas)
{
    // The cache holds one controller at a time; a sample of another one replaces it.
    if (!znane_ || sterownik_ != idSterownika) {
        // Read in the page's transaction: the rows this import stored before are there.
        przeczytane_.clear();
        dodane_.clear();
        db::Statement& st = store_.store().pageStatementFor(
            QStringLiteral("select p.SAMPLE_DT from PROCES_DATA_026 p join PROCES_MAIN n on n.ID_PROCES = p.ID_PROCES "
                           "where n.ID_LOGGER = ? and p.SAMPLE_DT is not null"));
        st.setInt(0, idSterownika);
        st.execute();
        while (st.next()) {
            const QDateTime t = st.asDateTime(0);
            if (t.date().isValid())
                przeczytane_.push_back(kluczCzasu(t));
        }
        st.close();
        std::sort(przeczytane_.begin(), przeczytane_.end());
        sterownik_ = idSterownika;
        znane_ = true;
        zmienione_ = true;  // read with this page's rows: a roll-back must not keep them
    }
    // Times read from the database sit in a sorted vector for binary search; new ones go into a
    // set, which needs no re-sorting.
    return std::binary_search(przeczytane_.begin(), przeczytane_.end(), czas) || dodane_.count(czas) > 0;
}

void HlsPageImportStore::dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m)
{
    TPomiarHls p = m;
    p.czas = store::serialOf(czas);
    // The time is taken through the store's own serial form and back, so the key is compared as
    // the time the store assigns. The copy serves these tests only; the store receives the
    // original measurement.
    const QDateTime przypisany = store::timestampValue(p.czas).toDateTime();
    const bool zwykla = store::eventAlarmCode(store::EventFamily::Hls, e, p) != store::kEndSampleAlarm
        && store::sampleTimeAccepted(p.czas, store_.store().now()) && przypisany.date().isValid();
    if (zwykla) {
        const qint64 klucz = kluczCzasu(przypisany);
        if (zapisana(e.idSterownika, klucz)) {
            ++pominieteStrony_;
            return;
        }
        // Noted before the store call: should that throw, the flag is already set and the
        // roll-back discards the cached times.
        dodane_.insert(klucz);
        zmienione_ = true;
    }
    store_.dodajProbke(e, czas, m);
}

void HlsPageImportStore::ustawCzasProbki(qint64 idData, const QDateTime& czas)
{
    // The sample's old time is not known here: the times are read again.
    store_.ustawCzasProbki(idData, czas);
    znane_ = false;
    zmienione_ = true;
}

}  // namespace vyx::hlslog
