#pragma once

#include <array>

#include <QList>
#include <QString>

namespace vyx {

struct DeviceProfile;

// One column of the samples grid: the field it shows, its caption and width, whether it
// shows, and how it is drawn.
struct KolumnaProbek {
    QString pole;
    QString tytul;
    int szerokosc = 64;
    bool widoczna = true;
    bool wysrodkowana = false;  // the title (and for CycleHM the value) centred
    bool tytulZadanej = false;  // set value or step column: money-green title
    bool szaryTekst = false;    // set value: grey text
};

// The width a column has when its definition gives none.
inline constexpr int kDomyslnaSzerokoscKolumny = 64;
inline constexpr int kLiczbaKolumnProbek = 30;

// The 30 columns of the samples grid as they are created.
QList<KolumnaProbek> domyslneKolumnyProbek();

// What the column set of a process depends on besides its device profile.
struct UstawieniaKolumnProbek {
    std::array<QString, 13> kanaly;  // the controller's channel names 1..13
    bool zamiana = false;            // Qvex 700: channels 4 and 6 swapped (QVEX700_K2K5_NOTSWAP not 1)
    bool jestPaster = false;         // the pasteurisation option: the F0/P0 column shows
};

// Sets visibility, captions and the two swappable field bindings of the columns for a
// process of the device profile (the process's type, the controller's ERASEBUFFER): the
// columns the profile logs show, the others hide; the phase columns' captions (10 to 12)
// go back to their created state for the types that do not name them so.
void UstawKolumnyProbek(QList<KolumnaProbek>& kolumny, const DeviceProfile& profil, const UstawieniaKolumnProbek& u);

}  // namespace vyx
