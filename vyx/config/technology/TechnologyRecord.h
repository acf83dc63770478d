#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "common/records/ProgramRecord.h"

namespace vyx {

// The three technology records of the HLS-type controllers: the local copy of a
// controller's programs, process (step) names and special states, one file per controller.
enum class RodzajTechnologii {
    Hls,       // the setup tool's third build layout, ".prg2"
    Qvex1000,  // the setup tool's second build layout, ".prg3"
    Hls500,    // the HLS 500 layout, ".prg"
};

// Where the members the supervision program touches lie in a record (bytes from its start).
struct UkladTechnologii {
    int rozmiar;
    int programy;  // program n at programy + 17,672 x (n - 1)
    int procesy;   // 120-byte processes, the name at byte 4
    int liczbaProcesow;
    int procesyMycia;  // 120-byte washing processes
    int liczbaProcesowMycia;
    int stany;                 // 144-byte special states, the name at byte 4
    int numerowaneProgramy;    // programs numbered 1..n after every file read
    const char* rozszerzenie;  // the file name's ending after the controller number
};

inline constexpr int kProgramyTechnologii = 100;  // programs 1..100 are used
inline constexpr int kStanySpecjalne = 6;         // special states 1..6 are used

const UkladTechnologii& ukladTechnologii(RodzajTechnologii r);

// The record kind of a device type: "qvx1000" the Qvex 1000 record; "hls-500", "ziz-500"
// and "kon-vq-q500" the HLS 500 record; every other type the HLS record.
RodzajTechnologii rodzajTechnologiiTypu(QStringView typ);

// The fixed names of special states 1..6 imposed after every file read.
QString stalaNazwaStanu(int n);

// One technology record held whole as its bytes: what the program does not interpret is
// carried unchanged from the file; the members are packed through the setup tool's
// record codecs. Names are kept in the ANSI page of the code-page selector
// (text::TrybKodowania), the page the program records travel in; n counts from 1.
class TechnologyRecord {
public:
    explicit TechnologyRecord(RodzajTechnologii rodzaj);

    RodzajTechnologii rodzaj() const { return rodzaj_; }
    const UkladTechnologii& uklad() const { return ukladTechnologii(rodzaj_); }
    const QByteArray& obraz() const { return obraz_; }
    // The record's bytes; false (nothing changed) when the size is not the record's.
    bool ustawObraz(const QByteArray& bajty);
    void wyzeruj();

    // Program slot n (1..100) in its 200-step form, and writing it back whole.
    setup::TProgramProj program(int n) const;
    void ustawProgram(int n, const setup::TProgramProj& p);
    QString nazwaProgramu(int n) const;
    void ustawNazweProgramu(int n, const QString& nazwa);  // at most 50 characters
    void ustawNumerProgramu(int n, qint32 numer);

    QString nazwaProcesu(int n) const;
    void ustawNazweProcesu(int n, const QString& nazwa);  // at most 30 characters
    QString nazwaProcesuMycia(int n) const;
    void ustawNazweProcesuMycia(int n, const QString& nazwa);
    QString nazwaStanu(int n) const;
    void ustawNazweStanu(int n, const QString& nazwa);

    // What every file read is followed by: the fixed names of states 1..6 and the program
    // numbers 1..n (n: 100, or 30 in the HLS 500 record).
    void narzucStaleWartosci();

private:
    int offsetProgramu(int n) const;
    QString nazwa(int offset, int maks) const;
    void ustawNazwe(int offset, int maks, const QString& nazwa);

    RodzajTechnologii rodzaj_;
    QByteArray obraz_;
};

// Names as the record keeps them (the selector's ANSI page, cut to `maks` characters) and
// back: text::nazwaDoAnsi and text::nazwaZAnsi under the selector.
QByteArray nazwaDoRekordu(const QString& nazwa, int maks);
QString nazwaZRekordu(const QByteArray& bajty);

}  // namespace vyx
