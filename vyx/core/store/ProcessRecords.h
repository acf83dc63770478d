#pragma once

#include <array>
#include <cstdint>

#include <QDateTime>
#include <QString>

// The working records of the log readers that the process store takes.

// Event record of the HLS-family, TKR and Qvex 700 readers: the state of the process being
// decoded, kept by a reader from record to record and handed to the store as it is. Times are
// wall-clock values (text::wallClock), the controller's own clock fields: the next sample is
// the last one plus the interval on those fields, also where the local zone changes to or
// from summer time. An invalid time is no time (stored as day 0).
struct TwartZadaneHls {
    quint8 flagi = 0;         // status flags of the last change (bit 5: end; bit 7: operator changed)
    quint8 kontynuacja = 0;   // 1 when a finder found the process already stored
    qint32 minutaCyklu = 0;   // cycle minute of the next sample
    qint32 idSterownika = 0;  // controller key (ID_LOGGER)
    qint32 nrProgramu = 0;
    QDateTime czasStartu;
    qint32 zadaneGodziny = 0;
    qint32 zadaneMinuty = 0;
    qint16 zadanaTempBar = 0;  // whole degrees
    qint16 zadanaTemp = 0;     // whole degrees
    qint32 cykl = 0;
    qint32 faza = 0;
    qint32 zadanaWilgotnosc = 0;
    quint8 wSekundach = 0;  // 1: the interval counts seconds, 0: minutes
    qint32 idProcesu = 0;   // ID_PROCES; -1 while unknown or after a failed insert
    qint32 nrProcesuSterownika = 0;
    QDateTime czasBiezacy;  // time of the next measurement; the end time when closing
    qint32 interwal = 0;
    qint32 nrOperatora = 0;
    qint32 czasFazy1 = 0;
    qint32 czasFazy2 = 0;
    std::array<QString, 12> identyfikatory;  // identifiers 1..12 at index 0..11
    quint8 blokadaMinuty = 0;                // while 1 MinutaCyklu keeps the cycle minute
    QDateTime czasZmianyZadanych;            // AKTUALNE_ZADANE.CZAS_ZMIANY
    qint32 k2k5BezZamiany = 0;               // QVEX700_K2K5_NOTSWAP of the process
};

// Clears the record before an event is decoded: every flag, number, time and text becomes
// zero, invalid or empty, except the time of the last set-value change and the K2/K5 order, which
// belong to the process rather than to the event.
void WyczyscRekordZdarzenia(TwartZadaneHls& record);

// Measurement values of one log sample. Temperatures in tenths of a degree (-1000 absent),
// counters -100 absent, humidity 102 or more absent, phase times -300 absent.
struct TPomiarHls {
    quint8 kodAlarmu = 0;  // bits 0-6 of the measurement's first byte
    quint8 flagi = 0;      // sample flags
    double czas = 0;       // time of the sample
    qint16 tempKomory = -1000;
    qint16 tempBatonu = -1000;
    qint16 tempPlyty = -1000;
    qint16 tempMokra = -1000;
    qint16 tempDymu = -1000;
    qint16 tempK6 = -1000;
    std::array<qint16, 6> k7k12{{-1000, -1000, -1000, -1000, -1000, -1000}};
    qint32 licznik1 = -100;
    qint32 licznik2 = -100;
    qint32 wilgotnosc = 102;
    quint8 rozszerzony = 0;  // the four values below are valid (vq-026)
    qint32 faza = 0;
    qint32 czasFazy1 = -300;
    qint32 czasFazy2 = -300;
    qint32 zadanaWilgotnosc = 0;
    quint16 minutaUrzadzenia = 0;  // Qvex 700: cycle minute in bits 0-14, bit 15 = valid
};
