#pragma once

#include <functional>

#include <QString>

class Tdm1;

// The login check of the program's users against USER_VYX.
namespace vyx {

// What the login asks of the windows.
struct LoginPrompts {
    // The login dialog: shows the login and password fields (filled with the given texts)
    // modally; true when closed with OK, the fields' texts given back.
    std::function<bool(QString& login, QString& haslo)> pytaj;
    // The box "Введен неправильный пароль" (caption "Warning", exclamation icon).
    std::function<void()> zleHaslo;
    // The refusal on a database without any user (a new one): says how the first
    // administrator is made. When unset, zleHaslo is shown instead.
    std::function<void()> noUserYet;
    // A user whose stored password is empty (an older database) chooses one before the
    // login goes on: the new password (typed twice by the window), or empty when the user
    // cancelled. When unset, such a login is refused with zleHaslo.
    std::function<QString(const QString& login)> noweHaslo;
};

// ZalogujUzytkownika: checks a login and password and returns the user's rights level.
// A non-empty `login` is checked once without the dialog (the silent login of the start,
// with the login and password of the main settings file); an empty one shows the dialog
// until OK is pressed with a login typed, or the dialog is cancelled.
// The login is looked up with a bound parameter; the password is checked against the
// stored salted hash, or against a clear password of an older database, which is replaced
// by its hash at once. An empty password is never accepted: a user whose stored password
// is empty is asked for a new one (noweHaslo), whose hash replaces it before the login
// succeeds; without one the login fails.
// Result: the level on success (then `nazwa` and `idOperatora` are set), 0 for an unknown
// login, a wrong password or a cancelled dialog (the warning box is shown for the first
// two, or noUserYet when USER_VYX has no row at all), -1 when the database failed
// (nothing shown).
int ZalogujUzytkownika(Tdm1& dm, QString& nazwa, int& idOperatora, const QString& login, const QString& haslo,
                       const LoginPrompts& prompts);

// The silent login of the start with the login and password of the main settings file:
// ZalogujUzytkownika with a login, except that a failed read of the database is no refused
// login: it throws (db::Error), and the start ends with its cause. 0 for an empty login.
int ZalogujPrzyStarcie(Tdm1& dm, QString& nazwa, int& idOperatora, const QString& login, const QString& haslo,
                       const LoginPrompts& prompts);

// The login item of the main menu (Logowanie1Click without the window): when nobody is
// logged in (level 0 or less), runs the interactive login and writes event 1 (level above
// 0) or 2 with the current operator id; otherwise logs out (level 0, no event).
void PrzelaczLogowanie(Tdm1& dm, int& poziom, int& idOperatora, QString& nazwa, const LoginPrompts& prompts);

}  // namespace vyx
