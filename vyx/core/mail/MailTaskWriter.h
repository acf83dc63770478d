#pragma once

#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "vyx/core/mail/MailSettings.h"

namespace vyx {

// The folder of the mail task files below the program folder, and the mail sender's
// folder of the files it gave up on.
inline constexpr char kMailTaskFolder[] = "EMAIL_SENDER";
inline constexpr char kMailFailedFolder[] = "EMAIL_SENDER/failed";

// The name of a task file: hour_minute_second_random_millisecond.emt, in decimal
// without leading zeros (09:05:07.062 with 413 gives "9_5_7_413_62.emt").
QString NazwaPlikuZadania(const QTime& czas, int losowa);

// The header values of a task file.
struct NaglowekZadania {
    QString host;
    QString username;
    QString usermail;
    QString password;  // as given, already scrambled
    QString subject;
    QString to;
};

// The text of a task file (UTF-8, each line ended by a line break): "[task]", the header
// values, the `transport` lines (port and SSL, in the order the caller gives them),
// "repeatcount=2 ", "[body]", then the body's lines. A line break in a header value
// becomes a blank, so a value never adds a line of its own.
QByteArray TekstPlikuZadania(const NaglowekZadania& naglowek, const QStringList& transport, const QStringList* tresc);

// The text of a mail task file: the settings' server, user and sender, the password,
// subject and addressee, then port and SSL.
QByteArray TekstZadaniaEmail(const TMailUstaw& ustawienia, const QString& zakodowaneHaslo, const QString& adresat,
                             const QString& temat, const QStringList* tresc);

// A task file as the mail sender reads it back.
struct ZadanieEmail {
    QString host;
    QString username;
    QString usermail;
    QString password;  // scrambled
    QString subject;
    QString to;
    int port = 25;
    bool ssl = false;
    int repeatcount = 2;
    QStringList body;
};
// Reads a task file's text; false (with `blad` set) when "[task]" or "[body]" is missing,
// the host or the addressee is empty, or the port is no number from 1 to 65535 (0 stands
// for 465 with SSL, else 25). Lines may end in CR LF.
bool CzytajZadanieEmail(const QByteArray& tekst, ZadanieEmail& z, QString& blad);

// ZapiszZadanieEmail: writes one mail task file into "EMAIL_SENDER" of the program
// folder (created when missing) for the mail sender. The file is written under a
// temporary name, readable by its owner only (it carries the reversible password), and
// renamed when complete, so the sender never reads a half file; a name already taken
// gets a new random part. The settings are read at each call.
class MailTaskWriter {
public:
    explicit MailTaskWriter(QString folderProgramu);

    std::function<QDateTime()> zegar = [] { return QDateTime::currentDateTime(); };
    std::function<int()> losowa;  // 0..999; default: the system's random source
    std::function<void(TMailUstaw&)> czytajUstawienia;
    std::function<QString(const QString&)> zakodujHaslo;  // default: ZakodujHaslo

    // ok := true when the file was written completely; unchanged otherwise (nothing is
    // shown and no part of a file stays behind).
    void ZapiszZadanieEmail(const QString& adresat, const QString& temat, bool& ok,
                            const QStringList* tresc = nullptr) const;

    // The path of the last file written (empty before the first).
    QString ostatniPlik() const { return ostatni_; }

private:
    QString folder_;
    mutable QString ostatni_;
};

}  // namespace vyx
