/*
 * Decides when a database backup is due, runs the external tool that makes it and records the
 * outcome. Settings come and go through callbacks, with the last backup kept as a day number. A
 * run writes naprawa.ini, moves an older backup of the same name aside, creates the folder and
 * starts the tool. A forced run waits for the exit code, while a periodic one returns at once and
 * gets it in a callback; both end in the same recording step, which updates the date and error
 * flag that the next due check reads.
 */
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QScopeGuard>

#include "common/ini/IniFile.h"
#include "common/text/DelphiTime.h"
#include "vyx/core/backup/ToolProcesses.h"

namespace vyx {

namespace {
// Day 0 of the stored day numbers, so 1 January 1900 is day 2. Changing it would shift every saved
// last-backup date.
const QDate kDzienZero(1899, 12, 30);
const QString kOpcje = QStringLiteral("opcje");
const QString kCzestotliwosc = QStringLiteral("BACKUP_FREQUENCY");
const QString kGodzina = QStringLiteral("BACKUP_TIME");
const QString kKatalog = QStringLiteral("BACKUP_DIR");
const QString kOstatnia = QStringLiteral("BACKUP_LAST");

QString zDomyslna(const QString& tekst, const QString& domyslny)
{
    return tekst.isEmpty() ? domyslny : tekst;
}

// The backup files of a folder: name, time of the last change and size.
struct StanPliku {
    QDateTime zmieniony;
    qint64 rozmiar = 0;
    bool operator==(const StanPliku&) const = default;
};
QMap<QString, StanPliku> plikiKopii(const QString& katalog)
{
    QMap<QString, StanPliku> pliki;
    for (const QFileInfo& f : QDir(katalog).entryInfoList({QStringLiteral("*.gbk")}, QDir::Files))
        pliki.insert(f.fileName(), {f.lastModified(), f.size()});
    return pliki;
}

// The backup file written since `przed` was taken: new or changed, the latest of them.
QString nowyPlikKopii(const QString& katalog, const QMap<QString, StanPliku>& przed)
{
    // A file counts when its name is new or its time or size differs from the earlier snapshot, so
    // a backup overwritten under the same name is found too. Without such a file the result is
    // empty.
    QString nazwa;
    QDateTime kiedy;
    const QMap<QString, StanPliku> teraz = plikiKopii(katalog);
    for (auto it = teraz.cbegin(); it != teraz.cend(); ++it)
        if ((!przed.contains(it.key()) || przed.value(it.key()) != *it) && (nazwa.isEmpty() || it->zmieniony > kiedy)) {
            nazwa = it.key();
            kiedy = it->zmieniony;
        }
    return nazwa.isEmpty() ? QString() : QDir(katalog).filePath(nazwa);
}
}  // namespace

qint32 numerDnia(const QDate& data)
{
    return static_cast<qint32>(kDzienZero.daysTo(data));
}

QDate dataDnia(qint32 numer)
{
    return kDzienZero.addDays(numer);
}

QString tekstGodziny(const QTime& czas)
{
    return czas.toString(QStringLiteral("HH:mm:ss"));
}

bool godzinaZTekstu(const QString& tekst, QTime& czas)
{
    // Tried from the strictest format on: "7:05:00" matches the first, "7:05" the second, and
    // other text goes to the local-format parser. On failure the caller's time is left as it was.
    const QString t = tekst.trimmed();
    for (const QString& format : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime c = QTime::fromString(t, format);
        if (c.isValid()) {
            czas = c;
            return true;
        }
    }
    const QTime c = text::CzasZTekstuLokalnego(t);
    if (!c.isValid())
        return false;
    czas = c;
    return true;
}

void CzytajKopieBezpieczenstwa(const std::function<QString(const QString&)>& czytaj, TKopiaBezpieczenstwa& k)
{
    const auto wiersz = [&](const QString& nazwa) { return czytaj ? czytaj(nazwa) : QString(); };
    // Tells a bad number from a real 0: an empty setting becomes "0" and is valid, while
    // unreadable text clears this flag.
    bool dobrze = true;
    const int czestotliwosc = zDomyslna(wiersz(kCzestotliwosc), QStringLiteral("0")).trimmed().toInt(&dobrze);
    k.Czestotliwosc = dobrze ? czestotliwosc : 0;
    bool zly = !dobrze;
    if (!godzinaZTekstu(zDomyslna(wiersz(kGodzina), QStringLiteral("00:00")), k.GodzinaKopii)) {
        k.GodzinaKopii = QTime(0, 0);
        zly = true;
    }
    k.KatalogKopii = wiersz(kKatalog);
    const int ostatnia = zDomyslna(wiersz(kOstatnia), QStringLiteral("0")).trimmed().toInt(&dobrze);
    if (dobrze)
        k.DataOstatniejKopii = ostatnia;
    else
        zly = true;
    // One unreadable value switches the periodic backup off, even when the frequency itself was
    // good. An unreadable last date also leaves the record's earlier one in place.
    if (zly)
        k.Czestotliwosc = 0;
}

void ZapiszKopieBezpieczenstwa(const std::function<bool(const QString&, const QString&)>& zapisz,
                               const TKopiaBezpieczenstwa& k)
{
    if (!zapisz)
        return;
    zapisz(kCzestotliwosc, QString::number(k.Czestotliwosc));
    zapisz(kGodzina, tekstGodziny(k.GodzinaKopii));
    zapisz(kOstatnia, QString::number(k.DataOstatniejKopii));
    zapisz(kKatalog, k.KatalogKopii);
}

bool kopiaNalezna(const TKopiaBezpieczenstwa& k, const QDateTime& teraz)
{
    // With frequency 7 and last backup on day 46000, a backup is due from day 46007 on, at or
    // after the set hour. A missed day stays due on later days, again from that hour. Frequency 0
    // turns the schedule off, and an earlier error holds it back.
    return k.Czestotliwosc > 0 && numerDnia(teraz.date()) >= k.DataOstatniejKopii + k.Czestotliwosc
        && teraz.time() >= k.GodzinaKopii && !k.BladKopii;
}

PolozenieBazy podzielNazweBazy(const QString& nazwaBazy)
{
    const qsizetype dwukropek = nazwaBazy.indexOf(QLatin1Char(':'));
    if (dwukropek < 0)
        return {QString(), nazwaBazy};  // a local file of the embedded engine
    const QString przed = nazwaBazy.left(dwukropek).trimmed();
    // A single character before the colon is taken as a drive letter: "C:\dane\baza.fdb" stays
    // whole and goes to localhost, while "serwer:C:\dane\baza.fdb" splits into "serwer" and
    // "C:\dane\baza.fdb".
    if (przed.size() > 1)
        return {przed, nazwaBazy.mid(dwukropek + 1)};
    return {QStringLiteral("localhost"), nazwaBazy};
}

bool ZapiszPlikNaprawy(const QString& folderProgramu, const QString& nazwaBazy, bool tylkoPodglad,
                       const QString& katalogKopii)
{
    // In preview mode nothing is written, yet the caller gets success.
    if (tylkoPodglad)
        return true;
    const PolozenieBazy p = podzielNazweBazy(nazwaBazy);
    ini::IniFile plik(QDir(folderProgramu).filePath(QStringLiteral("naprawa.ini")));
    plik.setAutoSave(false);
    plik.WriteString(kOpcje, QStringLiteral("serwer"), p.serwer);
    plik.WriteString(kOpcje, QStringLiteral("baza"), p.baza);
    plik.WriteString(kOpcje, QStringLiteral("BackupDirectory"), katalogKopii);
    return plik.UpdateFile();
}

QString wolnaNazwaStarejKopii(const QString& katalog, const QString& nazwaPliku)
{
    QString rdzen = nazwaPliku;
    if (rdzen.endsWith(QLatin1String(".gbk"), Qt::CaseInsensitive))
        rdzen.chop(4);
    const QDir dir(katalog);
    // Takes the first free number: "bazalast.gbk" gives "bazalastv-1.gbk", or "bazalastv-2.gbk"
    // when that exists.
    for (int n = 1;; ++n) {
        const QString kandydat = dir.filePath(rdzen + QStringLiteral("v-%1.gbk").arg(n));
        if (!QFileInfo::exists(kandydat))
            return kandydat;
    }
}

bool KopiaBazy::WykonajKopie(TKopiaBezpieczenstwa& k, bool wymuszona)
{
    if (u_.trybSieciowy)
        return false;
    // One backup at a time: a periodic one that comes due while a forced one waits (the
    // window's events run meanwhile), or a forced one while a periodic one runs, is not started.
    if (trwa_ || (!wymuszona && !kopiaNalezna(k, teraz())))
        return false;
    // The default is put into the record itself, so the recording step also saves it as the folder
    // setting.
    if (k.KatalogKopii.isEmpty())
        k.KatalogKopii = QDir(u_.folderProgramu).filePath(QStringLiteral("BACKUP"));
    ZapiszPlikNaprawy(u_.folderProgramu, u_.nazwaBazy, u_.tylkoPodglad, k.KatalogKopii);

    const ini::IniFile naprawa(QDir(u_.folderProgramu).filePath(QStringLiteral("naprawa.ini")));
    k.NazwaPlikuKopii = naprawa.ReadString(kOpcje, QStringLiteral("BackupNAme"));
    // A blank name skips the renaming. Otherwise the existing file is moved before the tool
    // starts, and a failed rename throws while no backup is marked as running.
    if (!k.NazwaPlikuKopii.trimmed().isEmpty()) {
        k.NazwaPlikuKopii += QStringLiteral("last.gbk");
        const QString stary = QDir(k.KatalogKopii).filePath(k.NazwaPlikuKopii);
        if (QFileInfo::exists(stary)) {
            const QString nowy = wolnaNazwaStarejKopii(k.KatalogKopii, k.NazwaPlikuKopii);
            if (!QFile::rename(stary, nowy))
                throw std::runtime_error(QStringLiteral("cannot rename %1 to %2").arg(stary, nowy).toStdString());
        }
    }
    if (!QDir().mkpath(k.KatalogKopii))
        throw std::runtime_error(QStringLiteral("cannot create the folder %1").arg(k.KatalogKopii).toStdString());

    const QString narzedzie = QDir(u_.folderProgramu).filePath(QLatin1String(kDatabaseToolProgram));
    const QStringList argumenty{QStringLiteral("A")};
    if (wymuszona) {
        trwa_ = true;
        // Clears the flag on every way out, exceptions included; left set, it would block all
        // later backups.
        const auto koniec = qScopeGuard([this] { trwa_ = false; });
        // Must be taken before the tool runs, as the new file is found by comparing against it.
        const QMap<QString, StanPliku> przed = plikiKopii(k.KatalogKopii);
        // Without a launcher the code is -1, which is recorded as a failed backup like any other
        // non-zero code.
        const int kod = u_.uruchomICzekaj ? u_.uruchomICzekaj(narzedzie, argumenty) : -1;
        k.PlikKopii = kod == 0 ? nowyPlikKopii(k.KatalogKopii, przed) : QString();
        k.Przerwana = kod == kProgramPrzerwany;
        wynik(k, kod == 0);
        return kod == 0;
    }
    // The periodic backup does not wait: its outcome is taken when the tool ends. The
    // record is the main window's own and outlives the tool's run.
    TKopiaBezpieczenstwa* rekord = &k;
    const bool start = u_.uruchomWTle
        && u_.uruchomWTle(narzedzie, argumenty, [this, rekord, zywy = std::weak_ptr<int>(zywy_)](int kod) {
               // The callback may come after this object is gone; the expired token then stops it
               // before any member is used.
               if (zywy.expired())
                   return;
               trwa_ = false;
               wynik(*rekord, kod == 0);
               if (koniecKopii)
                   koniecKopii(*rekord);
           });
    // A tool that did not start counts as a failed backup, so the error flag keeps the due check
    // from trying again at each call.
    if (!start) {
        wynik(k, false);
        return false;
    }
    trwa_ = true;
    return true;
}

void KopiaBazy::wynik(TKopiaBezpieczenstwa& k, bool udana)
{
    if (u_.dodajZdarzenie)
        u_.dodajZdarzenie(udana ? kZdarzenieKopiaUdana : kZdarzenieKopiaBledna);
    // Only a success moves the date. A failure keeps the old one and sets the error flag, which a
    // later successful backup, such as a forced one, clears.
    if (udana)
        k.DataOstatniejKopii = numerDnia(teraz().date());
    k.BladKopii = !udana;
    ZapiszKopieBezpieczenstwa(u_.zapiszUstawienie, k);
}

bool KopiaBazy::OptymalizujBaze(const TKopiaBezpieczenstwa& k, const QString& sciezkaProgramu)
{
    if (u_.trybSieciowy)
        return false;
    ZapiszPlikNaprawy(u_.folderProgramu, u_.nazwaBazy, u_.tylkoPodglad, k.KatalogKopii);
    const QString narzedzie = QDir(u_.folderProgramu).filePath(QLatin1String(kDatabaseToolProgram));
    // Nothing is recorded for this run: no event, date or error flag. Without a launcher the
    // result is false.
    return u_.uruchom && u_.uruchom(narzedzie, {QStringLiteral("O"), sciezkaProgramu});
}

}  // namespace vyx
