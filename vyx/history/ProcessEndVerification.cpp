/*
 * Unpacks the daily data zips around a process's end into the data folder, then has the register
 * images there imported again for that process. Wykonaj drives it: ArchiwaDni lists the dated
 * zips, RozpakujArchiwumDnia extracts the chosen ones on a worker, and the callbacks in Uslugi
 * find and import the images. The images are looked up only after the extraction, because the zips
 * may bring the very files being searched for. A zip or image that fails adds a line to bledy_ and
 * the next one is still tried; a run that isn't cancelled returns true when that list is empty.
 */
#include "vyx/history/ProcessEndVerification.h"

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "common/platform/ProgramEnd.h"
#include "common/platform/WorkerThread.h"

namespace vyx {

namespace {

// "<year>_<month>_<day>.zip": the numbers around the first two "_" and before the first ".".
QDate dataArchiwum(const QString& nazwa)
{
    // A missing separator is carried on as -1 through the later searches, so one test of kropka
    // covers all three. For "2024_05_17.zip" p1 is 4, p2 is 7 and kropka is 10, which cuts out
    // "2024", "05" and "17".
    const int p1 = nazwa.indexOf(QLatin1Char('_'));
    const int p2 = p1 < 0 ? -1 : nazwa.indexOf(QLatin1Char('_'), p1 + 1);
    const int kropka = p2 < 0 ? -1 : nazwa.indexOf(QLatin1Char('.'), p2 + 1);
    if (kropka < 0)
        return {};
    bool ok1 = false;
    bool ok2 = false;
    bool ok3 = false;
    const int rok = nazwa.left(p1).toInt(&ok1);
    const int miesiac = nazwa.mid(p1 + 1, p2 - p1 - 1).toInt(&ok2);
    const int dzien = nazwa.mid(p2 + 1, kropka - p2 - 1).toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return {};
    // Numbers that form no calendar day, such as month 13, give an invalid QDate, which ArchiwaDni
    // drops just like a name that doesn't parse.
    return QDate(rok, miesiac, dzien);
}

// The entry's path below the folder; empty when the name would leave it.
QString bezpiecznaSciezka(const QString& folder, QString nazwa)
{
    // With only "/" left as separator, the checks below and the split see each folder of the path.
    nazwa.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (nazwa.isEmpty() || nazwa.startsWith(QLatin1Char('/')) || nazwa.contains(QLatin1Char(':')))
        return {};
    const QStringList czesci = nazwa.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only a part that is exactly ".." is refused; a name like "a..b.dat" still passes.
    if (czesci.isEmpty() || czesci.contains(QLatin1String("..")))
        return {};
    const QString baza = QDir::cleanPath(QDir(folder).absolutePath());
    const QString sciezka = QDir::cleanPath(baza + QLatin1Char('/') + czesci.join(QLatin1Char('/')));
    // The "/" after baza matters: without it a sibling such as "data2" would match "data". It also
    // refuses the name ".", which cleans down to the folder itself.
    if (!sciezka.startsWith(baza + QLatin1Char('/')))
        return {};
    return sciezka;
}

}  // namespace

QList<ArchiwumDnia> ArchiwaDni(const QString& folder)
{
    QList<ArchiwumDnia> lista;
    const QStringList nazwy = QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    for (const QString& n : nazwy)
        if (const QDate d = dataArchiwum(n); d.isValid())
            lista << ArchiwumDnia{n, d};
    // Name order isn't date order when numbers lack leading zeros: "2024_10_1.zip" is listed
    // before "2024_9_1.zip". Wykonaj stops at the first later day and so needs ascending dates.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const ArchiwumDnia& a, const ArchiwumDnia& b) { return a.data < b.data; });
    return lista;
}

WynikRozpakowania RozpakujArchiwumDnia(const QString& zip, const QString& folder, const LimityArchiwum& limity,
                                       const std::function<bool()>& przerwano)
{
    WynikRozpakowania w;
    QuaZip archiwum(zip);
    if (!archiwum.open(QuaZip::mdUnzip)) {
        w.odczytany = false;
        return w;
    }
    constexpr qint64 kBlok = 64 * 1024;
    QByteArray bufor(kBlok, Qt::Uninitialized);
    // Grows only when an entry is committed, so skipped, refused or failed entries use up none of
    // the zip's limit. With the default limits eight entries of exactly 64 MiB fit into 512 MiB
    // and a ninth is refused.
    qint64 razemArchiwum = 0;
    for (bool dalej = archiwum.goToFirstFile(); dalej; dalej = archiwum.goToNextFile()) {
        const QString nazwa = archiwum.getCurrentFileName();
        if (nazwa.endsWith(QLatin1Char('/')))
            continue;  // a folder entry: folders are made for the files in them
        const QString cel = bezpiecznaSciezka(folder, nazwa);
        if (cel.isEmpty()) {
            w.pozaFolderem << nazwa;
            continue;
        }
        if (QFileInfo::exists(cel))
            continue;  // the image already in the folder is kept
        QuaZipFileInfo64 info;
        if (!archiwum.getCurrentFileInfo(&info)) {
            // One unreadable entry marks the whole result as not read, but the entries after it
            // are still tried.
            w.odczytany = false;
            continue;
        }
        // The stated size is an unsigned 64-bit number and could turn negative as qint64. Capping
        // it at one byte over the zip's limit keeps it positive and still too large: with 512 MiB
        // a stated 2^63 becomes 536870913 and is refused.
        const qint64 podany = qint64(std::min<quint64>(info.uncompressedSize, quint64(limity.archiwum) + 1));
        if (podany > limity.wpis || razemArchiwum + podany > limity.archiwum) {
            w.zaDuze << nazwa;
            continue;
        }
        QuaZipFile wpis(&archiwum);
        if (!wpis.open(QIODevice::ReadOnly)) {
            w.odczytany = false;
            continue;
        }
        QDir().mkpath(QFileInfo(cel).absolutePath());
        QSaveFile plik(cel);
        bool dobrze = plik.open(QIODevice::WriteOnly);
        bool zaDuzy = false;
        qint64 razem = 0;
        while (dobrze) {
            if (przerwano && przerwano()) {
                w.przerwano = true;
                break;
            }
            const qint64 n = wpis.read(bufor.data(), kBlok);
            if (n < 0) {
                dobrze = false;
                break;
            }
            if (n == 0)
                break;
            razem += n;
            // The stated size may lie: what the entry really gives counts.
            if (razem > limity.wpis || razemArchiwum + razem > limity.archiwum) {
                zaDuzy = true;
                break;
            }
            dobrze = plik.write(bufor.constData(), n) == n;
        }
        // Closing comes before the test because the entry's CRC is checked on close and a mismatch
        // shows in getZipError(). commit() stands last in the condition, so the file gets its
        // final name only when everything before it held.
        wpis.close();
        if (dobrze && !zaDuzy && !w.przerwano && wpis.getZipError() == UNZ_OK && plik.commit()) {
            razemArchiwum += razem;
        } else {
            // Nothing partial may stay under the final name: the exists() check above would take
            // it for an image already present and keep it on the next run.
            plik.cancelWriting();
            if (zaDuzy)
                w.zaDuze << nazwa;
            else if (!w.przerwano)
                w.odczytany = false;
        }
        // Files committed before the cancel stay in the folder.
        if (w.przerwano)
            break;
    }
    archiwum.close();
    if (archiwum.getZipError() != UNZ_OK)
        w.odczytany = false;
    return w;
}

ProcessEndVerification::ProcessEndVerification(QString folderDanych, Uslugi uslugi)
    : folder_(std::move(folderDanych))
    , u_(std::move(uslugi))
{
}

bool ProcessEndVerification::Wykonaj(const Proces& proces)
{
    // The lists describe the latest run only, so one object can serve several processes in turn.
    rozpakowane_.clear();
    przeczytane_.clear();
    bledy_.clear();
    // An empty END_DT reads as the zero date.
    const QDateTime koniec = proces.koniec.isValid() ? proces.koniec : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    const QDate dzienKonca = koniec.date();
    // The zips of the end day and of the first later day.
    QList<ArchiwumDnia> archiwa;
    // The dates ascend, so the loop passes over earlier zips, takes those of the end day and stops
    // after one later zip. With an end on the 5th and zips of the 4th, 5th, 8th and 9th, it takes
    // the 5th and the 8th.
    for (const ArchiwumDnia& a : ArchiwaDni(folder_)) {
        if (a.data < dzienKonca)
            continue;
        archiwa << a;
        if (a.data > dzienKonca)
            break;
    }
    bool przerwano = false;
    const auto rozpakuj = [&] {
        for (int i = 0; i < archiwa.size() && !przerwano; ++i) {
            const ArchiwumDnia& a = archiwa[i];
            if (u_.postep)
                u_.postep(i + 1, int(archiwa.size()), a.nazwa);
            const WynikRozpakowania w
                = RozpakujArchiwumDnia(QDir(folder_).filePath(a.nazwa), folder_, u_.limity, u_.przerwano);
            if (!w.odczytany)
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista", "Архив не прочитан: %1").arg(a.nazwa);
            for (const QString& o : w.pozaFolderem)
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista",
                                                      "Файл вне папки данных пропущен: %1 (%2)")
                              .arg(o, a.nazwa);
            for (const QString& o : w.zaDuze)
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista",
                                                      "Файл в архиве больше допустимого, пропущен: %1 (%2)")
                              .arg(o, a.nazwa);
            if (w.przerwano) {
                przerwano = true;
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista", "Распаковка прервана: %1").arg(a.nazwa);
            }
            rozpakowane_ << a.nazwa;
        }
    };
    // Off the window thread, the window answering meanwhile.
    platform::runOnWorker(rozpakuj);
    // After a cancel no image is looked up; bledy_ already names the zip at which the extraction
    // stopped.
    if (przerwano)
        return false;
    // Without a positive controller process number no image is imported, and the result rests on
    // the zips alone.
    if (proces.nrProcesuSterownika > 0 && u_.znajdzPliki) {
        // A valid end gives a range of one day from that moment: an end on 5 May at 14:30 searches
        // up to 6 May at 14:30.
        const QStringList pliki = u_.znajdzPliki(folder_, 10000, proces.idLogger,
                                                 proces.koniec.isValid() ? koniec : QDateTime(), koniec.addDays(1));
        for (const QString& plik : pliki) {
            // Cancelled, or the program ends: the files not read yet are said as unread.
            if (platform::programEnding() || (u_.przerwano && u_.przerwano())) {
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista", "Файл не прочитан: %1").arg(plik);
                continue;
            }
            if (u_.pompuj)
                u_.pompuj();
            // Stays -1, meaning not read, when there is no import callback or when it throws a
            // std::exception, so one bad image doesn't keep the others from being tried.
            int wynik = -1;
            try {
                if (u_.weryfikujPlik)
                    wynik = u_.weryfikujPlik(QDir(folder_).filePath(plik), proces.idLogger, proces.nrProcesuSterownika);
            } catch (const std::exception&) {
                wynik = -1;
            }
            if (wynik == 0)
                przeczytane_ << plik;
            else
                bledy_ << QCoreApplication::translate("vyx::TFormProcesyLista", "Файл не прочитан: %1").arg(plik);
            if (u_.pompuj)
                u_.pompuj();
        }
    }
    return bledy_.isEmpty();
}

}  // namespace vyx
