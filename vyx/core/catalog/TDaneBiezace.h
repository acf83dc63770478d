#pragma once

#include <array>

#include <QString>

namespace vyx {

// The live state of one controller after one poll: clock, program and cycle, state,
// measuring channels, set values, alarm, relays, firmware text, log pointers,
// identifiers and operator, and the connection data of the poll. The main window owns
// one instance; the measurement thread fills a copy and hands it back whole; the tile
// keeps a copy and the live writer stores it in the READ_* columns of LOGGERS. In network
// mode the main window fills it from those columns instead.
//
// Every family decoder fills the same fields; a field the family does not deliver is 0
// or empty after a poll. Texts keep at most the given number of characters (the column
// writer cuts them to their columns). Date-times are day serials (days since 1899-12-30,
// time of day as the fraction).
//
// Names used by the windows for some fields (named after the column they are stored in)
// map as follows: ID_LOGGER IdLoggera; COM NumerCom; ADDRESS485 AdresRS; PROTOCOL Protokol;
// BAUDRATE Predkosc; NUMER_SERYJNY NumerSeryjny; LAN_ACTIVE PrzezLan; LAN_IP AdresLan;
// READ_PROGRAMNUMER NumerProgramu; READ_CYKLNUMER NumerCyklu; READ_DEVICEDATETIME
// CzasSterownika; ProcesAktywny Pracuje; READ_STAN_STEROWNIKA Stan; READ_TEMPCHAMBER
// Kanaly[0]; READ_TEMPBAR Kanaly[1]; Kanal3..Kanal10 Kanaly[2]..Kanaly[9]; READ_HUMIDITY
// Wilgotnosc; READ_SETTEMPCHAMBER TempZadanaKomory; READ_SETTEMPBAR TempZadanaBatonu;
// READ_SETHUMIDITY WilgotnoscZadana; READ_STATUSTRANSMISJI StatusTransmisji; READ_ALARM
// Alarm; READ_ALARM_NUMBER NumerAlarmu; READ_RELAYS32 Przekazniki; READ_SOFTVER
// WersjaOprogramowania; READ_ADDRESSLASTREG AdresOstatniejStrony; READ_ADDRESSPREVREG
// AdresPoprzedniejStrony; READ_PHASE Faza; READ_PHASEMIN FazaMinuty; READ_SETPHASEMIN
// FazaZadanaMinuty; READ_LASTREADED OstatniOdczyt; READ_ID_SELECTED WybraneId; READ_ID1..8
// Id1..Id8; READ_KEV_ID1..12 Identyfikatory[0..11]; READ_OPERATOR_KEV Operator;
// CzasKrokuGodz CzasCykluGodziny; READ_CYCLETIME_INT CzasCyklu; CzasKrokuZadGodz
// CzasZadanyGodziny; READ_SETCYCLETIME_INT CzasZadany; CzasKrokuSek SekundyCyklu;
// OSTATNI_ODCZYT_REJ OstatniOdczytRejestracji.
struct TDaneBiezace {
    static constexpr int kLiczbaKanalow = 12;
    static constexpr int kLiczbaIdentyfikatorow = 12;
    static constexpr float kBrakWartosci = -200000.0f;  // "no value" of a channel or set value

    static constexpr int kDlugoscKoduCyfrowego = 8;
    static constexpr int kDlugoscWersji = 54;
    static constexpr int kDlugoscTypu = 100;
    static constexpr int kDlugoscIdentyfikatora = 128;
    static constexpr int kDlugoscOperatora = 16;
    static constexpr int kDlugoscAdresuLan = 15;

    qint32 IdLoggera = 0;       // key of the LOGGERS row; set by the main window
    qint32 NumerProgramu = 0;   // running program (101 = the washing program)
    qint32 NumerCyklu = 0;      // cycle (step) number
    double CzasSterownika = 0;  // controller clock; 0 when its fields form no valid date
    bool Pracuje = false;       // a process is running in the controller
    qint32 Stan = 0;            // 0 stop, 1 auto-start, 2 pause, 10 start, 11 manual (families add theirs)
    // Degrees: 1 chamber, 2 product core, 3 wet bulb, 4..10 the extra channels K6..K12,
    // 11 plate, 12 smoke; kBrakWartosci marks a missing value.
    std::array<float, kLiczbaKanalow> Kanaly{};
    float Wilgotnosc = 0;         // relative humidity in % (101 and above: none)
    float TempZadanaKomory = 0;   // chamber set temperature
    float TempZadanaBatonu = 0;   // core set temperature; kBrakWartosci = no value
    qint32 WilgotnoscZadana = 0;  // set humidity in %
    qint32 ZadanaDelta = 0;       // set delta (HLS family and Qvex 700)
    qint32 StatusTransmisji = 0;  // result code of the poll (0 success)
    bool Alarm = false;
    qint32 NumerAlarmu = 0;
    QString KodCyfrowy;                 // eight decimal digits of a TKS-type controller
    quint32 Przekazniki = 0;            // relay outputs, one bit per relay
    QString WersjaOprogramowania;       // firmware text (at most 54 characters)
    qint32 AdresOstatniejStrony = 0;    // controller's last written log page or address
    qint32 AdresPoprzedniejStrony = 0;  // page up to which the PC has read the log
    QString TypUrzadzenia;              // device-type code (at most 100 characters)
    qint32 Faza = 0;                    // step (phase) number
    qint32 FazaMinuty = 0;              // phase time
    qint32 FazaZadanaMinuty = 0;        // set phase time
    qint32 NumerCom = 0;                // COM port (from LOGGERS, before the poll)
    qint32 AdresRS = 0;                 // RS-485 address
    qint32 Protokol = 0;                // LOGGERS.PROTOCOL
    qint32 Predkosc = 0;                // LOGGERS.BAUDRATE
    double OstatniOdczyt = 0;           // READ_LASTREADED, filled in network mode
    quint8 WybraneId = 0;               // bit mask of the identifier lists present (bit 0 = list 1)
    quint16 Id1 = 0;                    // identifier selector of list 1 (network mode)
    quint8 Id2 = 0;                     // identifier selectors of lists 2..8 (network mode)
    quint8 Id3 = 0;
    quint8 Id4 = 0;
    quint8 Id5 = 0;
    quint8 Id6 = 0;
    quint8 Id7 = 0;
    quint8 Id8 = 0;
    std::array<QString, kLiczbaIdentyfikatorow> Identyfikatory;  // ID1..ID12 (at most 128 each)
    QString Operator;                     // 16-digit operator code, or the operator number in decimal
    qint32 CzasCykluGodziny = 0;          // hours part of the cycle time (TKS types, VQ-02)
    qint32 CzasCyklu = 0;                 // cycle time in minutes
    qint32 CzasZadanyGodziny = 0;         // hours part of the set cycle time (TKS types, VQ-02)
    qint32 CzasZadany = 0;                // set cycle time in minutes
    double OstatniOdczytRejestracji = 0;  // time of the last log read (LOGGERS.OSTATNI_ODCZYT_REJ)
    qint32 SekundyCyklu = 0;              // seconds part of the cycle time
    qint32 NumerSeryjny = 0;              // NUMER_SERYJNY (LAN prefix)
    qint32 PrzezLan = 0;                  // LAN_ACTIVE: 0 serial, 1 LAN
    QString AdresLan;                     // LAN_IP (at most 15 characters)

    // Fields the windows also rely on.
    qint32 TrzeciAdresRej = 0;    // the 16-bit word TKS controllers report after their two log addresses
    QString IdentyfikatorWyrobu;  // product identifier as read from the controller
    qint32 IloscWodyZadana = 0;   // set water quantity of the kTypeVrl500 mixer

    // Identifier selector of list n (1..8); 0 outside.
    int Id(int n) const
    {
        switch (n) {
        case 1:
            return Id1;
        case 2:
            return Id2;
        case 3:
            return Id3;
        case 4:
            return Id4;
        case 5:
            return Id5;
        case 6:
            return Id6;
        case 7:
            return Id7;
        case 8:
            return Id8;
        default:
            return 0;
        }
    }
    // Channel n (1..12); 0 outside.
    float Kanal(int n) const { return n >= 1 && n <= kLiczbaKanalow ? Kanaly[n - 1] : 0.0f; }

    void Wyczysc() { *this = TDaneBiezace{}; }
    bool operator==(const TDaneBiezace&) const = default;
};

}  // namespace vyx
