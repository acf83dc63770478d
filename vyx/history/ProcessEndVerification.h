#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyx {

// The end-of-process verification: the data-log zips of the process's end day and of the
// first later day are extracted into the "data" folder, then the controller's register
// images of the day after the process's end are read again for that process. No window:
// the caller gives the finder, the import and the message pump.

// One data-log zip of the folder and the day its name gives.
struct ArchiwumDnia {
    QString nazwa;
    QDate data;
};

// The "*.zip" names of the folder that read as "<year>_<month>_<day>.zip", by ascending
// date (names of the same day in name order); the others are skipped.
QList<ArchiwumDnia> ArchiwaDni(const QString& folder);

// What one data zip may write: a register image is far smaller than either limit, so a
// larger entry is a damaged or hostile zip (a small zip can hold a huge entry).
struct LimityArchiwum {
    qint64 wpis = qint64(64) << 20;       // bytes of one entry
    qint64 archiwum = qint64(512) << 20;  // bytes of all entries of the zip together
};

struct WynikRozpakowania {
    bool odczytany = true;     // false: the zip or an entry could not be read, or a file written
    QStringList pozaFolderem;  // entries whose names would leave the folder, not written
    QStringList zaDuze;        // entries over a limit, not written (nothing of them is left)
    bool przerwano = false;
};

// RozpakujArchiwumDnia: extracts the zip into the folder, entry by entry, each streamed
// to its file (a temporary name renamed at the end), so memory stays small whatever the
// entry's size. Entries whose names would leave the folder (absolute, "..", a drive) or
// that pass a limit (by their stated size, or by what they really give) are not written;
// a file already present is kept. `przerwano` is polled between blocks.
WynikRozpakowania RozpakujArchiwumDnia(const QString& zip, const QString& folder, const LimityArchiwum& limity = {},
                                       const std::function<bool()>& przerwano = {});

class ProcessEndVerification {
public:
    struct Uslugi {
        // ZnajdzPlikiRejestracji: the image names of the folder for the controller in the
        // time range (an invalid bound is open), in name order, at most `ileMax`.
        std::function<QStringList(const QString& folder, int ileMax, int idLogger, const QDateTime& od,
                                  const QDateTime& doCzasu)>
            znajdzPliki;
        // Re-imports the process of the controller's process number from one image; 0 when
        // it was read. May throw.
        std::function<int(const QString& sciezka, int idLogger, int nrProcesu)> weryfikujPlik;
        // The window's pending messages and the 10 ms wait between files.
        std::function<void()> pompuj;
        // Called from the extraction (on its thread): the zip begun (from 1), of how many,
        // and its name.
        std::function<void(int, int, const QString&)> postep;
        // The progress window's cancel flag, polled during the extraction.
        std::function<bool()> przerwano;
        LimityArchiwum limity;
    };

    struct Proces {
        int idLogger = 0;
        int nrProcesuSterownika = 0;  // CONTROLLER_PROC_NR
        QDateTime koniec;             // END_DT; invalid when empty
    };

    ProcessEndVerification(QString folderDanych, Uslugi uslugi);

    // Runs the verification; true when every zip and image was read (the run is then "OK").
    bool Wykonaj(const Proces& proces);

    const QStringList& rozpakowane() const { return rozpakowane_; }
    const QStringList& przeczytane() const { return przeczytane_; }
    // The zips, entries and images that failed, one a line, for the closing message.
    const QStringList& bledy() const { return bledy_; }

private:
    QString folder_;
    Uslugi u_;
    QStringList rozpakowane_;
    QStringList przeczytane_;
    QStringList bledy_;
};

}  // namespace vyx
