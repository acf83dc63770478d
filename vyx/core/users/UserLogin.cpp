/*
 * Checks logins against USER_VYX and hands back the rights level, reaching the windows only
 * through the LoginPrompts callbacks. The silent and the interactive login both end in
 * sprawdzHaslo, which reads the row, checks the password, stores a new hash where one is due and
 * fills the caller's variables. The result starts at 0 and changes only on success or on a
 * database failure (-1). PrzelaczLogowanie adds the switch between logged in and logged out, and
 * the event record.
 */
#include "vyx/core/users/UserLogin.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/EventLog.h"
#include "vyx/core/users/PasswordHash.h"

namespace vyx {

namespace {

// Each call hashes with a fresh salt, so storing the same password twice gives different texts.
// Returns the outcome of the write.
bool zapiszSkrot(Tdm1& dm, const QString& login, const QString& haslo)
{
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("update USER_VYX set USER_PASSWD = :USER_PASSWD"),
                 QStringLiteral("where LOGIN_VYX = :LOGIN_VYX")});
    q.setParam(QStringLiteral("USER_PASSWD"), hashPassword(haslo));
    q.setParam(QStringLiteral("LOGIN_VYX"), login);
    return db::runWrite(q);
}

// True when USER_VYX has no row at all.
bool noUserExists(Tdm1& dm)
{
    db::Query q(dm.IBTransactionGet, {QStringLiteral("select first 1 LOGIN_VYX from USER_VYX")});
    q.open();
    const bool none = q.isEmpty();
    q.close();
    return none;
}

// SprawdzHaslo: one check; `wynik` keeps its value unless the check settles it.
// `przekazBlad`: a failed read of the database reaches the caller (db::Error) instead of -1.
void sprawdzHaslo(Tdm1& dm, const QString& login, const QString& haslo, int& wynik, QString& nazwa, int& idOperatora,
                  const LoginPrompts& prompts, bool przekazBlad = false)
{
    // The name is emptied before each check, while idOperatora keeps the caller's value unless the
    // login succeeds.
    nazwa.clear();
    bool poprawne = false;
    bool bezUzytkownikow = false;
    try {
        db::Query q(dm.IBTransactionGet,
                    {QStringLiteral("SELECT c.* FROM USER_VYX C"), QStringLiteral("WHERE C.LOGIN_VYX = :LOGIN_VYX")});
        q.setParam(QStringLiteral("LOGIN_VYX"), login);
        q.open();
        if (!q.isEmpty()) {
            const PasswordCheck check = checkPassword(q.field(QStringLiteral("USER_PASSWD")).toString(), haslo);
            if (check != PasswordCheck::Wrong) {
                // The fields are copied out first because the query is closed before the password
                // prompt and the update run.
                const int prawa = q.field(QStringLiteral("USER_RIGHTS")).toInt();
                const QString zapisanaNazwa = q.field(QStringLiteral("USER_NAME")).toString();
                const int id = q.field(QStringLiteral("ID_OPERATOR")).toInt();
                const QString zapisanyLogin = q.field(QStringLiteral("LOGIN_VYX")).toString();
                q.close();
                // The stored password is empty (it matched an empty one): the user chooses
                // a password first; an empty one never opens the program.
                QString nowe;
                if (haslo.trimmed().isEmpty() && prompts.noweHaslo)
                    nowe = prompts.noweHaslo(zapisanyLogin);
                // Goes on when a password was typed or a new one chosen. With an empty typed
                // password and no noweHaslo callback neither branch is taken, and the refusal at
                // the end shows its box.
                if (!haslo.trimmed().isEmpty() || !nowe.trimmed().isEmpty()) {
                    if (!nowe.trimmed().isEmpty()) {
                        // Only this write decides the login. The result of replacing a clear
                        // password below is not looked at, so that login goes on either way.
                        if (!zapiszSkrot(dm, zapisanyLogin, nowe)) {
                            wynik = -1;  // the new password was not stored: no login
                            return;
                        }
                    } else if (check == PasswordCheck::MatchesClearText)
                        zapiszSkrot(dm, zapisanyLogin, haslo);
                    poprawne = true;
                    wynik = prawa;
                    nazwa = zapisanaNazwa;
                    idOperatora = id;
                } else if (prompts.noweHaslo) {
                    return;  // cancelled: the login fails without a further box
                }
            }
        } else {
            q.close();
            // Asked only after the login was not found, to tell an empty table from an unknown
            // login.
            bezUzytkownikow = noUserExists(dm);
        }
    } catch (const std::exception&) {
        // Rethrows the original exception, so the caller sees its cause; otherwise the failure
        // becomes -1 and no box is shown.
        if (przekazBlad)
            throw;
        wynik = -1;
        return;
    }
    if (poprawne)
        return;
    if (bezUzytkownikow && prompts.noUserYet)
        prompts.noUserYet();
    else if (prompts.zleHaslo)
        prompts.zleHaslo();
}

}  // namespace

int ZalogujUzytkownika(Tdm1& dm, QString& nazwa, int& idOperatora, const QString& login, const QString& haslo,
                       const LoginPrompts& prompts)
{
    int wynik = 0;
    QString edLogin = login;
    QString edHaslo = haslo;
    if (!edLogin.isEmpty()) {
        sprawdzHaslo(dm, edLogin, edHaslo, wynik, nazwa, idOperatora, prompts);
        return wynik;
    }
    // The condition looks at the login, not at the result: a typed login is checked once and ends
    // the loop even when the password is wrong, while OK with an empty login brings the dialog
    // back.
    while (edLogin.isEmpty()) {
        if (!prompts.pytaj || !prompts.pytaj(edLogin, edHaslo))
            break;
        if (wynik == -1)
            break;
        sprawdzHaslo(dm, edLogin, edHaslo, wynik, nazwa, idOperatora, prompts);
    }
    return wynik;
}

int ZalogujPrzyStarcie(Tdm1& dm, QString& nazwa, int& idOperatora, const QString& login, const QString& haslo,
                       const LoginPrompts& prompts)
{
    // Returns before the check, so no box appears and the name keeps its value.
    if (login.isEmpty())
        return 0;
    int wynik = 0;
    sprawdzHaslo(dm, login, haslo, wynik, nazwa, idOperatora, prompts, true);
    return wynik;
}

void PrzelaczLogowanie(Tdm1& dm, int& poziom, int& idOperatora, QString& nazwa, const LoginPrompts& prompts)
{
    if (poziom > 0) {
        poziom = 0;
        return;
    }
    poziom = ZalogujUzytkownika(dm, nazwa, idOperatora, {}, {}, prompts);
    // Levels of 0 and -1 both count as event 2, so a cancelled dialog or a failed database is
    // recorded too, with the operator id the caller already had.
    ZapiszZdarzenie(dm, poziom > 0 ? kZdarzenieLogowanie : kZdarzenieBledneLogowanie, idOperatora);
}

}  // namespace vyx
