#pragma once

#include <QList>
#include <QString>

class Tdm1;

// Reading and writing one USER_VYX row.
namespace vyx {

// Rights index meaning "the stored level stays": a user whose level has no entry of its
// own in the pick-list (for example 75) keeps it when edited.
inline constexpr int kUprawnieniaBezZmian = -1;

// One user as edited.
struct TUzytkownikUstawienia {
    QString login;
    QString nazwa;
    // Pick-list index 0..4 (UserRights.h), or kUprawnieniaBezZmian.
    qint32 uprawnienia = 0;
    // The stored level, as read (shown for a level outside the pick-list).
    qint32 poziomZapisany = 0;
    // A new password as typed; empty when read. Written as a salted hash; on a change,
    // empty keeps the stored password.
    QString haslo;
};

// Inserts a row (the password's hash, also of an empty password). False when the
// database refused it (an existing login): the write is rolled back, and `errorText`
// (when given) gets the database's message.
bool DodajUzytkownika(Tdm1& dm, const TUzytkownikUstawienia& u, int kosztHasla = -1, QString* errorText = nullptr);
// Updates the row of the record's login: name always, level unless the index is
// kUprawnieniaBezZmian, the password only when one was typed. False on a refused write.
bool ZmienUzytkownika(Tdm1& dm, const TUzytkownikUstawienia& u, int kosztHasla = -1, QString* errorText = nullptr);
// The refusal to show when the login or the name cannot be stored unchanged in its
// USER_VYX column (characters its character set lacks, or longer than the column); empty
// when both fit. Checked before DodajUzytkownika and ZmienUzytkownika.
QString userTextRefusal(Tdm1& dm, const TUzytkownikUstawienia& u);
// Reads one user; a missing login leaves the record cleared. The password is never read
// back. Database errors reach the caller (db::Error).
void CzytajUzytkownika(Tdm1& dm, const QString& login, TUzytkownikUstawienia& u);

// One row of the user list.
struct WierszListyUzytkownikow {
    QString login;   // LOGIN_VYX
    QString nazwa;   // USER_NAME
    int poziom = 0;  // USER_RIGHTS
};
// The user list's order clause for list column 0 (login) or 1 (name), ascending or not,
// from a fixed list; empty for any other column (no order).
QString KlauzulaSortowaniaUzytkownikow(int kolumna, bool rosnaco);
// Every USER_VYX row in that order, read with the module's user-list statement
// (IBQueryUserAll, left open). Database errors reach the caller.
QList<WierszListyUzytkownikow> CzytajListeUzytkownikow(Tdm1& dm, int kolumnaSortowania, bool rosnaco);

}  // namespace vyx
