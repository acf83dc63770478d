#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

#include "common/records/ProgramRecord.h"
#include "common/text/Charsets.h"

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
// record codecs. The names the program keeps (programs 1..100, the processes, the washing
// processes, special states 1..6) are held as text beside the bytes and become bytes only
// when the file is written (obrazDoPliku); n counts from 1.
class TechnologyRecord {
public:
    explicit TechnologyRecord(RodzajTechnologii rodzaj);

    RodzajTechnologii rodzaj() const { return rodzaj_; }
    const UkladTechnologii& uklad() const { return ukladTechnologii(rodzaj_); }
    // The record's bytes as read from a file whose names are in `stronaNazw` (the page its
    // mark names; Windows-1251 for a file without one); false (nothing changed) when the
    // size is not the record's.
    bool ustawObraz(const QByteArray& bajty, text::CodePage stronaNazw);
    void wyzeruj();
    // The bytes of the file: the record with the names written in the page that holds them
    // (the page the file was read in first, then the other of Windows-1251 and
    // Windows-1250; when neither holds every name, the one that loses fewer letters) and
    // that page marked (stronaPlikuTechnologii). The special states' fixed names do not
    // choose the page: every read imposes them again.
    QByteArray obrazDoPliku() const;

    // Program slot n (1..100) in its 200-step form, and writing it back whole; the name
    // travels apart (nazwaProgramu): the slot's name bytes are not read or written here.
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
    // One kept name: where its short string lies in the record, its length, its text.
    struct Nazwa {
        int offset = 0;
        int maks = 0;
        QString tekst;
        bool staly = false;  // a special state's fixed name
    };
    int offsetProgramu(int n) const;
    void zbudujNazwy();
    void czytajNazwy(text::CodePage strona);
    QString tekstNazwy(int indeks) const;
    void ustawNazwe(int indeks, const QString& tekst);
    int indeksProgramu(int n) const;
    int indeksProcesu(int n) const;
    int indeksProcesuMycia(int n) const;
    int indeksStanu(int n) const;

    RodzajTechnologii rodzaj_;
    QByteArray obraz_;
    QVector<Nazwa> nazwy_;
    text::CodePage stronaOdczytu_ = text::CodePage::Windows1251;
};

// The mark of the page a file keeps its names in: three bytes, "W50" Windows-1250, "W51"
// Windows-1251; and the page three bytes mark (none for any other bytes).
inline constexpr int kDlugoscZnakuStrony = 3;
QByteArray znakStronyPliku(text::CodePage strona);
std::optional<text::CodePage> stronaZnakuPliku(const QByteArray& znak);

// The mark of a technology file's page in the three bytes after the record's title: the page
// of `bajty`, Windows-1251 without a mark (every file written before the mark), and writing
// it.
text::CodePage stronaPlikuTechnologii(const QByteArray& bajty);
void oznaczStronePlikuTechnologii(QByteArray& bajty, text::CodePage strona);

}  // namespace vyx
