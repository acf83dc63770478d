#pragma once

#include <array>

#include <QString>

namespace vyx {

// One controller's settings: its LOGGERS row together with the 100 values of its SETUP
// row. Passed by value to every operation on a controller; the port descriptor is built
// from it and the serial-or-LAN dispatcher picks the transport by LAN_ACTIVE.
//
// Fields named after a LOGGERS column hold that column's value. Numbered column groups
// are arrays indexed from 0: DLUGOSC_PODZIAL[0] is DLUGOSC_PODZIAL_1, KANAL_NAZWA[12] is
// KANAL13_NAZWA, IKONAP[31] is IKONAP32, and so on.
//
// A value-initialised record is the cleared record (numbers 0, texts empty).
struct TSterownikUstawienia {
    static constexpr int kLiczbaSetup = 100;
    static constexpr int kLiczbaKanalow = 13;
    static constexpr int kLiczbaIdentyfikatorow = 12;
    static constexpr int kLiczbaPodzialow = 8;
    static constexpr int kLiczbaProgow = 3;
    static constexpr int kLiczbaIkon = 32;
    static constexpr int kDlugoscFtpDir = 50;
    static constexpr int kDlugoscLanIp = 15;

    qint32 ID_LOGGER = 0;            // key of the LOGGERS row; 0 while not stored
    QString CAPTION_LOGGER;          // name shown to the user (column of 100 characters)
    quint8 COM = 0;                  // COM port of the bus (1 = COM1; 0 none)
    qint32 BAUDRATE = 0;             // bit/s, or in rows written earlier the baud code itself
    quint8 ADDRESS485 = 0;           // RS-485 address
    qint32 PROTOCOL = 0;             // 1 from every save of the controller list
    qint32 LiczbaProb = 0;           // tries of a bus command (no column; the settings window sets 2)
    qint32 TimeoutOdczytu = 0;       // read time-out in ms (no column; the settings window sets 1000)
    qint32 READ_ADDRESSPREVREG = 0;  // registration read pointer
    qint32 READ_ADDRESSLASTREG = 0;  // newest registration position of the last live read
    qint32 DEVICETYPEINT = 0;        // row of the device type in the device catalogue
    QString DEVICETYPE;              // device-type code (kTypeQvex700, kTypeHls500, ...)
    QString DEVICECODE;              // "VQ": reached through a VQ-02 converter
    qint32 ERASEBUFFER = 0;          // 1: a controller of the TKS 100 / TKS 050 kind
    qint32 POS_X = 0;
    qint32 POS_Y = 0;
    qint32 POS_PAGE = 0;
    qint32 ACTIVE_STATUS = 0;                  // 1 polled, 0 not
    QString FORMAT_TEMPERATURE;                // "%3.0f °C", "%3.1f °C", "%3.0f F" or "%3.1f F"
    std::array<qint32, kLiczbaSetup> SETUP{};  // F00..F99
    qint16 READ_MAX_PAGE_NUM_KEV120 = 0;
    bool PODZIEL_ID_WYROBU = false;
    std::array<qint32, kLiczbaPodzialow> DLUGOSC_PODZIAL{};
    std::array<qint32, kLiczbaIdentyfikatorow> ID_NAGLOWEK{};  // key of IDENT_NAGLOWKI; -1 none
    bool HLS_IDENT_STARY = false;
    bool HLS_IDENT_PREFIX = false;
    qint32 HLS_IDENT_PREFIX_DL = 0;
    std::array<QString, kLiczbaKanalow> KANAL_NAZWA;
    std::array<double, kLiczbaProgow> MAXK{};          // upper thresholds (column holds value * 10)
    std::array<double, kLiczbaProgow> MINK{};          // lower thresholds (column holds value * 10)
    std::array<qint32, kLiczbaProgow> TYP_WARTOSCI{};  // 0 maximum, 1 minimum
    std::array<qint32, kLiczbaIkon> IKONAP{};          // icon number of relays 1..32
    std::array<QString, kLiczbaKanalow> KANAL_JEDN;
    bool AUTO_SYNCHR_TIME = false;
    bool LD_CONTROL = false;
    qint32 TYP_PRODUKTU = 0;    // 0 product named by program, 1 by an identifier
    qint32 NUMER_PRODUKTU = 0;  // identifier 1..12 naming the product
    qint32 FTP_ID = 0;          // FTP connection; 0 none
    QString FTP_DIR;            // at most 50 characters
    qint32 NUMER_SERYJNY = 0;   // prefixes every LAN frame
    qint32 LAN_ACTIVE = 0;      // 0 serial bus, 1 behind a LAN adapter
    QString LAN_IP;             // at most 15 characters
    bool TKS026 = false;
    // The code page of the controller's names (text::Cyrylica, Polska, PC852) as its language
    // last gave it; 0 while its language was never read. Written on its own when a read
    // learns it (ZapiszStroneKodowa), and by the settings window's OK: 0 there once the port,
    // the address, the link or the type changed without a read since.
    qint32 STRONA_KODOWA = 0;
    // The code page the user chose for the controller's names when it did not tell its
    // language, once a transfer of names in it went through; 0 while none was chosen. Only a
    // proposal for the next question: the controller did not say it. Written by the settings
    // window's OK.
    qint32 STRONA_WYBRANA = 0;

    void Wyczysc() { *this = TSterownikUstawienia{}; }
    bool operator==(const TSterownikUstawienia&) const = default;
};

// A threshold column (value times 10) as the record holds it.
double ProgZKolumny(qint32 kolumna);
// A threshold as its column holds it: times 10, to the nearest integer, halves to even.
qint32 ProgDoKolumny(double prog);

// The icon of relay n (1..32) read from its column: 0 (or no value) gives n itself.
qint32 IkonaPrzekaznika(int n, qint32 kolumna);

// The names that the full reader gives channels 1..13 when the first channel name is
// empty: by device type (kTypeHlsmas, kTypeBelora, any other).
std::array<QString, TSterownikUstawienia::kLiczbaKanalow> DomyslneNazwyKanalow(const QString& typ);

// The record that a new controller is inserted from: cleared, with the channel names
// of any other type and AUTO_SYNCHR_TIME on.
TSterownikUstawienia NowySterownik();

}  // namespace vyx
