/*
 * Opens one program of the names page in the washing-program editor and writes the accepted result
 * back to the record and the list. The page's names go into the record first, since the editor's
 * process list is read back from it. The editor gets copies of the program and its name, so a
 * cancelled edit leaves the program in slot y alone, while the names copied beforehand stay in the
 * record.
 */
#include "vyx/config/controllers/pages/WashingProgramOpening.h"

#include <algorithm>

#include <QTableWidget>

#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/programs/TFProgramMycia.h"
#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/config/technology/WashingProgramEditing.h"

namespace vyx {

namespace {
constexpr int kKolumnaNazwy = 1;
constexpr int kNazwaProcesuMaks = 30;
}  // namespace

bool OtworzProgramMycia(SettingsPageHost& okno, NamesPage& strona, TechnologyRecord& rekord, int y)
{
    if (y < 1 || y > kProgramyTechnologii)
        return false;
    const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(okno.typ());
    const DaneStronyNazw d = strona.dane();
    const int liczba = LiczbaProcesowRodziny(rodzina, false);
    QStringList procesy;
    for (int n = 1; n <= liczba; ++n) {
        rekord.ustawNazweProcesu(n, d.kroki.value(n - 1).left(kNazwaProcesuMaks));
        procesy << rekord.nazwaProcesu(n);
    }
    for (int n = 1; n <= kProgramyTechnologii; ++n)
        rekord.ustawNazweProgramu(n, d.programy[size_t(n - 1)].nazwa.left(setup::TProgramProj::NameMax));
    setup::TProgramProj program = rekord.program(y);
    // A record no file was read into has its slots unnumbered.
    if (program.number == 0)
        program.number = y;
    // Tested after the number is filled in, since a slot still numbered 0 would be missed.
    if (program.number == kProgramMycia) {
        // The washing list names the washing program's processes.
        procesy.clear();
        // The smaller count wins, so no name is asked for beyond the record's layout: 12 and 8
        // give 8.
        const int myciowe = std::min(LiczbaProcesowRodziny(rodzina, true), rekord.uklad().liczbaProcesowMycia);
        for (int n = 1; n <= myciowe; ++n)
            procesy << rekord.nazwaProcesuMycia(n);
    }
    QString nazwa = rekord.nazwaProgramu(y);
    if (!EdytujProgramMycia(program, nazwa, okno.polaRs485().adres, ParametryPortuOkna(okno), rodzina.modul,
                            rodzina.rodzina20, rodzina.rodzina32, procesy, okno.uslugi().kom, okno.wiedza(),
                            okno.widget()))
        return false;
    rekord.ustawProgram(y, program);
    rekord.ustawNazweProgramu(y, nazwa);
    QTableWidget* programy = strona.siatkaProgramow();
    // Program 1 is row 0. setItem replaces the old cell, and the table owns the new one.
    programy->setItem(y - 1, kKolumnaNazwy, new QTableWidgetItem(rekord.nazwaProgramu(y)));
    return true;
}

}  // namespace vyx
