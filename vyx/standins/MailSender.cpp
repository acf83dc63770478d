/*
 * Works through a folder of mail tasks and keeps each task's state in its file name. A pass first
 * sets aside claims whose process is gone, then takes the task files in name order: claim by
 * rename, read, parse, decode the password, try to send, and at the end delete the file, set it
 * aside or give it back. Sending and waiting go through replaceable function members whose
 * defaults use libcurl and a thread sleep. The stop request is looked at between tasks and during
 * the pause between tries, not during a transfer.
 */
#include "vyx/standins/MailSender.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <sys/types.h>

#include <curl/curl.h>

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "common/ini/IniFile.h"
#include "vyx/core/mail/MailPassword.h"
#include "vyx/standins/SmtpMessage.h"

namespace vyx {

namespace {

// The message being uploaded and how far libcurl has read into it; pozycja runs from 0 to
// dane.size().
struct Czytanie {
    QByteArray dane;
    qsizetype pozycja = 0;
};

// libcurl's read callback: copies the next piece, at most rozmiar * ile bytes. When nothing is
// left it returns 0, which libcurl takes as the end of the upload. A message of 1000 bytes with
// room for 400 gives 400, 400, 200 and 0.
size_t czytajDane(char* bufor, size_t rozmiar, size_t ile, void* userp)
{
    auto* c = static_cast<Czytanie*>(userp);
    const size_t n = std::min(rozmiar * ile, size_t(c->dane.size() - c->pozycja));
    std::memcpy(bufor, c->dane.constData() + c->pozycja, n);
    c->pozycja += qsizetype(n);
    return n;
}

// The local static runs curl_global_init once in the process, at the first call; C++ makes a
// second thread wait until that is done.
void uruchomCurl()
{
    static const bool gotowe = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)gotowe;
}

}  // namespace

// Starts from the struct's defaults and hands each number over as its key's fallback; without the
// file the defaults come back untouched.
UstawieniaNadawcy CzytajUstawieniaNadawcy(const QString& plikIni)
{
    UstawieniaNadawcy u;
    if (!QFileInfo::exists(plikIni))
        return u;
    ini::IniFile ini(plikIni);
    const QString s = QStringLiteral("smtp");
    u.plikCa = ini.ReadString(s, QStringLiteral("CAFile"));
    // Zero is allowed: the next try then follows without a pause.
    u.przerwaMiedzyProbamiMs
        = std::max(0, ini.ReadInteger(s, QStringLiteral("RetryPauseMs"), u.przerwaMiedzyProbamiMs));
    // The floor of 100 ms keeps a zero or negative setting from making the loop over the folder
    // spin.
    u.przerwaMiedzyPrzejsciamiMs
        = std::max(100, ini.ReadInteger(s, QStringLiteral("IntervalMs"), u.przerwaMiedzyPrzejsciamiMs));
    // At least 1, because libcurl reads 0 as its own default for connecting and as no limit for
    // the whole transfer.
    u.czasNaPolaczenieS = std::max(1, ini.ReadInteger(s, QStringLiteral("TimeoutSeconds"), u.czasNaPolaczenieS));
    return u;
}

WynikWysylki WyslijPrzezSmtp(const ZadanieEmail& z, const QString& haslo, const UstawieniaNadawcy& u)
{
    uruchomCurl();
    WynikWysylki w;
    const QStringList odbiorcy = AdresyOdbiorcow(z.to);
    // Checked before a curl handle exists, so this way out has nothing to free.
    if (odbiorcy.isEmpty()) {
        w.blad = QStringLiteral("no addressee");
        return w;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        w.blad = QStringLiteral("libcurl cannot start");
        return w;
    }
    const QByteArray url = (z.ssl ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) + z.host.toUtf8()
        + ':' + QByteArray::number(z.port);
    const QByteArray od = '<' + z.usermail.toUtf8() + '>';
    const QByteArray uzytkownik = z.username.toUtf8();
    const QByteArray hasloUtf8 = haslo.toUtf8();
    const QByteArray ca = u.plikCa.toUtf8();
    // Built anew for each try, so the Date line carries the time of the try and not that of the
    // task.
    Czytanie dane{WiadomoscSmtp(z.usermail, odbiorcy, z.subject, z.body, QDateTime::currentDateTime())};
    // libcurl keeps pointers to this list, to dane and to bladCurl without copying them, so all
    // three must live until curl_easy_perform has returned.
    curl_slist* lista = nullptr;
    QList<QByteArray> adresy;
    for (const QString& a : odbiorcy) {
        adresy << '<' + a.toUtf8() + '>';
        lista = curl_slist_append(lista, adresy.back().constData());
    }
    // Zeroed, so that an empty first byte after a failure means libcurl left no detail.
    char bladCurl[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, bladCurl);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, od.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, lista);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, czytajDane);
    curl_easy_setopt(curl, CURLOPT_READDATA, &dane);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not go together with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(u.czasNaPolaczenieS));
    // The limit for the whole try, connecting included: 30 seconds for the connection give 120 in
    // all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(4 * u.czasNaPolaczenieS));
    if (!uzytkownik.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, uzytkownik.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, hasloUtf8.constData());
    }
    if (z.ssl && !ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    const CURLcode wynik = curl_easy_perform(curl);
    if (wynik == CURLE_OK) {
        w.przyjeta = true;
    } else {
        w.blad = QString::fromUtf8(bladCurl[0] ? bladCurl : curl_easy_strerror(wynik));
    }
    curl_slist_free_all(lista);
    curl_easy_cleanup(curl);
    return w;
}

// The default wyslij captures this to reach u_, so it belongs to this one object; a copied sender
// would still call through the first.
MailSender::MailSender(QString folder, UstawieniaNadawcy ustawienia)
    : folder_(std::move(folder))
    , u_(std::move(ustawienia))
{
    wyslij = [this](const ZadanieEmail& z, const QString& haslo) { return WyslijPrzezSmtp(z, haslo, u_); };
    czekaj = [](int ms) { QThread::msleep(ulong(ms)); };
}

// Opens and closes the log for each line; when it cannot be opened the line is dropped and the
// sending goes on.
void MailSender::dziennik(const QString& linia) const
{
    QFile f(QDir(folder_).filePath(QStringLiteral("ms.log")));
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + linia + QLatin1Char('\n'))
                    .toUtf8());
}

void MailSender::odloz(const QString& plik, const QString& powod, const QString& nazwa) const
{
    const QString nieudane = QDir(folder_).filePath(QStringLiteral("failed"));
    QDir().mkpath(nieudane);
    QString cel = QDir(nieudane).filePath(nazwa);
    // QFile::rename does not overwrite, so a free name is looked for first: a.emt, then a.emt.1,
    // then a.emt.2.
    for (int i = 1; QFileInfo::exists(cel); ++i)
        cel = QDir(nieudane).filePath(QStringLiteral("%1.%2").arg(nazwa).arg(i));
    if (!QFile::rename(plik, cel))
        QFile::remove(plik);  // it must not be sent again and again
    dziennik(QStringLiteral("failed %1: %2").arg(nazwa, powod));
}

// Task a.emt claimed by process 41 becomes a.emt.41.sending, a name the "*.emt" filter of a pass
// no longer matches.
QString MailSender::zajmij(const QString& nazwa) const
{
    QDir folder(folder_);
    const QString zajety = folder.filePath(
        nazwa + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid()) + QLatin1String(kZajety));
    // One rename (never a copy): it succeeds for one sender only, another that listed the
    // file too finds it gone.
    return ::rename(QFile::encodeName(folder.filePath(nazwa)).constData(), QFile::encodeName(zajety).constData()) == 0
        ? zajety
        : QString();
}

void MailSender::odlozPorzucone() const
{
    QDir folder(folder_);
    for (const QString& nazwa : folder.entryList({QStringLiteral("*.emt.*") + QLatin1String(kZajety)}, QDir::Files)) {
        // "<task>.<pid>.sending": the sender that claimed it ended while sending it. Its mail
        // may have gone out: it is set aside, never sent again.
        const QString srodek = nazwa.chopped(int(qstrlen(kZajety)));
        // For a.emt.41.sending the middle part is a.emt.41; the last dot parts the pid 41 from the
        // task name a.emt, even when that name has dots of its own.
        const qsizetype kropka = srodek.lastIndexOf(QLatin1Char('.'));
        bool liczba = false;
        const qint64 pid = srodek.mid(kropka + 1).toLongLong(&liczba);
        // Signal 0 delivers nothing, and success means that a process with this pid exists, so its
        // claim is left alone. A pid of 0 or below is skipped first, because kill would take it
        // for a process group.
        if (!liczba || pid <= 0 || ::kill(pid_t(pid), 0) == 0)
            continue;
        odloz(folder.filePath(nazwa), QStringLiteral("its sender ended while sending it"), srodek.left(kropka));
    }
}

// The folder is listed once, so a task that arrives during the pass waits for the next one.
int MailSender::przejscie()
{
    int wyslane = 0;
    odlozPorzucone();
    QDir folder(folder_);
    const QStringList pliki = folder.entryList({QStringLiteral("*.emt")}, QDir::Files, QDir::Name);
    for (const QString& nazwa : pliki) {
        // Asked before the claim, so a stop leaves the remaining tasks under their own names.
        if (koniec())
            break;
        const QString sciezka = zajmij(nazwa);
        if (sciezka.isEmpty())
            continue;  // claimed by another sender, or being removed
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) {
            odloz(sciezka, f.errorString(), nazwa);
            continue;
        }
        const QByteArray tekst = f.readAll();
        f.close();
        ZadanieEmail z;
        QString blad;
        if (!CzytajZadanieEmail(tekst, z, blad)) {
            odloz(sciezka, blad, nazwa);
            continue;
        }
        const std::optional<QString> haslo = OdkodujHaslo(z.password);
        if (!haslo) {
            odloz(sciezka, QStringLiteral("the password line cannot be read"), nazwa);
            continue;
        }
        bool przyjeta = false;
        bool przerwana = false;
        for (int proba = 1; proba <= z.repeatcount && !przyjeta; ++proba) {
            // Waited in slices of at most 100 ms, so a stop is noticed soon: 250 ms become 100,
            // 100 and 50.
            if (proba > 1) {
                // The pause between tries ends with the sender's end: its mail has not gone out.
                for (int czekano = 0; czekano < u_.przerwaMiedzyProbamiMs && !koniec(); czekano += 100)
                    czekaj(std::min(100, u_.przerwaMiedzyProbamiMs - czekano));
                if (koniec()) {
                    przerwana = true;
                    break;
                }
            }
            const WynikWysylki w = wyslij(z, *haslo);
            przyjeta = w.przyjeta;
            if (!przyjeta)
                blad = w.blad;
        }
        if (przerwana) {
            // Back under its own name: the next sender tries it again.
            if (!QFile::rename(sciezka, folder.filePath(nazwa)))
                odloz(sciezka, QStringLiteral("its sender ended between its tries"), nazwa);
            break;
        }
        if (przyjeta) {
            ++wyslane;
            // The claimed name is no task: left behind, it is never sent again.
            QFile::remove(sciezka);
            dziennik(QStringLiteral("sent %1 to %2").arg(nazwa, z.to));
        } else {
            // The reason in the log joins the number of tries with the error of the last one.
            odloz(sciezka, QStringLiteral("%1 tries: %2").arg(z.repeatcount).arg(blad), nazwa);
        }
    }
    return wyslane;
}

}  // namespace vyx
