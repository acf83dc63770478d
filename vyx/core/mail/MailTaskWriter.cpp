/*
 * Builds the text of a mail task, puts it into the task folder and parses such a text back.
 * ZapiszZadanieEmail fetches the settings, has the password scrambled, passes both through
 * TekstZadaniaEmail to TekstPlikuZadania, and renames the finished temporary file to a name from
 * NazwaPlikuZadania. CzytajZadanieEmail is the counterpart and must stay in step with the keys
 * written: a key it does not know is skipped without an error.
 */
#include "vyx/core/mail/MailTaskWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include "vyx/core/mail/MailPassword.h"

namespace vyx {

namespace {

// Works on its own copy and swaps character for character, so the length stays the same: "a\r\nb"
// becomes "a", two blanks and "b". U+2028 and U+2029 are the Unicode line and paragraph
// separators.
QString jednaLinia(QString tekst)
{
    for (QChar& c : tekst)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029))
            c = QLatin1Char(' ');
    return tekst;
}

constexpr int kProbyNazwy = 20;

}  // namespace

QString NazwaPlikuZadania(const QTime& czas, int losowa)
{
    return QStringLiteral("%1_%2_%3_%4_%5.emt")
        .arg(czas.hour())
        .arg(czas.minute())
        .arg(czas.second())
        .arg(losowa)
        .arg(czas.msec());
}

QByteArray TekstPlikuZadania(const NaglowekZadania& n, const QStringList& transport, const QStringList* tresc)
{
    QStringList linie{
        QStringLiteral("[task]"),
        QStringLiteral("host=") + jednaLinia(n.host),
        QStringLiteral("username=") + jednaLinia(n.username),
        QStringLiteral("usermail=") + jednaLinia(n.usermail),
        QStringLiteral("password=") + jednaLinia(n.password),
        QStringLiteral("subject=") + jednaLinia(n.subject),
        QStringLiteral("to=") + jednaLinia(n.to),
    };
    linie += transport;
    // The reader trims the count, so the trailing blank does not matter to it. "[body]" must
    // follow the last header line, because keys are looked for only above it.
    linie << QStringLiteral("repeatcount=2 ") << QStringLiteral("[body]");
    if (tresc)
        linie += *tresc;
    QByteArray wynik;
    for (const QString& l : std::as_const(linie))
        wynik += l.toUtf8() + '\n';
    return wynik;
}

QByteArray TekstZadaniaEmail(const TMailUstaw& u, const QString& zakodowaneHaslo, const QString& adresat,
                             const QString& temat, const QStringList* tresc)
{
    const NaglowekZadania naglowek{u.serwer, u.uzytkownik, u.nadawca, zakodowaneHaslo, temat, adresat};
    return TekstPlikuZadania(
        naglowek,
        {QStringLiteral("port=") + QString::number(u.port), u.ssl ? QStringLiteral("SSL=1") : QStringLiteral("SSL=0")},
        tresc);
}

bool CzytajZadanieEmail(const QByteArray& tekst, ZadanieEmail& z, QString& blad)
{
    // Drops what an earlier call left. After a false return z can hold the fields parsed so far,
    // so it is usable only after true.
    z = ZadanieEmail{};
    QStringList linie = QString::fromUtf8(tekst).split(QLatin1Char('\n'));
    for (QString& l : linie)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // The writer ends each line with a break, so split() gives one empty piece too many: "x\n"
    // becomes "x" and "". Only that piece goes; empty lines at the end of the body stay.
    if (!linie.isEmpty() && linie.back().isEmpty())
        linie.removeLast();
    if (linie.isEmpty() || linie.front() != QLatin1String("[task]")) {
        blad = QStringLiteral("no [task] line");
        return false;
    }
    // The first exact match ends the header; a later "[body]" line is ordinary body text.
    const qsizetype koniecNaglowka = linie.indexOf(QStringLiteral("[body]"));
    if (koniecNaglowka < 0) {
        blad = QStringLiteral("no [body] line");
        return false;
    }
    QString port = QStringLiteral("25");
    QString ssl;
    QString powtorzenia = QStringLiteral("2");
    for (qsizetype i = 1; i < koniecNaglowka; ++i) {
        const QString& l = linie.at(i);
        // Only the first "=" separates, so "subject=a=b" gives the value "a=b".
        const qsizetype rowna = l.indexOf(QLatin1Char('='));
        if (rowna < 0)
            continue;
        const QString klucz = l.left(rowna).trimmed().toLower();
        // Kept untrimmed for the user name, password and subject, where outer blanks can belong to
        // the value.
        const QString wartosc = l.mid(rowna + 1);
        if (klucz == QLatin1String("host"))
            z.host = wartosc.trimmed();
        else if (klucz == QLatin1String("username"))
            z.username = wartosc;
        else if (klucz == QLatin1String("usermail"))
            z.usermail = wartosc.trimmed();
        else if (klucz == QLatin1String("password"))
            z.password = wartosc;
        else if (klucz == QLatin1String("subject"))
            z.subject = wartosc;
        else if (klucz == QLatin1String("to"))
            z.to = wartosc.trimmed();
        else if (klucz == QLatin1String("port"))
            port = wartosc.trimmed();
        else if (klucz == QLatin1String("ssl"))
            ssl = wartosc.trimmed();
        else if (klucz == QLatin1String("repeatcount"))
            powtorzenia = wartosc.trimmed();
    }
    z.body = linie.mid(koniecNaglowka + 1);
    // Must be settled before the port, since port 0 becomes 465 or 25 depending on it.
    z.ssl = ssl == QLatin1String("1");
    bool ok = false;
    z.port = port.toInt(&ok);
    // A stored port 0 is the settings window's "25": the usual port of the kind.
    if (ok && z.port == 0)
        z.port = z.ssl ? 465 : 25;
    if (!ok || z.port < 1 || z.port > 65535) {
        blad = QStringLiteral("port \"%1\" is no port number").arg(port);
        return false;
    }
    // A text that is no number converts to 0 and so ends as 1, like 0 and negative counts; a
    // missing line gives 2.
    z.repeatcount = std::max(1, powtorzenia.toInt());
    if (z.host.isEmpty() || z.to.isEmpty()) {
        blad = z.host.isEmpty() ? QStringLiteral("no host") : QStringLiteral("no addressee");
        return false;
    }
    return true;
}

MailTaskWriter::MailTaskWriter(QString folderProgramu)
    : folder_(std::move(folderProgramu))
{
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

void MailTaskWriter::ZapiszZadanieEmail(const QString& adresat, const QString& temat, bool& ok,
                                        const QStringList* tresc) const
{
    // An exception from the callbacks or the file work ends in the empty handler, which leaves ok
    // as the caller set it.
    try {
        const QString folder = folder_ + QLatin1String(kMailTaskFolder);
        if (!QDir().mkpath(folder))
            return;
        const QTime czas = zegar().time();
        TMailUstaw u;
        if (czytajUstawienia)
            czytajUstawienia(u);
        const QString haslo = zakodujHaslo ? zakodujHaslo(u.haslo) : ZakodujHaslo(u.haslo);
        const QByteArray tekst = TekstZadaniaEmail(u, haslo, adresat, temat, tresc);

        // The sender takes only *.emt files: the temporary name ends otherwise.
        QTemporaryFile plik(folder + QStringLiteral("/zadanie_XXXXXX.tmp"));
        if (!plik.open())
            return;
        // Set before the first byte is written, so the password is never in a file with wider
        // rights.
        plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The flush brings out write errors that buffering would hide until later. On return the
        // destructor removes the temporary file.
        if (plik.write(tekst) != tekst.size() || !plik.flush())
            return;
        // The time part stays fixed and only the random part changes between tries. When the tries
        // run out, ok stays unchanged and the temporary file is removed.
        for (int proba = 0; proba < kProbyNazwy; ++proba) {
            const int los = losowa ? losowa() : int(QRandomGenerator::global()->bounded(1000));
            const QString cel = folder + QLatin1Char('/') + NazwaPlikuZadania(czas, los);
            if (QFile::exists(cel))
                continue;
            // rename() never replaces a file: a name taken meanwhile is tried again.
            if (plik.rename(cel)) {
                // Without this the QTemporaryFile destructor would delete the finished task under
                // its new name.
                plik.setAutoRemove(false);
                ostatni_ = cel;
                ok = true;
                return;
            }
        }
    } catch (...) {
    }
}

}  // namespace vyx
