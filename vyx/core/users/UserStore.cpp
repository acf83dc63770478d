#include "vyx/core/users/UserStore.h"

#include <QCoreApplication>

#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/PasswordHash.h"
#include "vyx/core/users/UserRights.h"

namespace vyx {

namespace {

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
    q.setParam(QStringLiteral("USER_RIGHTS"),
               u.uprawnienia == kUprawnieniaBezZmian ? u.poziomZapisany : PoziomUprawnienZIndeksu(u.uprawnienia));
    q.setParam(QStringLiteral("USER_PASSWD"), hashed(u.haslo, kosztHasla));
    return db::runWrite(q, errorText);
}

bool ZmienUzytkownika(Tdm1& dm, const TUzytkownikUstawienia& u, int kosztHasla, QString* errorText)
{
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
        u.uprawnienia
            = PoziomNaLiscie(u.poziomZapisany) ? IndeksZPoziomuUprawnien(u.poziomZapisany) : kUprawnieniaBezZmian;
    }
    q.close();
}

}  // namespace vyx
