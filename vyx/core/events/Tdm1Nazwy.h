#pragma once

#include <array>
#include <memory>

#include <QString>

class Tdm1;

namespace db {
class Query;
}

namespace vyx {

// The built-in step names of kTypeTks2100 and kTypeKonVq (steps 1..12); empty otherwise.
QString DomyslnaNazwaKroku(int krok, const QString& typSterownika);

// Identifier n of a controller as its kind's dictionary knows it.
struct IdentyfikatorSlownika {
    QString rodzaj;               // the kind's name (IDENT_NAGLOWKI), empty without a kind
    QString nazwa;                // the dictionary name, when registered
    bool zarejestrowany = false;  // the identifier is in IDENTYFIKATORY2 under that kind
};

// The name dictionaries the live views and the process list look up: program, step,
// identifier and KEV-120 operator names. Main thread only, reading in the module's shared
// read transaction; every value is a bound parameter. Database errors reach the caller
// except where a routine says otherwise.
class Tdm1Nazwy {
public:
    explicit Tdm1Nazwy(Tdm1& dm);
    ~Tdm1Nazwy();
    Tdm1Nazwy(const Tdm1Nazwy&) = delete;
    Tdm1Nazwy& operator=(const Tdm1Nazwy&) = delete;

    // The product name of a process or program with the program's estimated time and
    // deviation. Program 101 is the washing program ("МОЙКА"). Mode 0 or less: the name of
    // the program (the process's own when a process is given, else the global one); above
    // 0: identifier n (1..12) of the process, named through the identifier dictionary of
    // the given kind.
    void NazwaProgramu(double& czasSzacowany, double& odchylka, bool& zProcesu, int idLogger, int program, int idProces,
                       int trybProduktu, int numerIdentyfikatora, int rodzajIdentyfikatora, QString& nazwa);
    // NazwaProgramu with mode, identifier number and kind 0.
    QString NazwaProgramuKrotko(int idLogger, int program, int idProces = 0);

    // The name of a step as of one sample: "МОЙКА" while washing (but on a Qvex 700); the
    // stored name for the HLS types and tks2100 (Qvex 700: the one recorded in the process
    // at or before the sample, else the global one); the built-in names for tks2100 and
    // kon-vq; " " when nothing is found.
    QString NazwaKroku(int idLogger, int krok, const QString& typSterownika, int idProces, bool mycie, int idData);
    // The number of NAZWY_KROKOW rows with exactly this controller, step, process and
    // sample (a step name recorded at that sample).
    int JestNazwaKroku(int idLogger, int krok, int idProces, int idData);
    // The extra values D1..D8 of a Qvex 700 step as recorded in the process at the sample
    // (or at the sample before it, for steps above 1): "D1: 12.5  D3: -4.0", the values in
    // tenths shown with the system's decimal separator; empty for other device types and
    // when every value is 0.
    QString DodatkiKroku(int idLogger, int krok, const QString& typSterownika, int idProces, bool mycie, int idData);

    // The dictionary name of identifier n (1..12) of the controller's kind for that
    // number; the identifier itself when the dictionary has none.
    QString NazwaIdentyfikatoraRodzaju(int idLogger, int n, const QString& identyfikator);

    // Identifier n (1..12) of a controller looked up as the identifier grids show it: the
    // kind is the controller's ID_NAGLOWEKn (0 without one; the column comes from the fixed
    // list of twelve), then the identifier under that kind (qDaneIdent) and the kind's
    // name. A text longer than the dictionary's column is never registered.
    IdentyfikatorSlownika RodzajINazwaIdentyfikatora(int idLogger, int n, const QString& identyfikator);

    // The name of operator `operatorNr` of a controller (OPERATORZY); empty without one.
    QString NazwaOperatora(int idLogger, int operatorNr);

    // The name of the KEV-120 operator whose number is the first two characters of the
    // text; the text itself without such an operator; "0" when the lookup fails.
    QString NazwaOperatoraKEV(const QString& tekst);

private:
    // The step look-ups a chart asks for sample after sample: each statement is prepared
    // once for this object and run again with new values.
    enum Zapytanie { Krok, KrokQvex700, JestKrok, Dodatki, kLiczbaZapytan };
    db::Query& zapytanie(Zapytanie z, const QString& sql);

    Tdm1& dm_;
    std::array<std::unique_ptr<db::Query>, kLiczbaZapytan> zapytania_;
};

}  // namespace vyx
