#pragma once

#include <QString>
#include <QStringList>

#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

// The step grid of the Qvex 700 program editor without the window: what each of its 16
// columns shows, which step field a column edits, its limits, how a typed value is taken,
// and the "*.q7pog" program file.
namespace q7grid {

constexpr int kKolumny = 16;
constexpr int kWiersze = TProgramQvex700::kLiczbaKrokow + 1;  // the title row and steps 1..50
enum Kolumna : int {
    Krok = 0,
    NazwaKroku = 1,
    Godziny = 2,
    Minuty = 3,
    Ai11 = 4,
    Ai13 = 5,
    Wilgotnosc = 6,
    Delta = 7,
    Dodatek1 = 8,  // .. 15: additions 1 to 8
};

struct Limity {
    qint32 minimum = 0;
    qint32 maksimum = 0;
};
// The raw limits of columns 2..15 (delta and additions in tenths).
Limity limity(int kolumna);
// Columns 7..15 hold tenths and are edited as decimals.
bool kolumnaDziesietna(int kolumna);

// The stored step field of columns 1..15.
qint32 pole(const TKrokQvex700& krok, int kolumna);
void ustawPole(TKrokQvex700& krok, int kolumna, qint32 wartosc);

// The column titles; columns 4 and 5 carry the names of channels 1 and 2.
QStringList tytuly(const QString& kanal1, const QString& kanal2);
// The step number as column 0 shows it: "%4d" padded with leading blanks to 6.
QString tekstNumeru(int krok);
// The text of the cell of step `krok` (1..50) in column 1..15; the step names come from
// the record's lists. A negative step-name number shows as "OFF".
QString tekstKomorki(const TProgramQvex700& p, bool mycie, int krok, int kolumna);
// The 51 entries of the step-name list: "OFF", then "ST%d: "/"SW%d: " and the name of 1..50.
QStringList listaNazwKrokow(const TProgramQvex700& wzor, bool mycie);

// A typed value: what goes into the field, and the message shown first (empty when the
// value passed). Not taken (`przyjeta` false): the field keeps the value it had.
struct Wpisana {
    qint32 wartosc = 0;
    QString komunikat;
    bool przyjeta = true;
};
// Columns 2..6: a whole number; a value outside the limits gives the range message and the
// crossed limit. Not a number is not taken: "Это не числовой формат" with the field's name
// `pole` and its limits ("Это не числовой формат (Влажность: 0 .. 99)").
Wpisana przyjmijCalkowita(int kolumna, const QString& tekst, const QString& pole = {});
// Columns 7..15: a decimal in units, stored as tenths (ties to even); the messages name the
// limits in units.
Wpisana przyjmijDziesietna(int kolumna, const QString& tekst, const QString& pole = {});

// Steps 1..50 whose field of columns 2..15 lies outside its limits, one line each
// ("Шаг 3, Дельта: 1200.0 (0.0 .. 999.9)"), in step order; `tytuly` names the columns.
// TekstPozaGranicami makes their message.
QStringList poZaGranicami(const TProgramQvex700& p, const QStringList& tytuly);
// The step values the wire cannot carry, one line each with the range it carries.
QStringList poZaLinia(const TProgramQvex700& p, const QStringList& tytuly);

// The "*.q7pog" file: exactly one 16,916-byte program image. Reading fills `program`
// only from a whole, readable file (the step-name lists are kept, nr_prog := `indeks`);
// writing goes to a temporary file that is renamed. False with the text in `blad`.
bool czytajPlik(const QString& sciezka, qint32 indeks, TProgramQvex700& program, QString* blad = nullptr);
bool zapiszPlik(const QString& sciezka, const TProgramQvex700& program, QString* blad = nullptr);

}  // namespace q7grid

}  // namespace vyx
