/*
 * Reads a register image file, walks it against the process store inside a write transaction, and
 * commits only when the walk and the store both report success. The public import and verification
 * functions all go through importWith, which loads the file, reads the controller's settings once
 * and hands over to importImage. There ImportStore passes the walk's requests on to the
 * ProcessStore, which works in whatever transaction it was last given. Each retry therefore needs
 * a new transaction set on the store before the walk and taken off after it.
 */
#include "vyx/comm/logs/tks/TksRegistrationFile.h"

#include <QFile>
#include <QFileInfo>

#include "common/text/ExactBuffer.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/tks/TksParser.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx {

using namespace vyx::tkslog;

namespace {

// The walk's store over a process store running in the import's transaction.
class ImportStore final : public TksWriter {
public:
    explicit ImportStore(ProcessStore& store)
        : s_(store)
    {
    }
    int ZnajdzOtwartyProces(int idLogger, int nr, const QString& type, double start) override
    {
        return s_.ZnajdzOtwartyProces(idLogger, nr, type, start);
    }
    int ZnajdzProcesPoNumerze(int idLogger, int nr, double start) override
    {
        return s_.ZnajdzProcesPoNumerze(idLogger, nr, start);
    }
    int DodajNaglowekProcesu(int idLogger, double start, int program, int nr, const QStringList& ids) override
    {
        return s_.DodajNaglowekProcesu(idLogger, start, program, nr, 0, -1, ids);
    }
    // The latest sample time of the process, whatever the order its rows were written in: a
    // correction may have moved the newest row back in time.
    double CzasOstatniejProbki(int idProces) override
    {
        // The walk has no handling for exceptions here, so a failed query becomes a flag. The walk
        // tests failed() after each step and stops before the 0.0 can lead to stored samples.
        try {
            const auto rows = s_.select(
                QStringLiteral("select max(SAMPLE_DT) as OSTATNIA from PROCES_DATA_026 where ID_PROCES = ?"),
                {idProces});
            // An aggregate without grouping gives one row even when the process has no samples, so
            // that case arrives as a null value, not as an empty result.
            return rows.isEmpty() ? 0.0 : store::serialOf(rows.first().value(QStringLiteral("OSTATNIA")));
        } catch (const db::Error&) {
            failed_ = true;
            return 0.0;
        }
    }
    bool DodajProbke(const store::PlainSample& p) override { return s_.DodajProbke(p); }
    bool PoprawOstatniaProbke(const store::PlainSample& p) override { return s_.PoprawOstatniaProbke(p); }
    void ZamknijProces(int idProces, double end) override { s_.ZamknijProces(idProces, 0, end); }
    // Two sources count: failed_ covers the query made here, s_.failed() the statements the store
    // ran itself.
    bool failed() const override { return failed_ || s_.failed(); }

private:
    ProcessStore& s_;
    bool failed_ = false;
};

TksWalkOptions walkOptions(const vyx::TSterownikUstawienia& u, const QString& deviceType, qint32 idLogger)
{
    TksWalkOptions o;
    // The type in the controller's settings wins; the caller's type is used only when that field
    // is empty.
    o.deviceType = u.DEVICETYPE.isEmpty() ? deviceType : u.DEVICETYPE;
    o.idLogger = idLogger;
    o.ldControl = u.LD_CONTROL;
    o.splitIdentifier = u.PODZIEL_ID_WYROBU;
    for (size_t i = 0; i < o.splitLengths.size(); ++i)
        o.splitLengths[i] = u.DLUGOSC_PODZIAL[i];
    o.dontCheckHeader = vyx::processSettings().DontCheckHeader == 1;
    return o;
}

// Loads the image, walks it in one transaction of the connection and commits only a walk
// that stored everything. A walk whose rows met a row another writer held is walked again
// in a new transaction, up to `proby` times in all (logread::zapiszWTransakcji's pauses
// between them); `blad`, when given, gets why the last walk was not stored.
int importImage(const TksProgress& progress, const QByteArray& image, const vyx::TSterownikUstawienia& u,
                const QString& deviceType, qint32 idLogger, bool checkNumber, int verifiedNumber,
                db::Connection& connection, ProcessStore& store, QString* blad, int proby)
{
    // The walk keeps a reference to these options, so they are built outside the loop and outlive
    // every round.
    TksWalkOptions o = walkOptions(u, deviceType, idLogger);
    o.checkNumber = checkNumber;
    o.verifiedNumber = verifiedNumber;
    for (int proba = 1;; ++proba) {
        db::Transaction t(connection, db::TransactionKind::ReadCommittedWrite);
        int result = kTksWalkStoreFailed;
        logread::BladZapisu b{QStringLiteral("the register image's rows were not stored"), false};
        try {
            t.start();
            // The store holds a pointer to this round's transaction, which is why it is cleared
            // below before `t` goes out of scope.
            store.setTransaction(&t);
            ImportStore walkStore(store);
            // Counting starts again from 0 in each round, so the progress shown drops back when an
            // image is walked again.
            int count = 0;
            result = walkTksImage(image, o, walkStore, progress, count);
            if (result == kTksWalkOk && !walkStore.failed()) {
                t.commit();
            } else {
                // With no text from the store, `b` keeps its general message and its false flag,
                // and that ends the retries.
                if (!store.failureText().isEmpty())
                    b = {store.failureText(), store.failureTransient()};
                result = kTksWalkStoreFailed;
            }
        } catch (const db::Error& e) {
            b = logread::bladZapisu(e);
            // A commit that throws arrives here with result already kTksWalkOk; without this line
            // the caller would get 0 for rows that were not stored.
            result = kTksWalkStoreFailed;
        }
        store.setTransaction(nullptr);
        // Rolling back before the pause below keeps this transaction from holding its rows while
        // another writer finishes.
        t.rollbackQuietly();
        if (result != kTksWalkStoreFailed)
            return result;
        if (blad)
            *blad = b.tekst;
        if (!b.przejsciowy || proba >= proby || logread::zapisPrzerwany())
            return result;
        // The pause doubles each time: the base length after round 1, twice that after round 2,
        // four times after round 3.
        logread::pauzaMiedzyProbami({}, logread::kPierwszaPauzaZapisuMs << (proba - 1));
    }
}

vyx::TSterownikUstawienia settingsOf(TDataModule1& baza, qint32 id)
{
    vyx::TSterownikUstawienia u;
    vyx::CzytajUstawieniaSterownika(baza, id, u);
    return u;
}

vyx::TSterownikUstawienia settingsOf(Tdm1& dm, qint32 id)
{
    vyx::TSterownikUstawienia u;
    vyx::Tdm1Sterowniki(dm).CzytajSterownikKrotko(id, u);
    return u;
}

// A worker's store waits for a row another writer holds; the window's main module does not.
int triesOf(const TDataModule1&)
{
    return logread::kProbyZapisu;
}

// With one try importImage returns before its pause, so the calling thread is not held waiting
// between rounds.
int triesOf(const Tdm1&)
{
    return 1;
}

// The module type picks the settingsOf and triesOf overloads, so a further module type needs both,
// and an IBDatabaseVyx member. The file is checked first, so a bad one costs no database access.
template <typename Module>
int importWith(Module& module, const TksProgress& progress, const QString& fileName, const QString& deviceType,
               qint32 idLogger, bool checkNumber, int verifiedNumber, QString* blad = nullptr)
{
    QByteArray image;
    if (CzytajObrazRejestracji(fileName, image) != 0)
        return kTksNoImage;
    vyx::TSterownikUstawienia u;
    try {
        u = settingsOf(module, idLogger);
    } catch (const db::Error& e) {
        if (blad)
            *blad = e.message().simplified();
        return kTksWalkStoreFailed;
    }
    ProcessStore store(module);
    // The image in a buffer of its own size: a read past its end leaves it.
    const text::ExactBuffer dokladny(image);
    return importImage(progress, dokladny.bytes(), u, deviceType, idLogger, checkNumber, verifiedNumber,
                       module.IBDatabaseVyx, store, blad, triesOf(module));
}

}  // namespace

int CzytajObrazRejestracji(const QString& fileName, QByteArray& image)
{
    // On failure the caller is left with 32,768 zero bytes, not an empty array.
    image = QByteArray(kImageSize, '\0');
    QFile f(fileName);
    if (fileName.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() != kImageSize)
        return kTksNoImage;
    const QByteArray b = f.read(kImageSize);
    // A short read is refused while still in `b`, so a partial image never reaches the caller.
    if (b.size() != kImageSize)
        return kTksNoImage;
    image = b;
    return 0;
}

int NumerZNazwyPliku(const QString& fileName)
{
    // The folder part is dropped first, so underscores in the path do not count. For "abc_17_.log"
    // the marks are at 3 and 6, and the two characters from 4 give 17.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype first = name.indexOf(QLatin1Char('_'));
    if (first < 0)
        return -1;
    const qsizetype second = name.indexOf(QLatin1Char('_'), first + 1);
    if (second < 0)
        return -1;
    bool ok = false;
    const int n = name.mid(first + 1, second - first - 1).toInt(&ok);
    return ok ? n : -1;
}

QString NazwaPlikuRejestracji(const QDateTime& time, qint32 idLogger)
{
    // The key stands between the first two underscores, where NumerZNazwyPliku looks for it; the
    // time part must therefore contain none.
    return time.toString(QStringLiteral("yyyy-MM-dd HHmmss")) + QLatin1Char('_') + QString::number(idLogger)
        + QStringLiteral("_.log");
}

void PrzetworzPlikRejestracjiTKS(const TksProgress& progress, const QString& fileName, bool checkNumber, int& wynik,
                                 const QString& deviceType, qint32 idLogger, TDataModule1& baza, QString* blad)
{
    // The -1 makes this a plain import, as the walk verifies only for numbers from 0 up.
    wynik = importWith(baza, progress, fileName, deviceType, idLogger, checkNumber, -1, blad);
}

void PrzetworzPlikRejestracjiTKS(const TksProgress& progress, const QString& fileName, bool checkNumber, int& wynik,
                                 const QString& deviceType, qint32 idLogger, Tdm1& dm)
{
    wynik = importWith(dm, progress, fileName, deviceType, idLogger, checkNumber, -1);
}

void WeryfikujPlikRejestracjiTKS(const TksProgress& progress, const QString& fileName, int& wynik,
                                 const QString& deviceType, qint32 idLogger, int processNumber, TDataModule1& baza)
{
    // processNumber must not be negative: the walk would then store every process it finds.
    wynik = importWith(baza, progress, fileName, deviceType, idLogger, true, processNumber);
}

void WeryfikujPlikRejestracjiTKS(const TksProgress& progress, const QString& fileName, int& wynik,
                                 const QString& deviceType, qint32 idLogger, int processNumber, Tdm1& dm)
{
    wynik = importWith(dm, progress, fileName, deviceType, idLogger, true, processNumber);
}

}  // namespace vyx
