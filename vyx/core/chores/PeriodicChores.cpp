/*
 * Runs the main window's background chores by comparing stored reference times with the clock in
 * use. The hourly reference serves two of them: sprawdzZipDanych only tests it, while
 * obowiazkiGodzinowe tests it and sets it to the present, so within a pass the zip check has to
 * come first. The zip and the night optimisation record a day number in the repair ini before they
 * start. Starting the archive tool or the optimisation ends the hourly block early, which the
 * caller learns from the true result.
 */
#include "vyx/core/chores/PeriodicChores.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "common/ini/IniFile.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"

namespace vyx {

namespace {
const QString kOpcje = QStringLiteral("Opcje");

// One entry into the open archive; false on any error.
bool dodajWpis(QuaZip& zip, const QString& nazwa, const QByteArray& dane, const QDateTime& czas)
{
    QuaZipFile wpis(&zip);
    QuaZipNewInfo info(nazwa);
    info.dateTime = czas;
    if (!wpis.open(QIODevice::WriteOnly, info))
        return false;
    const bool zapisane = wpis.write(dane) == dane.size();
    wpis.close();
    return zapisane && wpis.getZipError() == UNZ_OK;
}

// The entries of an archive and their contents; false when it cannot be read whole
// (each entry's CRC is checked as it is closed).
bool czytajArchiwum(const QString& sciezka, QList<QPair<QString, QByteArray>>& wpisy)
{
    QuaZip zip(sciezka);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    for (bool dalej = zip.goToFirstFile(); dalej; dalej = zip.goToNextFile()) {
        QuaZipFile wpis(&zip);
        if (!wpis.open(QIODevice::ReadOnly))
            return false;
        const QByteArray dane = wpis.readAll();
        const QString nazwa = wpis.getActualFileName();
        wpis.close();
        if (wpis.getZipError() != UNZ_OK)
            return false;
        wpisy.append({nazwa, dane});
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// A name not yet in the archive: "x.log", then "x_2.log", "x_3.log", ...
QString wolnaNazwaWpisu(const QString& nazwa, const QSet<QString>& zajete)
{
    if (!zajete.contains(nazwa))
        return nazwa;
    // The number goes before the last extension only: a taken "a.b.log" gives "a.b_2.log", and a
    // name without a suffix, such as "x", gives "x_2".
    const QFileInfo f(nazwa);
    const QString rozszerzenie = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    for (int n = 2;; ++n) {
        const QString kandydat = f.completeBaseName() + QStringLiteral("_%1").arg(n) + rozszerzenie;
        if (!zajete.contains(kandydat))
            return kandydat;
    }
}
}  // namespace

PeriodicChores::PeriodicChores(UslugiObowiazkow u)
    : u_(std::move(u))
{
    const QDateTime t = teraz();
    // Started at 12:00, the reference is 11:45 and the hour is up at 12:45; two calls of
    // cofnijCzasGodzinowy move it to 11:25, and the hour is up at 12:25.
    godzinowy_ = t.addSecs(-15 * 60);
    minutowy_ = t;
}

void PeriodicChores::dziennik(const QString& linia) const
{
    if (u_.dziennik)
        u_.dziennik(linia);
}

bool PeriodicChores::godzinaMinela() const
{
    return godzinowy_.secsTo(teraz()) >= 60 * 60;
}

void PeriodicChores::zapiszNaprawa(const QString& klucz, int wartosc) const
{
    ini::IniFile plik(QDir(u_.folderProgramu).filePath(QLatin1String(kRepairIniFile)));
    plik.WriteInteger(kOpcje, klucz, wartosc);
}

void PeriodicChores::cofnijCzasGodzinowy()
{
    godzinowy_ = godzinowy_.addSecs(-10 * 60);
}

void PeriodicChores::sprawdzZipDanych()
{
    if (u_.trybSieciowy || !godzinaMinela())
        return;
    const RepairSettings naprawa = loadRepairSettings(u_.folderProgramu);
    const int dzis = numerDnia(teraz().date());
    // With LastZip 100, days 101 and 102 are passed over and day 103 is the first to zip again.
    if (naprawa.LastZip + 2 >= dzis)
        return;
    // Written before the work, so that a run cut off midway is not repeated on the next pass; a
    // reported failure or an exception puts 0 back, which lifts the wait.
    zapiszNaprawa(QStringLiteral("LastZip"), dzis);
    bool dobrze = false;
    try {
        dobrze = SpakujDaneLogow();
    } catch (...) {
        dobrze = false;
    }
    if (!dobrze)
        zapiszNaprawa(QStringLiteral("LastZip"), 0);
}

bool PeriodicChores::SpakujDaneLogow()
{
    const QDir dane(QDir(u_.folderProgramu).filePath(QStringLiteral("data")));
    const QDate d = teraz().date();
    const QString archiwum = dane.filePath(QStringLiteral("%1_%2_%3.zip").arg(d.year()).arg(d.month()).arg(d.day()));
    QStringList pliki;
    for (const QString& wzor : {QStringLiteral("*.log"), QStringLiteral("*.txt")})
        for (const QString& n : dane.entryList({wzor}, QDir::Files, QDir::Name))
            pliki << dane.filePath(n);
    // Having nothing to zip counts as success, so the caller keeps today's LastZip instead of
    // resetting it.
    if (pliki.isEmpty())
        return true;

    // A second zip of the day adds to the day's archive.
    QList<QPair<QString, QByteArray>> stare;
    if (QFileInfo::exists(archiwum) && !czytajArchiwum(archiwum, stare)) {
        dziennik(QStringLiteral("data-log zip: the archive %1 cannot be read; nothing zipped").arg(archiwum));
        return false;
    }
    const QString tymczasowe = archiwum + QStringLiteral(".part");
    QFile::remove(tymczasowe);
    QList<QPair<QString, QByteArray>> oczekiwane = stare;
    bool dobrze = true;
    {
        QuaZip zip(tymczasowe);
        dobrze = zip.open(QuaZip::mdCreate);
        QSet<QString> zajete;
        for (const auto& [nazwa, tresc] : std::as_const(stare)) {
            // Old entries get the present time, since czytajArchiwum hands back only names and
            // contents; their names are reserved so that a new file of the same name gets a
            // numbered one.
            dobrze = dobrze && dodajWpis(zip, nazwa, tresc, teraz());
            zajete.insert(nazwa);
        }
        for (const QString& sciezka : std::as_const(pliki)) {
            if (!dobrze)
                break;
            QFile f(sciezka);
            if (!f.open(QIODevice::ReadOnly)) {
                dziennik(QStringLiteral("data-log zip: %1 cannot be read; nothing zipped").arg(sciezka));
                dobrze = false;
                break;
            }
            const QByteArray tresc = f.readAll();
            const QString nazwa = wolnaNazwaWpisu(QFileInfo(sciezka).fileName(), zajete);
            zajete.insert(nazwa);
            dobrze = dodajWpis(zip, nazwa, tresc, QFileInfo(sciezka).lastModified());
            oczekiwane.append({nazwa, tresc});
        }
        // Closed before the status is read, as closing writes the archive's directory; the inner
        // block also ends the QuaZip object before the file is opened again for reading.
        if (zip.isOpen())
            zip.close();
        dobrze = dobrze && zip.getZipError() == UNZ_OK;
    }
    // Read back whole before anything is deleted.
    QList<QPair<QString, QByteArray>> zapisane;
    // Names, bytes and order all have to match; otherwise the partial file goes, and both the
    // originals and the day's earlier archive stay as they were.
    if (!dobrze || !czytajArchiwum(tymczasowe, zapisane) || zapisane != oczekiwane) {
        QFile::remove(tymczasowe);
        return false;
    }
    if (std::rename(QFile::encodeName(tymczasowe).constData(), QFile::encodeName(archiwum).constData()) != 0) {
        QFile::remove(tymczasowe);
        return false;
    }
    for (const QString& sciezka : std::as_const(pliki))
        QFile::remove(sciezka);  // a failed delete is skipped
    return true;
}

void PeriodicChores::chmuraCoMinute()
{
    const QDateTime t = teraz();
    if (minutowy_.secsTo(t) < 60)
        return;
    // Moved before the checks below, so a missing program or a connector still running is also
    // looked at only once a minute.
    minutowy_ = t;
    const QString program = QDir(u_.folderProgramu).filePath(QLatin1String(kCloudConnectorProgram));
    if (!QFileInfo::exists(program) || !u_.uruchomWTle || *chmuraDziala_)
        return;
    // One connector at a time: a slow run is not joined by another every minute.
    std::shared_ptr<bool> dziala = chmuraDziala_;
    *dziala = true;
    // The flag is already set at this point, so an end reported at once is not overwritten; a
    // failed start gets no callback and has to be cleared here.
    if (!u_.uruchomWTle(program, {}, [dziala](int) { *dziala = false; }))
        *dziala = false;
}

bool PeriodicChores::SprawdzCzyUruchomicArchiwum()
{
    const AutoArchiveSettings a = loadAutoArchiveSettings(u_.folderProgramu);
    if (a.AutomaticArchiveActive == 0)
        return false;
    const QDate ostatnie = dataDnia(a.LastArchive);
    int rok = ostatnie.year();
    int miesiac = ostatnie.month() + a.monthArchive;
    // Carries months past December into the year: a last archive in November 2024 with
    // monthArchive 3 gives month 14, so February 2025.
    while (miesiac > 12) {
        miesiac -= 12;
        ++rok;
    }
    const QDate termin(rok, miesiac, 1);
    const QDateTime t = teraz();
    // Due from the first of that month, but only on days from ArchiveDay on: with ArchiveDay 10, 1
    // to 9 February are refused, and so are 1 to 9 March if the archive is still due then.
    if (!termin.isValid() || t.date() < termin || t.date().day() < a.ArchiveDay)
        return false;
    const QString program = QDir(u_.folderProgramu).filePath(QLatin1String(kAutoArchiveProgram));
    if (!QFileInfo::exists(program) || !u_.uruchom)
        return false;
    return u_.uruchom(program, {});
}

bool PeriodicChores::obowiazkiGodzinowe()
{
    if (u_.trybSieciowy || !godzinaMinela())
        return false;
    // Reset before the chores, so one that fails or throws waits for the next hour rather than
    // running again on the next pass.
    godzinowy_ = teraz();
    if (SprawdzCzyUruchomicArchiwum())
        return true;
    const RepairSettings naprawa = loadRepairSettings(u_.folderProgramu);
    const QDateTime t = teraz();
    const int dzis = numerDnia(t.date());
    // The hours cover 3:00 to 7:59, and neither an optimisation nor a restore may be recorded for
    // today or a later day.
    if (!u_.pominAutomatyczneOpty && dzis > naprawa.lastOptyVYX3 && dzis > naprawa.LastRestore && t.time().hour() >= 3
        && t.time().hour() <= 7) {
        // Once a night: a tool that did not start is not tried again before the next night.
        zapiszNaprawa(QStringLiteral("lastOptyVYX3"), dzis);
        if (optymalizujIZamknij(QStringLiteral("night optimisation")))
            return true;
    }
    if (u_.kopiaOkresowa)
        u_.kopiaOkresowa();
    return false;
}

bool PeriodicChores::optymalizujIZamknij(const QString& powod)
{
    if (!u_.optymalizuj || !u_.optymalizuj()) {
        dziennik(powod + QStringLiteral(": the database tool did not start; the program goes on"));
        return false;
    }
    if (u_.zamknijOkno)
        u_.zamknijOkno();
    return true;
}

void PeriodicChores::TimerDeadlockTimer(bool polaczona, bool breakTransmit)
{
    if (u_.trybSieciowy || !polaczona || breakTransmit)
        return;
    dziennik(QStringLiteral("deadlock watchdog: no visit for its whole interval"));
    optymalizujIZamknij(QStringLiteral("deadlock watchdog"));
}

}  // namespace vyx
