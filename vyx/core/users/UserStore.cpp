/*
 * Reads, inserts and updates USER_VYX rows with bound parameters, and lists them in a chosen
 * order. Reading one user and checking texts go through the module's IBTransactionGet, writes
 * through IBTransactionSet, and the list reuses the shared IBQueryUserAll. The edited record
 * carries both a pick-list index and the stored level; with the index kUprawnieniaBezZmian the
 * stored level is the one that counts. A password goes one way, from typed text to hash.
 */
#include "vyx/core/users/UserStore.h"

#include <iterator>

#include <QCoreApplication>

#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/PasswordHash.h"
#include "vyx/core/users/UserRights.h"

namespace vyx {

namespace {

// The sortable list columns and their table columns (a fixed list).
const char* const kKolumnySortowania[] = {"USER_VYX.LOGIN_VYX", "USER_VYX.USER_NAME"};

// A cost above 0 is passed on; 0 or less, such as the default -1, leaves the cost to hashPassword.
QString hashed(const QString& haslo, int koszt)
{
    return koszt > 0 ? hashPassword(haslo, koszt) : hashPassword(haslo);
}

}  // namespace

bool DodajUzytkownika(Tdm1& dm, const TUzytkownikUstawienia& u, int kosztHasla, QString* errorText)
{
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD)"),
                 QStringLiteral("values (:LOGIN_VYX, :USER_NAME, :USER_RIGHTS, :USER_PASSWD)")});
    q.setParam(QStringLiteral("LOGIN_VYX"), u.login);
    q.setParam(QStringLiteral("USER_NAME"), u.nazwa);
    // With kUprawnieniaBezZmian there is no index to convert, so the level itself is written: 75
    // stays 75 instead of falling to 0.
    q.setParam(QStringLiteral("USER_RIGHTS"),
               u.uprawnienia == kUprawnieniaBezZmian ? u.poziomZapisany : PoziomUprawnienZIndeksu(u.uprawnienia));
    q.setParam(QStringLiteral("USER_PASSWD"), hashed(u.haslo, kosztHasla));
    return db::runWrite(q, errorText);
}

bool ZmienUzytkownika(Tdm1& dm, const TUzytkownikUstawienia& u, int kosztHasla, QString* errorText)
{
    // The name is set in every case, so the set list is never empty. Each optional column is added
    // under the same condition that later binds its parameter; the two must change together.
    QStringList sets{QStringLiteral("USER_NAME = :USER_NAME")};
    if (u.uprawnienia != kUprawnieniaBezZmian)
        sets << QStringLiteral("USER_RIGHTS = :USER_RIGHTS");
    if (!u.haslo.isEmpty())
        sets << QStringLiteral("USER_PASSWD = :USER_PASSWD");
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("update USER_VYX set ") + sets.join(QStringLiteral(", ")),
                 QStringLiteral("where LOGIN_VYX = :LOGIN_VYX")});
    q.setParam(QStringLiteral("USER_NAME"), u.nazwa);
    if (u.uprawnienia != kUprawnieniaBezZmian)
        q.setParam(QStringLiteral("USER_RIGHTS"), PoziomUprawnienZIndeksu(u.uprawnienia));
    if (!u.haslo.isEmpty())
        q.setParam(QStringLiteral("USER_PASSWD"), hashed(u.haslo, kosztHasla));
    q.setParam(QStringLiteral("LOGIN_VYX"), u.login);
    return db::runWrite(q, errorText);
}

QString userTextRefusal(Tdm1& dm, const TUzytkownikUstawienia& u)
{
    return db::ColumnTextCheck::refusal(dm.IBTransactionGet, [&u](db::ColumnTextCheck& check) {
        const QString table = QStringLiteral("USER_VYX");
        check.check(QCoreApplication::translate("vyx::UserStore", "Потребитель"), table, QStringLiteral("LOGIN_VYX"),
                    u.login);
        check.check(QCoreApplication::translate("vyx::UserStore", "Фамилия"), table, QStringLiteral("USER_NAME"),
                    u.nazwa);
    });
}

void CzytajUzytkownika(Tdm1& dm, const QString& login, TUzytkownikUstawienia& u)
{
    u = {};
    db::Query q(
        dm.IBTransactionGet,
        {QStringLiteral("Select *"), QStringLiteral("From USER_VYX"), QStringLiteral("where LOGIN_VYX = :LOGIN_VYX")});
    q.setParam(QStringLiteral("LOGIN_VYX"), login);
    q.open();
    if (!q.isEmpty()) {
        u.login = q.field(QStringLiteral("LOGIN_VYX")).toString();
        u.nazwa = q.field(QStringLiteral("USER_NAME")).toString();
        u.poziomZapisany = q.field(QStringLiteral("USER_RIGHTS")).toInt();
        // Level 50 becomes index 2. Level 75 has no entry, and the 0 from the lookup would turn it
        // into no rights on the next save.
        u.uprawnienia
            = PoziomNaLiscie(u.poziomZapisany) ? IndeksZPoziomuUprawnien(u.poziomZapisany) : kUprawnieniaBezZmian;
    }
    q.close();
}

// A column name cannot be bound as a parameter, so it is joined into the text, and only from the
// fixed list. Column 1 descending gives " order by USER_VYX.USER_NAME desc".
QString KlauzulaSortowaniaUzytkownikow(int kolumna, bool rosnaco)
{
    if (kolumna < 0 || kolumna >= int(std::size(kKolumnySortowania)))
        return {};
    return QStringLiteral(" order by ") + QLatin1String(kKolumnySortowania[kolumna])
        + (rosnaco ? QString() : QStringLiteral(" desc"));
}

QList<WierszListyUzytkownikow> CzytajListeUzytkownikow(Tdm1& dm, int kolumnaSortowania, bool rosnaco)
{
    db::Query& q = dm.IBQueryUserAll;
    // The previous call leaves this shared query open, so it is closed before its SQL is replaced.
    q.close();
    q.setSql(
        QStringLiteral("Select * From USER_VYX %1").arg(KlauzulaSortowaniaUzytkownikow(kolumnaSortowania, rosnaco)));
    q.open();
    QList<WierszListyUzytkownikow> wiersze;
    for (int r = 0; r < q.recordCount(); ++r)
        wiersze << WierszListyUzytkownikow{q.model().value(r, QStringLiteral("LOGIN_VYX")).toString(),
                                           q.model().value(r, QStringLiteral("USER_NAME")).toString(),
                                           q.model().value(r, QStringLiteral("USER_RIGHTS")).toInt()};
    return wiersze;
}

}  // namespace vyx
