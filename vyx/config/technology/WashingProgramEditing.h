#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>
#include <QStringView>

#include "common/records/ProgramRecord.h"
#include "common/records/ProgramStepFields.h"
#include "common/records/WireCheck.h"
#include "common/records/ProgramStepWire.h"
#include "common/text/Charsets.h"

namespace ui {
class Prompt;
}

namespace vyx {

class ControllerKnowledge;

// The controller family of the washing-program editor, by device type: "hls-500",
// "ziz-500" and "kon-vq-q500" name 20 processes over the direct link; "qvx1000" 32 (16 for
// its washing program) over the direct link; every other type 16 through its module.
struct RodzinaProgramuMycia {
    bool modul = true;
    bool rodzina20 = false;
    bool rodzina32 = false;
};
RodzinaProgramuMycia RodzinaProgramuMyciaTypu(QStringView typ);
// The process names the family offers (the washing program of the 32-name family: 16).
int LiczbaProcesowRodziny(const RodzinaProgramuMycia& r, bool mycie);
// The family of the step codec: which number a step without a process goes out and reads back as
// (21, 33 for the 32-name family, 20 for the 16-name one, which also reads 21 as none).
setup::stepwire::StepFamily RodzinaKroku(const RodzinaProgramuMycia& r);

inline constexpr int kProgramMycia = 101;

// The washing-program editor without its window: its own copy of one program (the 200-step
// record of the setup tool) with its name as text, the 13 grid columns, the checks of typed
// values and the "*.p1w" file. `procesy` names process n in entry n - 1 (the washing list
// for program 101). `wiedza` is what the settings window knows of the controller (its code
// page, the programs as the controller gave them); an editor opened without one knows only
// what it reads itself.
class WashingProgramEditing {
public:
    WashingProgramEditing(const setup::TProgramProj& program, RodzinaProgramuMycia rodzina, QStringList procesy,
                          ui::Prompt& prompt, const QString& nazwa = {}, ControllerKnowledge* wiedza = nullptr);
    ~WashingProgramEditing();

    const setup::TProgramProj& program() const { return program_; }
    setup::TProgramProj& program() { return program_; }
    const RodzinaProgramuMycia& rodzina() const { return rodzina_; }
    bool mycie() const { return program_.number == kProgramMycia; }

    static QStringList tytulyKolumn();
    static QString brakDanych();
    // Step rows: the record's step count (0 counts as 30).
    int wiersze() const;
    // The text of a cell; `krok` counts from 0.
    QString komorka(int krok, int kolumna) const;
    // "Отсутствие данных" followed by the family's process names; item index = process number.
    QStringList pozycjeProcesow() const;

    // The name box (at most 14 characters shown; stored unchanged, at most 50).
    const QString& nazwa() const { return nazwa_; }
    void ustawNazwe(const QString& tekst);

    // The value a cell editor starts with: the process number, the field, delta / 10.
    QString tekstEdytora(int krok, int kolumna) const;
    // Commits: the process list's index (below 0: 0); a typed value checked against the
    // column's limits: not a number says "Это не числовой формат" and a value out of
    // range "Неверный диапазон параметров !", both with the column's limits, and the step
    // keeps its value.
    void wezProces(int krok, int indeks);
    void wezTekst(int krok, int kolumna, const QString& tekst);

    struct Zakres {
        int minimum = 0;
        int maksimum = 0;  // delta in tenths
    };
    static Zakres zakres(int kolumna);

    // The step values outside their columns' limits, one line each, in step order.
    QStringList wartosciPozaZakresem() const;
    // One message listing them (nothing when there are none): shown when the editor opens
    // and after a read, so that what the controller holds is seen.
    void pokazWartosciPozaZakresem() const;
    // The program as the controller holds it: what the last read from it brought, kept with
    // what the window knows of the controller (nothing is known of it before: values opened
    // from the technology file or a "*.p1w" file are held to the limits).
    void przyjmijOdczyt();
    // Before a send: false, after a message naming the values outside their limits that
    // differ from what the controller holds (a value read is sent back as it came).
    bool mozeBycWyslany() const;
    // The step values the wire cannot carry, one line each with the range it carries.
    static QStringList liniePozaLinia(const setup::wire::Faults& bledy);

    // "*.p1w": one 17,672-byte record, followed by the mark of the page its name is written
    // in ("W50" Windows-1250, "W51" Windows-1251, as the technology files mark theirs). A
    // file without the mark (written before it, or by the setup tool) is read in the ANSI
    // page of the controller's code page (Windows-1251 while it is not known), as before. A
    // load keeps the window's program number and turns the name into text, whatever page the
    // controller uses (its letters are checked when it is sent); a file of another size or
    // unreadable is reported and changes nothing; values outside their limits are listed in
    // one message (the program is loaded). A save writes the name in the page it was read in,
    // else the controller's, else the other of the two; a name neither holds whole is saved
    // only when the user says so. It goes to a temporary name that replaces the file; a
    // failure is reported. False after a report or a No.
    bool wczytaj(const QString& sciezka);
    bool zapisz(const QString& sciezka);
    static QString filtrPlikow() { return QStringLiteral("HLS (*.p1w)"); }

private:
    bool bezProcesu(int numer) const;
    QVector<setup::programgrid::StepOutOfLimits> pozaZakresem() const;
    QStringList linie(const QVector<setup::programgrid::StepOutOfLimits>& wartosci) const;

    // The ANSI page of the controller's names (Windows-1251 while it is not known: a save
    // marks the page it wrote).
    text::CodePage stronaSterownika() const;
    // The page of a file's name without a page mark: the controller's when known, any when
    // the name is ASCII, else the user's choice; none when the user cancelled.
    std::optional<text::CodePage> stronaBezZnaku(const QString& sciezka, const QByteArray& nazwa) const;

    setup::TProgramProj program_;
    QString nazwa_;
    std::unique_ptr<ControllerKnowledge> wlasna_;
    ControllerKnowledge& wiedza_;
    std::optional<text::CodePage> stronaPliku_;  // the page of the file the name came from
    RodzinaProgramuMycia rodzina_;
    QStringList procesy_;
    ui::Prompt& prompt_;
};

}  // namespace vyx
