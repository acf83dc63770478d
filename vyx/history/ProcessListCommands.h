#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyx {

// The process list's commands without the window: the remarks' text, the approval line
// and the grid's text export (their database work is in ProcessListStore).

// --- Remarks and approval ----------------------------------------------------------------

// The memo's text from the stored remarks: an older "{\rtf" text loses its control words;
// UTF-8 where the bytes are valid UTF-8, else Windows-1251.
QString tekstUwag(const QByteArray& uwagi);
// The remarks as stored: the memo's lines joined with CR LF, in Windows-1251.
QByteArray uwagiZTekstu(const QString& tekst);

// The approval line: now in the short date and long time format of the locale, " : ",
// "Процесс принято" (approved) or "Процесс не принимаются " (withdrawn), " : ", the login.
QString liniaZatwierdzenia(const QDateTime& teraz, bool zatwierdzony, const QString& login, const QLocale& locale);

// --- Text export --------------------------------------------------------------------------

// EksportujSiatke: line 1 the titles of every grid column (hidden ones too), then one line
// per row with the text of every column, each field followed by a TAB; Windows-1251, CR LF;
// written to a temporary name that replaces the file only when everything was written.
bool EksportujSiatke(const QString& fileName, const QStringList& tytuly, const QList<QStringList>& wiersze,
                     QString* error = nullptr);

}  // namespace vyx
