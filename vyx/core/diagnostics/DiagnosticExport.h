#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The diagnostic data export: a zip of the database file and of every file of "data",
// then either the upload through the maker's upload tool with a notice mail, or a pack
// that the user carries to a computer with network access. No window: the diagnostics
// window runs these steps.
namespace vyx {

// The maker's accounts, from the section "Diagnostyka" of "vyx3.ini". The passwords
// default to the maker's values; the mail server and addresses are the maker's to
// supply and stay empty until set.
struct UstawieniaDiagnostyki {
    QString serwer;             // Serwer: the maker's outgoing mail server
    QString konto;              // Konto: the maker's account name
    QString adresKonta;         // AdresKonta: the account's address
    QString hasloKonta;         // HasloKonta
    QString adresSerwisu;       // AdresSerwisu: where the notice goes
    QString uzytkownikWysylki;  // UzytkownikWysylki: the upload tool's account
    QString hasloWysylki;       // HasloWysylki
};
inline constexpr char kSekcjaDiagnostyki[] = "Diagnostyka";
UstawieniaDiagnostyki CzytajUstawieniaDiagnostyki(const QString& folderProgramu);

// The key of the first setting the upload's notice cannot go without that is empty:
// "Serwer" (the mail server), then "AdresSerwisu" (the recipient); empty when both are set.
QString missingUploadSetting(const UstawieniaDiagnostyki& u);

// "YYYY_MM_DD" of the day below the chosen folder.
QString FolderDocelowyDiagnostyki(const QString& wybrany, const QDate& dzien);

// The notice mail task file's text: "[task]", host, username, usermail, password (as
// given, scrambled), subject, to, "SSL=1", "port=465", "repeatcount=2 ", "[body]", then
// the body's lines.
QByteArray TekstZadaniaDiagnostyki(const UstawieniaDiagnostyki& u, const QString& zakodowaneHaslo, const QString& temat,
                                   const QStringList* tresc);

class DiagnosticExport {
public:
    // `plikBazy`: the main database's connection string; a path on a server
    // ("host:path") takes the program folder's "vyx3.gdb".
    DiagnosticExport(QString folderProgramu, QString plikBazy, QString wersja);

    UstawieniaDiagnostyki ustawienia;
    std::function<QDateTime()> zegar = [] { return QDateTime::currentDateTime(); };
    // Starts a program without waiting; true when it started.
    std::function<bool(const QString& program, const QStringList& argumenty, const QString& folder)> uruchom;
    std::function<QString(const QString&)> zakodujHaslo;  // default: ZakodujHaslo

    QString sciezka(const QString& wzgledna) const;
    QString plikBazy() const;

    // Creates "WORKDIR/TMPFILES", "TRANSMIT/SEND" and "WORKDIR/TRANSFER".
    bool przygotujFoldery(QString& blad) const;
    // Builds the diagnostic zip in "WORKDIR/TMPFILES" (under a temporary name, renamed
    // when complete and read back) and sets `zip` to its path.
    bool SpakujDaneDiagnostyczne(QString& zip, QString& blad) const;
    // Moves the zip into "TRANSMIT/SEND", then WyslijDiagnostyke.
    bool WyslijPrzezInternet(const QString& zip, const QString& firma, QString& blad) const;
    // Writes "trans2.txt", starts the upload tool and, once it started, writes the notice.
    bool WyslijDiagnostyke(const QString& zipWyslany, const QString& firma, QString& blad) const;
    // The pack in "WORKDIR/TRANSFER" and the target folder with the maker's sender.
    bool ZapiszDiagnostykeDoFolderu(const QString& zip, const QString& firma, const QString& cel, QString& blad) const;
    // Empties "WORKDIR/TRANSFER", read-only files included.
    void WyczyscFolderTransfer() const;
    // Packs "Trabelin.exe", "konfig.ini", "company.txt" and the zip of "WORKDIR/TRANSFER"
    // (the ones there) into the pack beside them and removes the four.
    bool SpakujPaczke(const QString& nazwaZipu, QString& paczka, QString& blad) const;
    // Writes the notice mail task file into "EMAIL_SENDER"; false on a write error
    // (no part of a file stays).
    bool ZapiszZadanieEmailDiagnostyki(const QString& temat, const QStringList* tresc = nullptr) const;

    QString ostatniPlikZadania() const { return ostatniEmt_; }

private:
    QString znacznikCzasu() const;

    QString folder_;
    QString baza_;
    QString wersja_;
    mutable QString ostatniEmt_;
};

// Writes a text file under a temporary name and renames it; false on any error.
bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& tresc);
// Builds a zip of the files (entry names: their file names) under a temporary name,
// reads it back and renames it; false on any error (nothing stays).
bool ZbudujZip(const QString& sciezka, const QStringList& pliki, QString& blad);

}  // namespace vyx
