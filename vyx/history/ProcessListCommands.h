#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Tdm1;

namespace vyx {

// The database work of the process list's commands, without the window: the remarks and
// the approval, the completeness of a process and the grid's text export.

// --- Remarks and approval ----------------------------------------------------------------

// The memo's text from the stored remarks: an older "{\rtf" text loses its control words;
// UTF-8 where the bytes are valid UTF-8, else Windows-1251.
QString tekstUwag(const QByteArray& uwagi);
// The remarks as stored: the memo's lines joined with CR LF, in Windows-1251.
QByteArray uwagiZTekstu(const QString& tekst);

// The approval line: now in the short date and long time format of the locale, " : ",
// "Процесс принято" (approved) or "Процесс не принимаются " (withdrawn), " : ", the login.
QString liniaZatwierdzenia(const QDateTime& teraz, bool zatwierdzony, const QString& login, const QLocale& locale);

// The login (USER_VYX.LOGIN_VYX) of the operator id; empty when there is no such user.
QString loginOperatora(Tdm1& dm, int idOperatora);

// Stores the remarks of the process and, when the approval differs from the one the row
// had, its ZATWIERDZONY. Each write runs in its own transaction; false (with the reason in
// *error) when one failed (the failed write is rolled back).
bool ZapiszUwagiProcesu(Tdm1& dm, int idProces, const QByteArray& uwagi, int zatwierdzony, int poprzedni,
                        QString* error = nullptr);

// --- Completeness -------------------------------------------------------------------------

// Closes an unfinished process (END_DT empty) at its last sample: END_DT := max(SAMPLE_DT).
// A process with END_DT set, or without samples, is left as it is. False (with *error)
// when the update failed and was rolled back.
bool UzupelnijKoniecProcesu(Tdm1& dm, int idProces, QString* error = nullptr);

// --- Text export --------------------------------------------------------------------------

// EksportujSiatke: line 1 the titles of every grid column (hidden ones too), then one line
// per row with the text of every column, each field followed by a TAB; Windows-1251, CR LF;
// written to a temporary name that replaces the file only when everything was written.
bool EksportujSiatke(const QString& fileName, const QStringList& tytuly, const QList<QStringList>& wiersze,
                     QString* error = nullptr);

}  // namespace vyx
