#pragma once

#include <array>
#include <functional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/comm/commands/DaneTerminala.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/config/technology/NameLetterCheck.h"

class Tdm1;

namespace db {
class Query;
}
namespace schema {
class SettingsRows;
}
namespace ui {
class Prompt;
}

namespace vyx {
class TFkomunikacja;

class Tdm1Kev;
class Tdm1Sterowniki;

// The one KEV-120 configuration of all terminals as the configuration window edits it:
// the settings rows of MY_STRINGS, kept as the texts the fields show.
struct UstawieniaKev {
    QString firma;                      // "KEV120_USERNAME", 25 characters
    QString nazwaUrzadzenia;            // "KEV120_DEVICE_NAME", 20 characters
    QString numerUrzadzenia;            // "KEV120_DEVICE_NUMER", 2 digits
    std::array<QString, 8> nazwyId;     // "KEV120_IDn_NAME", 16 characters
    std::array<QString, 8> dlugosciId;  // "KEV120_IDn_CHAR_COUNT", "1".."16"
    bool zListySterownikow = false;     // "KEV120_GET_FROM_LOGGERS"

    bool operator==(const UstawieniaKev&) const = default;
};

inline constexpr int kKevFirma = 25;
inline constexpr int kKevNazwaUrzadzenia = 20;
inline constexpr int kKevNazwaId = 16;

// The length rule of a length field: a text that is no number becomes "16", a number is
// clamped to 1..16.
QString PoprawDlugoscId(const QString& tekst);

// WczytajUstawieniaKev: every field from its row; an empty length becomes "16"; the switch
// is on only for "1".
UstawieniaKev WczytajUstawieniaKev(const schema::SettingsRows& wiersze);
// ZapiszUstawieniaKev: every field into its row (lengths through the length rule first),
// all rows in one transaction; when the database refuses one, none is stored, false, and
// `blad` (when given) gets the database's message.
bool ZapiszUstawieniaKev(schema::SettingsRows& wiersze, const UstawieniaKev& u, QString* blad = nullptr);

// The selection word: bit 0 basic settings, bit 1 operators, bits 2..9 lists ID1..ID8.
inline constexpr quint16 kWyborParametry = 0x0001;
inline constexpr quint16 kWyborOperatorzy = 0x0002;
inline constexpr quint16 wyborListy(int n)
{
    return quint16(1u << (n + 1));
}
// Puts the word into the record's write selection (lists 2..8 into its list mask).
void UstawSlowoWyboru(TDaneTerminala& d, quint16 slowo);

// WypelnijListeKev: one opened table into the record, in the query's order: list 0 the
// operators (ID_OPERATOR, OPERATOR_NAME, OPERATOR_PIN; at most 100), list n the
// identifiers (ID_CODE, ID_NAME; at most 1,000 for ID1 and 100 for the others); further
// rows are left out.
void WypelnijListeKev(const db::Query& tabela, int lista, TDaneTerminala& d);

// FormularzDoKonfiguracji: texts trimmed and cut to their widths, the number and lengths
// only when not empty, the lists zeroed and filled from KEV120_OPERATORS and KEV120_ID1_ID8.
// Database errors reach the caller.
TDaneTerminala FormularzDoKonfiguracji(const UstawieniaKev& u, Tdm1& dm);
// KonfiguracjaDoFormularza: company name, device name, number, the names and lengths of
// ID1 to ID7 of a record read from a terminal into the fields; the switch and ID8 (whose
// name and length a terminal's setup block does not carry) stay.
void KonfiguracjaDoFormularza(const TDaneTerminala& d, UstawieniaKev& u);

// One entry of the device chooser.
struct UrzadzenieKev {
    qint32 idLogger = 0;
    QString nazwa;
};
// The active controllers of type "kev120", then "rav120", then "fyn120", each by name.
QList<UrzadzenieKev> UrzadzeniaKev(Tdm1& dm);

// What a send or read needs outside the record.
struct SrodowiskoKev {
    Tdm1Sterowniki* sterowniki = nullptr;  // the controller's settings record
    TFkomunikacja* kom = nullptr;          // the bus port
    // Opens the two-bar progress window with the item text given; returns where the
    // transfer reports and how the window closes. Unset: no window.
    std::function<std::pair<TerminalProgress, std::function<void()>>(const QString& tekst)> otworzPostep;
    // One event for the controller (code, ID_LOGGER) with the logged-in operator.
    std::function<void(int kod, qint32 idLogger)> zdarzenie;
    Tdm1Kev* kev = nullptr;  // the identifier mirror of a read
    // Asks about letters the terminals' page lacks before a send; none: such a send is
    // refused.
    ui::Prompt* prompt = nullptr;
    text::CodePage strona = kStronaTerminali;  // the page of the terminals' texts
};

// The texts a send of `d` by the selection word `slowo` puts on the line, each with how the
// letters question calls it: the company and device names and the named lists' names
// (settings), the operators' names, the entries' names of the chosen named lists. With
// `zListy` the device name is each target's own: it is left out here.
QList<NazwaDoWyslania> TekstyDoWyslaniaKev(const TDaneTerminala& d, quint16 slowo, bool zListy);

// The report of a send: one line per device ("name", or "name - text Code: n"), the
// targets (chooser names) that got their settings and those that did not, and what stopped
// the sends part-way (a failure of the database or the line: empty when each target was
// tried).
struct WynikWysylkiKev {
    QStringList linie;
    bool blad = false;
    QStringList wyslane;
    QStringList niewyslane;
    bool przerwane = false;
    QString przyczyna;
    QString lista8;  // what the terminals that got their settings got of ID8 (Lista8PoWysylce)
};

// What a send by `slowo` did with a list 8 the PC names: its entries went when chosen, its
// name and code length never do (a terminal's setup block has no place for them). Empty when
// list 8 has no name, or neither the settings nor list 8 were chosen.
QString Lista8PoWysylce(const TDaneTerminala& d, quint16 slowo);
// What a read did with list 8: nothing read, what the PC holds of it as it was.
QString Lista8PoOdczycie();

// Sends the record by `slowo` to each target in order; the device name and number come
// from the controller list when `zListy` (name cut to 16, number 11 when 0 or less). Before
// the first frame every text that goes out is checked against the terminals' page: when
// one holds letters the page lacks, the letters question is asked once for all targets, and
// "No" sends nothing (an empty report). On success one event per sent part: 39 settings,
// 40 operators, 41..48 the named lists. A failure that is no transfer result (the database,
// the line) stops the sends there; the targets sent before keep their settings and the
// report names both groups.
WynikWysylkiKev WyslijKonfiguracjeKev(const QList<UrzadzenieKev>& cele, const TDaneTerminala& wzor, quint16 slowo,
                                      bool zListy, SrodowiskoKev& s);
// The report text: "Результат трансмисси " and a line break before each line, or "OK";
// after a stop "Конфигурация KEV не отправлена." (none sent) or "Конфигурация KEV
// отправлена не всем терминалам.", the cause, and the targets that got their settings and
// those that did not. Last, what the terminals that got their settings got of ID8.
QString TekstWynikuKev(const WynikWysylkiKev& w);

// Reads one terminal's configuration into `d` (the identifier lists mirrored by the
// transfer); the result code.
int CzytajKonfiguracjeKev(const UrzadzenieKev& cel, SrodowiskoKev& s, TDaneTerminala& d);

}  // namespace vyx
