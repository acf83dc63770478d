#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ui {
class Prompt;
}

namespace vyx {
struct TksProgram;

// One program of a TKS 2100 as the program table and a "*.poo" file keep it: 817 bytes,
// the name (length byte and up to 16 characters, Windows-1251) and 20 steps of 40 bytes
// from byte 17: step kind, hours, minutes, chamber and core temperatures, humidity and
// delta as int32 little-endian, then 12 bytes nobody here reads or changes.
class Tks2100Program {
public:
    static constexpr int kRozmiar = 817;
    static constexpr int kKroki = 20;
    static constexpr int kPoczatekKrokow = 17;
    static constexpr int kRozmiarKroku = 40;
    static constexpr int kPolaKroku = 7;  // kind, hours, minutes, chamber, core, humidity, delta
    static constexpr int kNazwaMaks = 16;

    Tks2100Program();
    // The bytes of a slot; another size gives an empty program.
    explicit Tks2100Program(const QByteArray& bajty);

    const QByteArray& bajty() const { return bajty_; }
    QString nazwa() const;
    void ustawNazwe(const QString& nazwa);  // cut to 16 characters
    // Field `pole` (0..6) of step `krok` (1..20).
    qint32 pole(int krok, int pole) const;
    void ustawPole(int krok, int pole, qint32 wartosc);

    // The program as the controller's program transfer carries it (values k0..k6; k7..k9
    // travel nowhere) and back; the name as the controller holds it, trailing blanks cut.
    TksProgram doSterownika() const;
    void zSterownika(const TksProgram& p);

private:
    QByteArray bajty_;
};

// The program editor's grid without the window: 8 columns (step, step name, hours, minutes,
// chamber, core, humidity, delta); typed values checked against 0 and the column's maximum.
namespace siatkaTks2100 {
inline constexpr int kKolumny = 8;
QStringList tytuly();
QString brakDanych();  // "Отсутствие данных"
// Column `kolumna` (2..7) at most: hours 99, minutes 59, chamber 399, core 200,
// humidity 99, delta 25.
int maksimum(int kolumna);
// Steps 1..20 whose value of columns 2..7 lies outside 0 and the column's maximum, one
// line each ("Шаг 3, минуты: 75 (допустимо 0 .. 59)"), in step order; TekstPozaGranicami
// makes their message.
QStringList poZaGranicami(const Tks2100Program& p);
// The text of a cell; `nazwyKrokow` names step kind n in entry n - 1.
QString komorka(const Tks2100Program& p, const QStringList& nazwyKrokow, int krok, int kolumna);
// A typed value of column 2..7 stored in step `krok`. Not a number shows " To nie jest
// format numeryczny" and stores 0; a value out of range shows " Nieprawidłowy zakres
// parametru ! 0.." and the maximum, and the step keeps its value.
void wezTekst(Tks2100Program& p, int krok, int kolumna, const QString& tekst, ui::Prompt& prompt);
}  // namespace siatkaTks2100

// "*.poo": exactly one 817-byte program. A missing file shows " Brak pliku o podanej nazwie !";
// one of another size or unreadable a message; both change nothing. A save goes to a
// temporary name that replaces the file; a failure is reported. False after a report.
bool WczytajPlikTks2100(const QString& sciezka, Tks2100Program& p, ui::Prompt& prompt);
bool ZapiszPlikTks2100(const QString& sciezka, const Tks2100Program& p, ui::Prompt& prompt);
inline QString FiltrPlikowTks2100()
{
    return QStringLiteral("Pliki systemu VYX/PVN (*.poo)");
}

}  // namespace vyx
