#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/config/technology/Tks2100Record.h"

namespace vyx {

struct PlikPrzyOk;

// The outcome of a technology file's read or write: `blad` holds the text to show when the
// file could not be read whole or written (empty: nothing to report).
struct WynikPlikuTechnologii {
    bool ok = true;
    QString blad;
};

// The technology records of one controller settings window (one of each kind) and their
// files in "TechProg" under the program folder, each named by the controller number and the
// record's ending. Each window holds its own: what one controller's editor read never
// reaches another's file.
//
// A file that exists but cannot be read whole (unreadable, or not of the record's size) is
// reported and its record marked unreadable: the record holds zeros and its write is refused,
// so the file stays as it is. Writes go to a temporary name that replaces the file.
class TechnologyFiles {
public:
    // `folderProgramu` empty: the program folder.
    explicit TechnologyFiles(QString folderProgramu = {});

    QString folder() const;  // the "TechProg" folder
    QString sciezka(qint32 idLogger, QStringView koncowka) const;
    static QString koncowka2100() { return QStringLiteral("_2100.prg"); }

    TechnologyRecord& rekord(RodzajTechnologii r);
    TechnologyRecord& rekordTypu(QStringView typ) { return rekord(rodzajTechnologiiTypu(typ)); }
    Tks2100Record& tks2100() { return tks2100_; }
    bool nieczytelny(RodzajTechnologii r) const { return nieczytelny_[static_cast<int>(r)]; }
    bool nieczytelny2100() const { return nieczytelny2100_; }

    // CzytajPlikTechnologiczny: zeros, the folder made, then the type's file: ".prg" into the
    // HLS 500 record; ".prg3" into the Qvex 1000 record, else its ".prg2" converted; ".prg2"
    // into the HLS record, else the older ".prg" converted. The names are read in the page
    // the file's mark names (Windows-1251 without one: every file written before the mark,
    // and the older ".prg"). After a file is read the fixed state names and the program
    // numbers are imposed.
    WynikPlikuTechnologii CzytajPlikTechnologiczny(QStringView typ, qint32 idLogger);
    // ZapiszPlikTechnologiczny: the type's record to its file (".prg2", ".prg3", ".prg"), its
    // names in the page the file then marks (TechnologyRecord::obrazDoPliku).
    WynikPlikuTechnologii ZapiszPlikTechnologiczny(QStringView typ, qint32 idLogger);
    // CzytajPlik2100 and ZapiszPlik2100: the TKS 2100 program file "_2100.prg".
    WynikPlikuTechnologii CzytajPlik2100(qint32 idLogger);
    WynikPlikuTechnologii ZapiszPlik2100(qint32 idLogger);
    // The files as the settings window's OK writes them (ZapisPrzyOk), and the two writes
    // above: the place and the image as the record holds it now, or the refusal of a file
    // that could not be read.
    PlikPrzyOk PlikTechnologiczny(QStringView typ, qint32 idLogger) const;
    PlikPrzyOk Plik2100(qint32 idLogger) const;

private:
    bool zrobFolder(WynikPlikuTechnologii& w) const;
    // A file as OK would write it, written now: its refusal (a file that could not be read
    // keeps its contents), else the folder made and the file written whole.
    WynikPlikuTechnologii zapiszTeraz(const PlikPrzyOk& p) const;
    static QString odmowaNieczytelnego(const QString& plik);

    QString folderProgramu_;
    TechnologyRecord rekordy_[3]
        = {TechnologyRecord(RodzajTechnologii::Hls), TechnologyRecord(RodzajTechnologii::Qvex1000),
           TechnologyRecord(RodzajTechnologii::Hls500)};
    bool nieczytelny_[3] = {false, false, false};
    Tks2100Record tks2100_;
    bool nieczytelny2100_ = false;
};

}  // namespace vyx
