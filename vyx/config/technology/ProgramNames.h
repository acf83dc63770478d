#pragma once

#include <array>

#include <QString>
#include <QStringList>

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

class TechnologyRecord;

// What the names page of a controller shows and stores, apart from its grids: the 100
// program rows as their three texts (name, estimated time "h:mm", deviation), the step names
// (step n in row n) and the washing-step names (washing step n stored as n + 100).
struct WierszProgramuPN {
    QString nazwa;
    QString czas;
    QString odchylka;
};

inline constexpr int kProgramyStronyNazw = 100;
inline constexpr int kKrokiMyciaStronyNazw = 16;
inline constexpr int kPierwszyKrokMycia = 100;

struct DaneStronyNazw {
    std::array<WierszProgramuPN, kProgramyStronyNazw> programy;  // program n in [n - 1]
    QStringList kroki;
    QStringList krokiMycia;
};

// An estimated time in minutes as the grid shows it: hours, ":", minutes with two digits.
QString CzasJakoTekst(int minuty);
// The grid's time text in minutes: the part before the first ":" times 60 plus the part after
// it; no ":" gives 0; a part that is not a number keeps what was computed before it.
int CzasZTekstu(const QString& tekst);
// The deviation cell as a number (0 when empty or not an integer).
int OdchylkaZTekstu(const QString& tekst);
// A name cut before its first character of code 0.
QString TekstPrzedZerem(const QString& tekst);

// The names of a controller as the database keeps them (global names, ID_PROCES 0 or NULL):
// programs 1..100, `wierszeKrokow` steps and `wierszeMycia` washing steps. Throws db::Error.
DaneStronyNazw CzytajNazwyStrony(Tdm1& dm, qint32 idLogger, int wierszeKrokow, int wierszeMycia);

// Stores the page (Tdm1NazwyZapis::ZapiszNazwyStronyProgramow) in the caller's transaction
// `t`, not committed: the programs with their parsed times and deviations; each step row n
// and, for n <= 16, washing row n. The Qvex 700 (`aktualizuj`) updates its existing program
// rows. The refusal of a name its column cannot store, else empty; a database error is
// thrown.
QString ZapiszNazwyStrony(db::Transaction& t, Tdm1& dm, qint32 idLogger, bool aktualizuj, const DaneStronyNazw& d);

// Step names into the processes of the same number of a technology record (at most 30
// characters), and program names into its program slots (at most 50).
void NazwyKrokowDoTechnologii(TechnologyRecord& r, const QStringList& kroki);
void NazwyProgramowDoTechnologii(TechnologyRecord& r, const DaneStronyNazw& d);

// The members of program group `idGrupy` (PROG_W_GR) numbered 1..100 written into their
// program rows: name, estimated time and deviation. Throws db::Error.
void ProgramyZGrupy(Tdm1& dm, int idGrupy, DaneStronyNazw& d);

}  // namespace vyx
