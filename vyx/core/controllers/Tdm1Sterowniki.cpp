/*
 * Reads and writes the controller rows of LOGGERS and SETUP on the main module's connection. The
 * SQL texts are built from the catalogue's column lists, and the same lists name the parameters
 * when values are bound, so a text and its binding stay in step only while both use the same list.
 * The queries are prepared as members in the constructor, the reads on IBTransactionGet and the
 * changes on IBTransactionSet. Most changes go through wTransakcji(), which commits or rolls back
 * and rethrows, and the method around it turns the exception into its result. ZapiszSterownik()
 * instead works in the caller's transaction and lets errors out.
 */
#include "vyx/core/controllers/Tdm1Sterowniki.h"

#include <QCoreApplication>

#include "vyx/core/catalog/ControllerColumns.h"
#include "vyx/core/catalog/ControllerRecordIo.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/catalog/LiveValues.h"
#include "vyx/core/controllers/ControllerReading.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

Tdm1Sterowniki* dmSterowniki = nullptr;

namespace {

// Each column name doubles as its parameter name: columns A and B give "(A, B)" and "(:A, :B)".
// The returning clause hands back the new row's key, which DodajSterownik() reads after the
// insert.
QStringList tekstWstawienia()
{
    const QStringList kolumny = KolumnySterownika(ZakresKolumn::Wstawienie);
    QStringList parametry;
    for (const QString& k : kolumny)
        parametry << QLatin1Char(':') + k;
    return {QStringLiteral("insert into LOGGERS (") + kolumny.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("values (") + parametry.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("returning ID_LOGGER")};
}

// ID_NAGLOWEKn is set from the parameter RODZAJ_IDn.
QString parametrZmiany(const QString& kolumna)
{
    // The prefix is 11 characters long, so mid(11) keeps just the number: ID_NAGLOWEK3 becomes
    // RODZAJ_ID3. The SQL text and ustawZmiane() both go through this function, otherwise the
    // bound names would not be found in the statement.
    if (kolumna.startsWith(QLatin1String("ID_NAGLOWEK")))
        return QStringLiteral("RODZAJ_ID") + kolumna.mid(11);
    return kolumna;
}

QStringList tekstZmiany()
{
    QStringList przypisania;
    for (const QString& k : KolumnySterownika(ZakresKolumn::Zmiana))
        przypisania << k + QStringLiteral(" = :") + parametrZmiany(k);
    return {QStringLiteral("update LOGGERS set"), przypisania.join(QStringLiteral(",\n")),
            QStringLiteral("where ID_LOGGER = :ID_LOGGER")};
}

// The parameters carry the SETUP column names, which is what ustawSetup() binds by; the key is a
// separate parameter.
QStringList tekstSetup()
{
    QStringList przypisania;
    for (const QString& k : KolumnySetup())
        przypisania << k + QStringLiteral(" = :") + k;
    return {QStringLiteral("update SETUP set"), przypisania.join(QStringLiteral(", ")),
            QStringLiteral("where ID_LOGGER = :ID_LOGGER")};
}

// The live write's columns for a successful (0) or any other poll result of a controller of
// the type.
QStringList tekstStanu(int status, const QString& typ = QString())
{
    // A sample record: only the names of the resulting columns are used and the values are
    // dropped, so an empty time will do. ZapiszStanBiezacy() later binds the columns of a real
    // poll to this fixed text, so a poll must yield the same columns as the sample its query was
    // built from.
    TDaneBiezace wzor;
    wzor.StatusTransmisji = status;
    wzor.TypUrzadzenia = typ;
    QStringList przypisania;
    for (const KolumnaStanu& k : KolumnyStanuBiezacego(wzor, QDateTime()))
        przypisania << k.nazwa + QStringLiteral(" = :") + k.nazwa;
    return {QStringLiteral("update LOGGERS set"), przypisania.join(QStringLiteral(",\n")),
            QStringLiteral("where ID_LOGGER = :ID_LOGGER")};
}

// Binds what tekstZmiany() names, the key included. Shared by the module's own update and the one
// in a caller's transaction, so a column added to the Zmiana list reaches both.
void ustawZmiane(db::Query& q, const TSterownikUstawienia& r)
{
    for (const QString& k : KolumnySterownika(ZakresKolumn::Zmiana))
        q.setParam(parametrZmiany(k), WartoscDoKolumny(r, k));
    q.setParam(QStringLiteral("ID_LOGGER"), r.ID_LOGGER);
}

const QString kSetupIstnieje = QStringLiteral("select count(*) as ILE from SETUP where ID_LOGGER = :ID_LOGGER");
const QString kSetupWstaw = QStringLiteral("insert into SETUP (ID_LOGGER) values (:ID_LOGGER)");

// Creates the SETUP row when missing; true when it was created.
bool utworzWierszSetup(db::Query& istnieje, db::Query& wstaw, qint32 id)
{
    istnieje.setParam(QStringLiteral("ID_LOGGER"), id);
    istnieje.open();
    // A count gives one row even when nothing matches, so the field can be read without testing
    // for an empty result.
    const bool jest = istnieje.field(0).toInt() > 0;
    istnieje.close();
    if (!jest) {
        wstaw.setParam(QStringLiteral("ID_LOGGER"), id);
        wstaw.execSql();
    }
    return !jest;
}

// Pairs by position: wartosci[7] goes to the eighth name of KolumnySetup(). The list must
// therefore keep the array's order and hold no more than kLiczbaSetup names, as the loop runs over
// the names and indexes the array unchecked.
void ustawSetup(db::Query& q, qint32 id, const std::array<qint32, TSterownikUstawienia::kLiczbaSetup>& wartosci)
{
    const QStringList kolumny = KolumnySetup();
    for (int i = 0; i < kolumny.size(); ++i)
        q.setParam(kolumny[i], wartosci[i]);
    q.setParam(QStringLiteral("ID_LOGGER"), id);
}

// Runs fn in the transaction, started when it is not active, and commits. On any error
// rolls back and rethrows.
template <typename Fn>
void wTransakcji(db::Transaction& t, Fn&& fn)
{
    try {
        // A transaction that is already active is joined, and the commit or rollback below then
        // also ends whatever was done in it before.
        if (!t.isActive())
            t.start();
        fn();
        t.commit();
    } catch (...) {
        t.rollbackQuietly();
        // Rethrows the original exception, so the calling method can still take the database's
        // message from it.
        throw;
    }
}

}  // namespace

// The full and the short reader each get their own pair of queries with the same texts. The delete
// query starts without a text because UsunSterownik() sets one per table. Of the live writes,
// status 1 stands for any non-zero result, and kTypeTkr023 for the types that keep their read
// position in the row. Members are initialised in the order they are declared and dm_ comes last,
// so the queries must take the parameter dm, not dm_.
Tdm1Sterowniki::Tdm1Sterowniki(Tdm1& dm)
    : IBQuerySterownikGetItem(dm.IBTransactionGet, TekstOdczytuSterownika())
    , IBQuerySterownikGetItem2(dm.IBTransactionGet, TekstOdczytuSterownika())
    , IBQueryTemporaryGet_2(dm.IBTransactionGet, TekstOdczytuSetup())
    , IBQuerySetupGet(dm.IBTransactionGet, TekstOdczytuSetup())
    , IBQueryMaProcesy(dm.IBTransactionGet,
                       {QStringLiteral("select first 1 1 from PROCES_MAIN where ID_LOGGER = :ID_LOGGER")})
    , IBQuerySterownikInsert(dm.IBTransactionSet, tekstWstawienia())
    , IBQuerySterownikUpdate(dm.IBTransactionSet, tekstZmiany())
    , IBQuerySetupExists(dm.IBTransactionSet, {kSetupIstnieje})
    , IBQuerySetupInsert(dm.IBTransactionSet, {kSetupWstaw})
    , IBQ_SetupUpdate(dm.IBTransactionSet, tekstSetup())
    , IBQuerySterownikDelete(dm.IBTransactionSet)
    , ibsqlupdate(dm.IBTransactionSet, tekstStanu(0))
    , ibsqlupdateReaderPosition(dm.IBTransactionSet, tekstStanu(0, QString(kTypeTkr023)))
    , ibsqlupdate_ERR(dm.IBTransactionSet, tekstStanu(1))
    , IBQueryUpdLoggersRegVyxLevel(dm.IBTransactionSet,
                                   {QStringLiteral("update LOGGERS"), QStringLiteral("SET"),
                                    QStringLiteral("READ_ADDRESSPREVREG = :VYX"), QStringLiteral("where "),
                                    QStringLiteral("ID_LOGGER = :ID")})
    , dm_(dm)
{
}

void Tdm1Sterowniki::CzytajSterownik(qint32 id, TSterownikUstawienia& r, bool zSetup)
{
    CzytajSterownik(IBQuerySterownikGetItem, id, r, zSetup);
}

void Tdm1Sterowniki::CzytajSterownik(db::Query& zapytanie, qint32 id, TSterownikUstawienia& r, bool zSetup)
{
    r.Wyczysc();
    CzytajWierszSterownika(zapytanie, id, r, ZakresKolumn::Pelny);
    // The array counts from 0 and the relays from 1, so relay 3 is in IKONAP[2].
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n)
        r.IKONAP[n - 1] = IkonaPrzekaznika(n, r.IKONAP[n - 1]);
    if (zSetup)
        CzytajWartosciSetup(IBQuerySetupGet, r);
    // Only the first name is tested, but the whole list is replaced, later names included.
    // DEVICETYPE must have been read by now.
    if (r.KANAL_NAZWA[0].trimmed().isEmpty())
        r.KANAL_NAZWA = DomyslneNazwyKanalow(r.DEVICETYPE);
}

void Tdm1Sterowniki::CzytajSterownikKrotko(qint32 id, TSterownikUstawienia& r)
{
    r.Wyczysc();
    CzytajWierszSterownika(IBQuerySterownikGetItem2, id, r, ZakresKolumn::Krotki);
    CzytajWartosciSetup(IBQueryTemporaryGet_2, r);
}

bool Tdm1Sterowniki::DodajSterownik(TSterownikUstawienia& r)
{
    db::Query& q = IBQuerySterownikInsert;
    try {
        // The key is kept aside until the commit has succeeded; set earlier, a failed commit would
        // leave the record with the key of a row that was rolled back.
        qint32 nowy = 0;
        wTransakcji(q.transaction(), [&] {
            for (const QString& k : KolumnySterownika(ZakresKolumn::Wstawienie))
                q.setParam(k, WartoscDoKolumny(r, k));
            q.execSql();
            // Throwing inside the transaction makes a missing key roll the insert back like a
            // database error.
            if (q.isEmpty())
                throw db::Error(QStringLiteral("The insert returned no key"));
            nowy = q.field(QStringLiteral("ID_LOGGER")).toInt();
        });
        r.ID_LOGGER = nowy;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm1Sterowniki::ZmienSterownik(const TSterownikUstawienia& r)
{
    db::Query& q = IBQuerySterownikUpdate;
    try {
        wTransakcji(q.transaction(), [&] {
            ustawZmiane(q, r);
            q.execSql();
        });
        return true;
    } catch (const std::exception& e) {
        // The transaction has already been rolled back here, so it is not held open while the
        // message is on the screen. The callback may be unset; then only the result tells of the
        // failure.
        if (dm_.services().pokazKomunikat)
            dm_.services().pokazKomunikat(db::failureText(
                QCoreApplication::translate("vyx::Tdm1Sterowniki", "Настройки контроллера не сохранены."), e));
        return false;
    }
}

// Neither starts nor commits a transaction: call it inside wTransakcji() on the write transaction
// its two queries belong to.
bool Tdm1Sterowniki::utworzWierszSetupW(qint32 id)
{
    return utworzWierszSetup(IBQuerySetupExists, IBQuerySetupInsert, id);
}

bool Tdm1Sterowniki::UtworzWierszSetup(qint32 id)
{
    try {
        wTransakcji(IBQuerySetupInsert.transaction(), [&] { utworzWierszSetupW(id); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm1Sterowniki::ZapiszSetup(qint32 id, const std::array<qint32, TSterownikUstawienia::kLiczbaSetup>& wartosci)
{
    db::Query& q = IBQ_SetupUpdate;
    try {
        wTransakcji(q.transaction(), [&] {
            // An update that matches no row changes nothing and raises no error, so the row has to
            // exist first. As both steps share the transaction, a failed update also takes back a
            // row created here.
            utworzWierszSetupW(id);
            ustawSetup(q, id, wartosci);
            q.execSql();
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Tdm1Sterowniki::ZapiszSterownik(db::Transaction& t, const TSterownikUstawienia& r)
{
    // Local queries, because the member ones are bound to the module's write transaction and these
    // rows must be committed or rolled back with the rest of `t`.
    db::Query zmiana(t, tekstZmiany());
    ustawZmiane(zmiana, r);
    zmiana.execSql();
    db::Query istnieje(t, {kSetupIstnieje});
    db::Query wstaw(t, {kSetupWstaw});
    utworzWierszSetup(istnieje, wstaw, r.ID_LOGGER);
    db::Query setup(t, tekstSetup());
    ustawSetup(setup, r.ID_LOGGER, r.SETUP);
    setup.execSql();
}

bool Tdm1Sterowniki::UsunSterownik(qint32 id, QString* blad)
{
    db::Query& q = IBQuerySterownikDelete;
    try {
        wTransakcji(q.transaction(), [&] {
            for (const char* tabela : {"LOGGERS", "NAZWY_ALARMOW", "NAZWY_KROKOW", "NAZWY_PROGRAMOW"}) {
                // A table name cannot be a bound parameter, so the text is set anew for each name
                // of the fixed list; the id is still bound, after the text that declares it.
                q.setSql(QStringList{QStringLiteral("Delete From ") + QLatin1String(tabela),
                                     QStringLiteral("WHERE (ID_LOGGER=:ID_LOGGER )")});
                q.setParam(QStringLiteral("ID_LOGGER"), id);
                q.execSql();
            }
        });
        q.setSql(QStringList());
        return true;
    } catch (const std::exception& e) {
        q.setSql(QStringList());
        if (blad)
            *blad = db::failureText(QString(), e);
        return false;
    }
}

std::optional<bool> Tdm1Sterowniki::MaProcesy(qint32 id, QString& blad)
{
    try {
        IBQueryMaProcesy.close();
        IBQueryMaProcesy.setParam(QStringLiteral("ID_LOGGER"), id);
        IBQueryMaProcesy.open();
        // The query asks for at most one row, so its presence is the whole answer. It is read
        // before the close, and the error path closes the query too, leaving it ready for the next
        // call.
        const bool jest = !IBQueryMaProcesy.isEmpty();
        IBQueryMaProcesy.close();
        return jest;
    } catch (const std::exception& e) {
        IBQueryMaProcesy.close();
        blad = db::failureText(QString(), e);
        return std::nullopt;
    }
}

bool Tdm1Sterowniki::ZapiszStanBiezacy(const TDaneBiezace& d, const QDateTime& teraz)
{
    // The status is tested first: status 3 takes the error text whatever the type, and only status
    // 0 lets the device profile choose between the other two.
    db::Query& q = d.StatusTransmisji != 0                       ? ibsqlupdate_ERR
        : deviceProfile(d.TypUrzadzenia).readPositionInLoggers() ? ibsqlupdateReaderPosition
                                                                 : ibsqlupdate;
    try {
        wTransakcji(q.transaction(), [&] {
            // Drops what the previous poll bound to this shared query, so an old value cannot be
            // written under a new poll.
            q.clearParams();
            for (const KolumnaStanu& k : KolumnyStanuBiezacego(d, teraz))
                q.setParam(k.nazwa, k.wartosc);
            q.setParam(QStringLiteral("ID_LOGGER"), d.IdLoggera);
            q.execSql();
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Success is 0 here, the reverse of the bool writers around it.
int Tdm1Sterowniki::UstawPoziomRejestracji(qint32 id, qint32 wskaznik)
{
    db::Query& q = IBQueryUpdLoggersRegVyxLevel;
    try {
        wTransakcji(q.transaction(), [&] {
            q.setParam(QStringLiteral("VYX"), wskaznik);
            q.setParam(QStringLiteral("ID"), id);
            q.execSql();
        });
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// The transaction is left to the module's WykonajZapis(), not to wTransakcji(), and its result is
// passed on.
bool ZapiszStroneKodowa(Tdm1& dm, qint32 id, qint32 strona)
{
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("update LOGGERS set STRONA_KODOWA = :STRONA where ID_LOGGER = :ID_LOGGER")});
    q.setParam(QStringLiteral("STRONA"), strona);
    q.setParam(QStringLiteral("ID_LOGGER"), id);
    return dm.WykonajZapis(q);
}

}  // namespace vyx
