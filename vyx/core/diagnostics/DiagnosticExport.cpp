/*
 * Collects the database file and the files of the data folder into a checked zip and hands it on
 * in one of two ways. One moves the zip to the send folder, starts the upload tool on it and
 * writes a mail task as notice. The other gathers it with the tool's files in the transfer folder,
 * packs them again and copies that package to a chosen folder. The working folders lie under the
 * program folder and have to exist before packing, which przygotujFoldery sees to. Failing steps
 * return false, mostly with a message in blad.
 */
#include "vyx/core/diagnostics/DiagnosticExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "common/ini/IniFile.h"
#include "common/platform/ChildProcess.h"
#include "vyx/core/mail/MailPassword.h"
#include "vyx/core/mail/MailTaskWriter.h"

namespace vyx {

namespace {

constexpr char kTmpFiles[] = "WORKDIR/TMPFILES";
constexpr char kSend[] = "TRANSMIT/SEND";
constexpr char kTransfer[] = "WORKDIR/TRANSFER";
constexpr char kData[] = "data";
constexpr char kUploadTool[] = "Trabelin.exe";
constexpr char kUploadSettings[] = "konfig.ini";
constexpr char kCompany[] = "company.txt";
constexpr char kUploadTask[] = "trans2.txt";
// Files are read and zipped in pieces of 1 MiB (1048576 bytes), so a large database is not held in
// memory whole.
constexpr qint64 kBlok = 1 << 20;

// Copies over an existing file; false when it cannot.
bool kopiujNadpisz(const QString& z, const QString& do_)
{
    // Checked before the target is touched: a missing source leaves an existing target as it was.
    if (!QFileInfo::exists(z))
        return false;
    if (QFileInfo::exists(do_)) {
        // A read-only target may refuse deletion, so it is made writable first. It has to go
        // because QFile::copy does not overwrite; if the removal fails, the copy fails too and the
        // result is false.
        QFile::setPermissions(do_, QFile::permissions(do_) | QFile::WriteOwner);
        QFile::remove(do_);
    }
    return QFile::copy(z, do_);
}

// Adds one file under its bare name, without its folder. An empty file skips the loop and becomes
// an empty entry.
bool dodajPlik(QuaZip& zip, const QString& sciezka, QString& blad)
{
    QFile zrodlo(sciezka);
    if (!zrodlo.open(QIODevice::ReadOnly)) {
        blad = QStringLiteral("%1: %2").arg(sciezka, zrodlo.errorString());
        return false;
    }
    const QFileInfo fi(sciezka);
    QuaZipFile wpis(&zip);
    QuaZipNewInfo info(fi.fileName(), sciezka);
    if (!wpis.open(QIODevice::WriteOnly, info)) {
        blad = QStringLiteral("%1: zip error %2").arg(sciezka).arg(wpis.getZipError());
        return false;
    }
    bool dobrze = true;
    while (dobrze && !zrodlo.atEnd()) {
        const QByteArray kawalek = zrodlo.read(kBlok);
        // An empty read counts as a failure only together with a file error; otherwise writing
        // zero bytes passes the size comparison.
        if (kawalek.isEmpty() && zrodlo.error() != QFileDevice::NoError)
            dobrze = false;
        else
            dobrze = wpis.write(kawalek) == kawalek.size();
    }
    if (zrodlo.error() != QFileDevice::NoError)
        dobrze = false;
    // Closing finishes the compressed entry, so the zip error is asked for only afterwards.
    wpis.close();
    if (!dobrze || wpis.getZipError() != UNZ_OK) {
        blad = QStringLiteral("%1: cannot be zipped").arg(sciezka);
        return false;
    }
    return true;
}

// Reads every entry back (the CRC is checked as each one closes).
bool sprawdzZip(const QString& sciezka, int ileWpisow)
{
    QuaZip zip(sciezka);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    // Counting the entries catches an archive that opens well but holds fewer files than were put
    // in, since goToNextFile also ends the loop when it fails.
    int ile = 0;
    for (bool dalej = zip.goToFirstFile(); dalej; dalej = zip.goToNextFile()) {
        QuaZipFile wpis(&zip);
        if (!wpis.open(QIODevice::ReadOnly))
            return false;
        while (!wpis.atEnd())
            if (wpis.read(kBlok).isEmpty() && !wpis.atEnd())
                return false;
        wpis.close();
        if (wpis.getZipError() != UNZ_OK)
            return false;
        ++ile;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK && ile == ileWpisow;
}

}  // namespace

// Reads the settings afresh from the ini file in the program folder. Serwer, Konto, AdresKonta and
// AdresSerwisu are given no fallback here; missingUploadSetting looks at the first and last of
// them.
UstawieniaDiagnostyki CzytajUstawieniaDiagnostyki(const QString& folderProgramu)
{
    const ini::IniFile ini(QDir(folderProgramu).filePath(QStringLiteral("vyx3.ini")));
    const QString s = QString::fromLatin1(kSekcjaDiagnostyki);
    UstawieniaDiagnostyki u;
    u.serwer = ini.ReadString(s, QStringLiteral("Serwer"));
    u.konto = ini.ReadString(s, QStringLiteral("Konto"));
    u.adresKonta = ini.ReadString(s, QStringLiteral("AdresKonta"));
    u.hasloKonta = ini.ReadString(s, QStringLiteral("HasloKonta"), QStringLiteral("kot5819"));
    u.adresSerwisu = ini.ReadString(s, QStringLiteral("AdresSerwisu"));
    u.uzytkownikWysylki = ini.ReadString(s, QStringLiteral("UzytkownikWysylki"), QStringLiteral("bramkaz"));
    u.hasloWysylki = ini.ReadString(s, QStringLiteral("HasloWysylki"), QStringLiteral("bramkaz"));
    return u;
}

// Gives the ini key of the first required setting that is empty or only blanks, and an empty
// string when both are filled in.
QString missingUploadSetting(const UstawieniaDiagnostyki& u)
{
    if (u.serwer.trimmed().isEmpty())
        return QStringLiteral("Serwer");
    if (u.adresSerwisu.trimmed().isEmpty())
        return QStringLiteral("AdresSerwisu");
    return {};
}

// Only builds the path and creates nothing. The parts are padded with zeros, so month 3 and day 7
// give 03 and 07 and the folders sort by date.
QString FolderDocelowyDiagnostyki(const QString& wybrany, const QDate& dzien)
{
    return QDir(wybrany).filePath(QStringLiteral("%1_%2_%3")
                                      .arg(dzien.year(), 4, 10, QLatin1Char('0'))
                                      .arg(dzien.month(), 2, 10, QLatin1Char('0'))
                                      .arg(dzien.day(), 2, 10, QLatin1Char('0')));
}

// The password must come in already encoded, as it goes into the header unchanged. The header is
// filled by position, so the order of the values has to follow the fields of NaglowekZadania.
QByteArray TekstZadaniaDiagnostyki(const UstawieniaDiagnostyki& u, const QString& zakodowaneHaslo, const QString& temat,
                                   const QStringList* tresc)
{
    const NaglowekZadania naglowek{u.serwer, u.konto, u.adresKonta, zakodowaneHaslo, temat, u.adresSerwisu};
    return TekstPlikuZadania(naglowek, {QStringLiteral("SSL=1"), QStringLiteral("port=465")}, tresc);
}

bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& tresc)
{
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // After a short write the temporary file is dropped, and a file already under this name keeps
    // its old content.
    if (f.write(tresc) != tresc.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Builds the archive under a ".part" name and gives it the final name only once it has read back
// whole, so a failed build leaves an earlier archive in place.
bool ZbudujZip(const QString& sciezka, const QStringList& pliki, QString& blad)
{
    const QString tymczasowy = sciezka + QStringLiteral(".part");
    QFile::remove(tymczasowy);
    bool dobrze = true;
    {
        // The block ends the QuaZip object before the file is read back and renamed, as an open
        // handle could block the rename.
        QuaZip zip(tymczasowy);
        if (!zip.open(QuaZip::mdCreate)) {
            blad = QStringLiteral("%1: cannot be created").arg(tymczasowy);
            return false;
        }
        for (const QString& p : pliki)
            if (!(dobrze = dodajPlik(zip, p, blad)))
                break;
        zip.close();
        // Closing writes the archive's directory, so a full disk may show only here. The test is
        // skipped after an earlier failure, which keeps the message of dodajPlik.
        if (dobrze && zip.getZipError() != UNZ_OK) {
            blad = QStringLiteral("%1: cannot be written").arg(tymczasowy);
            dobrze = false;
        }
    }
    if (dobrze && !sprawdzZip(tymczasowy, int(pliki.size()))) {
        blad = QStringLiteral("%1: the zip does not read back").arg(tymczasowy);
        dobrze = false;
    }
    if (dobrze) {
        // QFile::rename does not replace an existing file, so the old archive has to go first.
        QFile::remove(sciezka);
        if (!QFile::rename(tymczasowy, sciezka)) {
            blad = QStringLiteral("%1: cannot be renamed").arg(tymczasowy);
            dobrze = false;
        }
    }
    if (!dobrze)
        QFile::remove(tymczasowy);
    return dobrze;
}

DiagnosticExport::DiagnosticExport(QString folderProgramu, QString plikBazy, QString wersja)
    : folder_(std::move(folderProgramu))
    , baza_(std::move(plikBazy))
    , wersja_(std::move(wersja))
{
    // Starting a program goes through this callable; WyslijDiagnostyke treats an empty one like a
    // failed start.
    uruchom = [](const QString& program, const QStringList& argumenty, const QString& folder) {
        return platform::startDetached(program, argumenty, folder);
    };
}

QString DiagnosticExport::sciezka(const QString& wzgledna) const
{
    return QDir(folder_).filePath(wzgledna);
}

QString DiagnosticExport::plikBazy() const
{
    // "host:path" names a server's file; a one-letter drive is a local path.
    const qsizetype dwukropek = baza_.indexOf(QLatin1Char(':'));
    // The colon's position is -1 for "base.gdb", 1 for "D:/base.gdb" and 4 for "host:/base.gdb";
    // only the last exceeds 1. For a server's file the local vyx3.gdb of the program folder is
    // taken instead.
    const bool naSerwerze = dwukropek > 1;
    if (baza_.isEmpty() || naSerwerze)
        return sciezka(QStringLiteral("vyx3.gdb"));
    // A relative path counts from the program folder, not from the process's current one.
    return QDir::isAbsolutePath(baza_) ? baza_ : sciezka(baza_);
}

// Reads the clock once, so date and time belong together. The parts are not padded: 9:05:03 ends
// in "9_5_3". Two stamps within one second are equal, and the later file then replaces the earlier
// one.
QString DiagnosticExport::znacznikCzasu() const
{
    const QDateTime t = zegar();
    return QStringLiteral("%1_%2_%3_%4_%5_%6")
        .arg(t.date().year())
        .arg(t.date().month())
        .arg(t.date().day())
        .arg(t.time().hour())
        .arg(t.time().minute())
        .arg(t.time().second());
}

// Must succeed before packing or sending, because the later steps write into these three folders
// without creating them. A folder that exists but is not writable gives the same message as one
// that cannot be made.
bool DiagnosticExport::przygotujFoldery(QString& blad) const
{
    for (const char* f : {kTmpFiles, kSend, kTransfer}) {
        const QString p = sciezka(QString::fromLatin1(f));
        if (!QDir().mkpath(p) || !QFileInfo(p).isWritable()) {
            blad = QStringLiteral("%1: cannot be created").arg(p);
            return false;
        }
    }
    return true;
}

// Packs the database first, then the data folder's files by name, hidden ones included but no
// subfolders. A missing data folder is fine, a missing database file fails the zip. The parameter
// zip is set only on success.
bool DiagnosticExport::SpakujDaneDiagnostyczne(QString& zip, QString& blad) const
{
    QStringList pliki{plikBazy()};
    const QDir dane(sciezka(QString::fromLatin1(kData)));
    if (dane.exists())
        for (const QString& n : dane.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            pliki << dane.filePath(n);
    const QString nazwa = znacznikCzasu() + QStringLiteral("VER") + wersja_ + QStringLiteral(".zip");
    const QString cel = QDir(sciezka(QString::fromLatin1(kTmpFiles))).filePath(nazwa);
    if (!ZbudujZip(cel, pliki, blad))
        return false;
    zip = cel;
    return true;
}

bool DiagnosticExport::WyslijPrzezInternet(const QString& zip, const QString& firma, QString& blad) const
{
    const QString wyslany = QDir(sciezka(QString::fromLatin1(kSend))).filePath(QFileInfo(zip).fileName());
    if (!kopiujNadpisz(zip, wyslany)) {
        blad = QStringLiteral("%1: cannot be copied to %2").arg(zip, wyslany);
        return false;
    }
    // Removed only after the copy succeeded. From here the zip lies in the send folder and stays
    // there if a later step fails.
    QFile::remove(zip);
    return WyslijDiagnostyke(wyslany, firma, blad);
}

// The task file is written before the tool starts, because the arguments name it. True means that
// the tool was started and the notice written; the outcome of the transfer is not read here.
bool DiagnosticExport::WyslijDiagnostyke(const QString& zipWyslany, const QString& firma, QString& blad) const
{
    // The task names the mask *.zip rather than this one file, so a zip left from a failed start
    // falls under it as well.
    const QString zadanie = QStringLiteral("[WYSYLKA]\n")
        + QDir::toNativeSeparators(sciezka(QString::fromLatin1(kSend))) + QDir::separator()
        + QStringLiteral("*.zip\n/VYXDiagn/\n");
    if (!ZapiszPlikAtomowo(sciezka(QString::fromLatin1(kUploadTask)), zadanie.toUtf8())) {
        blad = QStringLiteral("%1: cannot be written").arg(sciezka(QString::fromLatin1(kUploadTask)));
        return false;
    }
    const QStringList argumenty{QStringLiteral("/M"),
                                QStringLiteral("/i"),
                                QString::fromLatin1(kUploadSettings),
                                QStringLiteral("/t"),
                                QString::fromLatin1(kUploadTask),
                                QStringLiteral("/u"),
                                ustawienia.uzytkownikWysylki,
                                QStringLiteral("/p"),
                                ustawienia.hasloWysylki};
    // The settings and task files are passed by bare name, which is why the program folder goes
    // along as the folder to run in.
    if (!uruchom || !uruchom(sciezka(QString::fromLatin1(kUploadTool)), argumenty, folder_)) {
        blad = QStringLiteral("%1 did not start; the zip stays in %2 for a later send")
                   .arg(sciezka(QString::fromLatin1(kUploadTool)), sciezka(QString::fromLatin1(kSend)));
        return false;
    }
    const QString temat
        = QStringLiteral("VYX4 plik: ") + QFileInfo(zipWyslany).fileName() + QStringLiteral(" Firma: ") + firma;
    if (!ZapiszZadanieEmailDiagnostyki(temat)) {
        blad = QStringLiteral("the notice mail task file cannot be written");
        return false;
    }
    return true;
}

bool DiagnosticExport::ZapiszZadanieEmailDiagnostyki(const QString& temat, const QStringList* tresc) const
{
    const QDir emt(sciezka(QString::fromLatin1(kMailTaskFolder)));
    if (!QDir().mkpath(emt.path()))
        return false;
    // The name holds only hour, minute and second, so a task written at the same time of day
    // replaces the one before.
    const QTime t = zegar().time();
    const QString plik = emt.filePath(QStringLiteral("%1_%2_%3.emt").arg(t.hour()).arg(t.minute()).arg(t.second()));
    // A zakodujHaslo callable, when set, takes the place of the built-in encoding.
    const QString haslo = zakodujHaslo ? zakodujHaslo(ustawienia.hasloKonta) : ZakodujHaslo(ustawienia.hasloKonta);
    // Written under a temporary name readable by its owner only (it holds the
    // reversible password), then renamed.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray tekst = TekstZadaniaDiagnostyki(ustawienia, haslo, temat, tresc);
    // A short write returns without a commit, and QSaveFile then discards its temporary file.
    // ostatniEmt_ therefore names only a task file that was really put in place.
    if (f.write(tekst) != tekst.size() || !f.commit())
        return false;
    ostatniEmt_ = plik;
    return true;
}

// Deletes the files directly in the transfer folder, making read-only ones writable first.
// Subfolders stay, and a file that cannot be deleted is passed over.
void DiagnosticExport::WyczyscFolderTransfer() const
{
    const QDir t(sciezka(QString::fromLatin1(kTransfer)));
    for (const QString& n : t.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString p = t.filePath(n);
        QFile::setPermissions(p, QFile::permissions(p) | QFile::WriteOwner | QFile::ReadOwner);
        QFile::remove(p);
    }
}

bool DiagnosticExport::SpakujPaczke(const QString& nazwaZipu, QString& paczka, QString& blad) const
{
    const QDir t(sciezka(QString::fromLatin1(kTransfer)));
    QStringList pliki;
    // Only these four names are considered and missing ones are left out: with just the company
    // file and the zip present, the package has two entries.
    for (const QString& n : {QString::fromLatin1(kUploadTool), QString::fromLatin1(kUploadSettings),
                             QString::fromLatin1(kCompany), nazwaZipu})
        if (QFileInfo::exists(t.filePath(n)))
            pliki << t.filePath(n);
    const QString cel = t.filePath(znacznikCzasu() + QStringLiteral("PACK.zip"));
    const bool spakowana = ZbudujZip(cel, pliki, blad);
    // The loose files go whether or not the packing worked; paczka is set only when it did.
    for (const QString& p : std::as_const(pliki))
        QFile::remove(p);
    if (spakowana)
        paczka = cel;
    return spakowana;
}

// Clears the transfer folder first, so leftovers of an earlier export do not get into this
// package, then fills it, packs it and copies the result to cel.
bool DiagnosticExport::ZapiszDiagnostykeDoFolderu(const QString& zip, const QString& firma, const QString& cel,
                                                  QString& blad) const
{
    const QDir t(sciezka(QString::fromLatin1(kTransfer)));
    WyczyscFolderTransfer();
    const QString zipTransfer = t.filePath(QFileInfo(zip).fileName());
    if (!kopiujNadpisz(zip, zipTransfer)) {
        blad = QStringLiteral("%1: cannot be copied to %2").arg(zip, zipTransfer);
        return false;
    }
    QFile::remove(zip);
    // The maker's files are optional: a missing one is skipped.
    for (const char* n : {kUploadTool, kUploadSettings})
        kopiujNadpisz(sciezka(QString::fromLatin1(n)), t.filePath(QString::fromLatin1(n)));
    if (!ZapiszPlikAtomowo(t.filePath(QString::fromLatin1(kCompany)), (firma + QLatin1Char('\n')).toUtf8())) {
        blad = QStringLiteral("%1: cannot be written").arg(t.filePath(QString::fromLatin1(kCompany)));
        return false;
    }
    QString paczka;
    if (!SpakujPaczke(QFileInfo(zip).fileName(), paczka, blad))
        return false;
    if (!QDir().mkpath(cel)) {
        blad = QStringLiteral("%1: cannot be created").arg(cel);
        return false;
    }
    const QDir c(cel);
    // These copies go next to the package, not into it, and their results are ignored, so a
    // missing one does not stop the export.
    for (const char* n : {"Dorvino.exe", "ZipDll.dll", "UnzDll.dll"})
        kopiujNadpisz(sciezka(QString::fromLatin1(n)), c.filePath(QString::fromLatin1(n)));
    // The package also remains in the transfer folder, after success or failure, until the next
    // WyczyscFolderTransfer.
    if (!kopiujNadpisz(paczka, c.filePath(QFileInfo(paczka).fileName()))) {
        blad = QStringLiteral("%1: cannot be copied to %2").arg(paczka, cel);
        return false;
    }
    return true;
}

}  // namespace vyx
