#pragma once

#include <array>

#include <QString>
#include <QStringList>
#include <QVector>

#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/controllers/ActiveControllerAddresses.h"

class Tdm1;

namespace vyx {

// What the controls of the controller settings window hold, apart from the widgets: the
// window loads it from a settings record, shows it, and every store (OK and each device
// operation) goes through UstawieniaZFormularza(). Indices are the selectors' item
// indices, -1 when nothing is selected.
struct StanFormularzaSterownika {
    static constexpr int kLiczbaPortow = 255;

    qint32 idLogger = 0;
    QString nazwa;
    int indeksPortu = 0;       // "COM 1" .. "COM 255"
    int adres = 1;             // 0..247
    int indeksPredkosci = -1;  // into PredkosciSterownika()
    QString typ;               // device-type code
    QString kodUrzadzenia;     // DEVICECODE ("VQ": behind a converter)
    bool aktywny = false;
    int numerUrzadzenia = 0;  // DEVICETYPEINT
    int indeksFormatu = 1;    // into FormatyTemperatury()
    int typProduktu = 0;      // 0 by program name, 1 by identifier
    int numerProduktu = 1;    // 1..12
    bool autoSynchronizacja = false;
    bool sterowanieLd = false;
    bool kasujBufor = false;          // "Tks100 Tks050"
    bool identyfikacjaStara = false;  // HLS_IDENT_STARY
    // ID_NAGLOWEK1..12, PODZIEL_ID_WYROBU, DLUGOSC_PODZIAL_1..8 (the identifiers pages).
    std::array<qint32, TSterownikUstawienia::kLiczbaIdentyfikatorow> rodzajeIdentyfikatorow{};
    bool podzielIdWyrobu = false;
    std::array<qint32, TSterownikUstawienia::kLiczbaPodzialow> dlugosciPodzialu{};
    std::array<QString, TSterownikUstawienia::kLiczbaKanalow> kanalNazwa;  // by grid row
    std::array<QString, TSterownikUstawienia::kLiczbaKanalow> kanalJednostka;
    std::array<int, TSterownikUstawienia::kLiczbaProgow> typWartosci{};
    std::array<double, TSterownikUstawienia::kLiczbaProgow> maks{};
    std::array<double, TSterownikUstawienia::kLiczbaProgow> min{};
    std::array<int, TSterownikUstawienia::kLiczbaIkon> ikony{};
    bool stronaLan = false;  // the LAN page is the active connection page
    QString lanIp;
    int numerSeryjny = 0;
    int indeksFtp = 0;  // into the FTP id list; 0 "not connected"
    QString katalogFtp;
    quint16 limitStronTerminala = 0;  // set by a terminal's test
};

// "9600", "19200", "38400", "57600", "115200".
QStringList PredkosciSterownika();
// "0 °C", "0,0 °C", "0 F", "0,0 F" and the format texts stored for them.
QStringList FormatyTemperatury();
QStringList TekstyFormatowTemperatury();

// 7 channels for kTypeQvex700, 13 for every other type.
int LiczbaKanalow(const QString& typ);
// The channel (0-based) whose name grid row `wiersz` (0-based) holds: kTypeQvex700 keeps
// channels 1, 4, 2, 5, 6, 7, 3 in rows 1 to 7; every other type channel n in row n.
int KanalWiersza(const QString& typ, int wiersz);
// The unit column is shown for kTypeFyn120 only.
bool MaJednostkiKanalow(const QString& typ);
// The LAN page is offered while the type is empty or kTypeQvex700.
bool PokazujStroneLan(const QString& typ);

// Fills the form from a record. `idFtp` are the FTP connections' ids as text, the first
// one ("0") standing for "not connected".
StanFormularzaSterownika ZaladujFormularz(const TSterownikUstawienia& r, const QStringList& idFtp);

// The store of the window: writes the form into the given record; fields the form does
// not hold keep what the record has.
void UstawieniaZFormularza(const StanFormularzaSterownika& f, const QStringList& idFtp, TSterownikUstawienia& r);

// The refusal to show when a typed text of the form cannot be stored unchanged in its
// LOGGERS column (the name, the channel names and units shown, the LAN address): characters
// the column's character set lacks, or a text longer than the column. Empty when all fit.
QString controllerTextRefusal(Tdm1& dm, const StanFormularzaSterownika& f);

// The active controllers other than the form's one that are reached where the form's
// controller would be (the same COM port and RS-485 address, or the same LAN address),
// one line each ("<name>: COM3, адрес 5"); empty when none.
QStringList KolizjeAdresu(const StanFormularzaSterownika& f, const QList<AdresAktywnegoSterownika>& aktywne);

// The check of a LAN connection before a device operation: an empty text when it may
// start, else the warning to show ("Введите допустимое значение: ...").
QString BladPolaczeniaLan(const StanFormularzaSterownika& f);
constexpr int kNumerSeryjnyMin = 60000;
constexpr int kNumerSeryjnyMax = 500000;

// The record of a device operation: a zeroed record filled from the form; with `lan`
// LAN_ACTIVE is 1 and the LAN fields must pass BladPolaczeniaLan() (warning shown, false).
bool UstawieniaDoTransmisji(const StanFormularzaSterownika& f, const QStringList& idFtp, TSterownikUstawienia& r,
                            bool lan);

// The activity box after a click: a controller without a type is never made active here.
bool AktywnoscPoKliknieciu(const QString& typ, bool zaznaczony);

// OK is refused while the name is blank.
bool NazwaPoprawna(const QString& nazwa);

}  // namespace vyx
