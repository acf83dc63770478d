#pragma once

#include <array>

#include <QList>
#include <QString>

namespace vyx {

// One sample column of the table printout: caption, unit line and data share it.
struct KolumnaWydruku {
    QString nazwa;   // date, step, stepTime, temperature, humidity, setStepTime, setTemperature,
                     // setHumidity, setCore, core
    QString podpis;  // caption
    QString pole;    // field of the samples
    QString jednostka;
    bool maJednostke = true;  // a unit line exists (date and step have none)
    bool wlaczona = true;
    double podpisX = 0, podpisW = 0, daneX = 0, daneW = 0, jednostkaX = 0;
};

// What the column layout needs of the process and the settings.
struct WejscieUkladuTabeli {
    QString typ;                        // DEVICETYPE
    QString kanalWykres;                // MY_STRINGS KANAL_WYKRES
    QString formatTemperatury;          // FORMAT_TEMPERATURE
    int maska = 0;                      // identifier print mask
    std::array<QString, 13> kanaly;     // KANAL1_NAZWA..
    std::array<QString, 13> jednostki;  // KANAL1_JEDN..
    std::array<QString, 8> nazwyId;     // KEV120_ID1_NAME..
};

struct UkladWydrukuTabeli {
    bool szeroki = false;
    QList<KolumnaWydruku> kolumny;
    bool siatkaId = false;           // the identifier grid prints
    bool blokIdentyfikacji = false;  // when the identifier table is not empty
    QList<int> kolumnyId;            // identifiers n (1..8) whose grid column prints
    QStringList naglowkiId;          // their headings
    // The step-time column shows CycleHM (print mode 1 keeps its "00:00" samples).
    bool krokCycleHM() const;
    const KolumnaWydruku* kolumna(const QString& nazwa) const;
};

// Moves a column (caption, unit and data together) so that its caption starts at x.
void przesunKolumne(KolumnaWydruku& c, double x);

// UstawKolumnyWydruku: placement, family rules and identifier columns.
UkladWydrukuTabeli UstawKolumnyWydruku(const WejscieUkladuTabeli& we);

// The identifier grid's columns: left edges and the equal width from the band width.
double szerokoscKolumnyId(double szerokoscPasma, int liczba);

}  // namespace vyx
