/*
 * Moves a block of SETUP numbers between the caller's vector and a controller by one of three
 * routes picked from the type text: a conversation through the communication module, a direct
 * command, or MODBUS registers. Reads copy into the vector only as far as the caller's last index
 * and the vector's size allow. Sends on the first two routes pass a range check, a state check and
 * a refill of positions the read leaves out before they write; MODBUS sends pass the range check
 * and go out. Outcomes, exceptions included, end up in `wynik`. A module read also updates one
 * information text shared by the whole program under a mutex.
 */
#include "vyx/comm/commands/SetupSterownika.h"

#include <algorithm>
#include <mutex>

#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/StanPrzedWysylka.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kRejestrSetupModbus = 0x1600;
constexpr int kRejestryBlokuModbus = 128;
constexpr int kWartosciModbus = 60;
constexpr int kCzasOdczytuModbusMs = 500;
constexpr int kCzasZapisuModbusMs = 1000;
constexpr int kBlokZapisuModbus = 128;
// What a module read, and the direct read of the HLS 500 VOD and VORL, take of the block:
// positions 0..97, the 97 functions at positions 1..97 as the setup tool and the SETUP
// grid number them. Position 98 is the information text, 99 the firmware version.
constexpr int kWartosciModulu = 98;
constexpr int kWartosciBloku = 100;
constexpr int kIndeksInformacji = 98;

// Guards `informacja`, which may be set by a read on one thread and fetched on another. Go through
// UstawInformacje and InformacjaSetup, which hold the lock while they copy.
std::mutex informacjaMutex;
QString informacja;

// The tries of the MODBUS SETUP block: no pause between them, none after a stop.
bus::RetryPlan planModbus()
{
    bus::RetryPlan plan;
    plan.pauseMs = 0;
    plan.stopOn = {kCplPrzerwano};
    return plan;
}

void UstawInformacje(const QString& tekst)
{
    std::lock_guard lock(informacjaMutex);
    informacja = tekst;
}

bool przezModul(const QString& typ)
{
    return vyx::isOneOf(typ, {vyx::kTypeBelora, vyx::kTypeQvx1000, vyx::kTypeHls2000, vyx::kTypeHlsmas});
}

// A type found neither here nor in przezModul takes the MODBUS route, so a new module or direct
// type has to be added to one of the two lists.
bool bezposrednio(const QString& typ)
{
    return vyx::isOneOf(typ, {vyx::kTypeHls500, vyx::kTypeZiz500, vyx::kTypeVrl500});
}

// The TKS 026 keeps its MODBUS SETUP values in single bytes; so, as read and as sent
// here, does the converter in front of one.
bool wBajtach(const QString& typ)
{
    return vyx::isTks026(typ);
}

TParamTrans parametry(int numerCom, int predkosc, int timeoutMs)
{
    TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    // Zero or a negative time-out keeps the constant that UstawParametryTransmisji put in.
    if (timeoutMs > 0)
        p.ReadTotalTimeoutConstant = timeoutMs;
    return p;
}

ModuleConversationOptions rozmowaSetup()
{
    ModuleConversationOptions o;
    o.limitMs = kCzekanieNaSetupMs;
    // The conversation watches the program-wide stop flag through this pointer; a stop comes back
    // as kConversationCancelled, which the callers turn into kCplPrzerwano.
    o.cancel = &vyx::BreakTransmit;
    return o;
}

// Copies values 0..ile-1 into the caller's vector, as far as its last index and size allow.
template <typename Zrodlo>
void przepisz(std::vector<int>& wartosci, int ostatniIndeks, int ile, Zrodlo wartosc)
{
    // The smallest limit wins: 98 values offered, last index 59 and a vector of 100 copy 60
    // values. The vector is not grown, and a last index of -1 copies nothing.
    const int n = std::min({ile, ostatniIndeks + 1, static_cast<int>(wartosci.size())});
    for (int i = 0; i < n; ++i)
        wartosci[static_cast<std::size_t>(i)] = wartosc(i);
}

int wartoscZ(const std::vector<int>& wartosci, int ostatniIndeks, int i)
{
    // An index past the caller's last one or past the vector gives 0, so a short vector can still
    // fill a whole block.
    return i <= ostatniIndeks && i < static_cast<int>(wartosci.size()) ? wartosci[static_cast<std::size_t>(i)] : 0;
}

// The SETUP send's reading of the state: bit 2 of stan1 set, a process runs.
bool procesWToku(const bus::TOdczyty& o)
{
    // A stan1 of 0x05 counts as running, 0x03 does not. WyslijSetup hands this test to
    // SprawdzStanPrzedWysylka.
    return (o.stan1 & 0x04) != 0;
}

int OdczytajSetupModbus(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, int protokol,
                        const QString& typ, int ostatniIndeks, std::vector<int>& wartosci)
{
    if (protokol != 1)
        return kCplBrakOdpowiedzi;
    QByteArray dane;
    const int wynik = bus::retry(kom.timing(), planModbus(), [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, kCzasOdczytuModbusMs, adres, kFunkcjaCzytajRejestry,
                             kRejestrSetupModbus, kRejestryBlokuModbus, {}, dane);
    });
    if (wynik != 0)
        return wynik;
    // Value 7 is data byte 7 for the byte types, but bytes 14 and 15 for the others.
    // WyslijSetupModbus must place values the same way.
    if (wBajtach(typ))
        przepisz(wartosci, ostatniIndeks, kWartosciModbus, [&](int i) { return int(bus::getU8(dane, i)); });
    else
        przepisz(wartosci, ostatniIndeks, kWartosciModbus, [&](int i) { return int(bus::getU16Le(dane, 2 * i)); });
    return 0;
}

int WyslijSetupModbus(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, int protokol,
                      const QString& typ, int ostatniIndeks, const std::vector<int>& wartosci)
{
    // Sixty words fill 120 of the 128 bytes, sixty single bytes only 60; the rest goes out as
    // zeros.
    QByteArray blok(kBlokZapisuModbus, '\0');
    for (int i = 0; i < kWartosciModbus; ++i) {
        const int v = wartoscZ(wartosci, ostatniIndeks, i);
        // The narrowing casts lose nothing, because WyslijSetup has already refused values outside
        // the type's byte or word.
        if (wBajtach(typ))
            bus::putU8(blok, i, quint8(v));
        else
            bus::putU16Le(blok, 2 * i, quint16(v));
    }
    if (protokol != 1)
        return kCplBrakOdpowiedzi;
    QByteArray odpowiedz;
    return bus::retry(kom.timing(), planModbus(), [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, kCzasZapisuModbusMs, adres, kFunkcjaC, 0, kRejestryBlokuModbus,
                             blok, odpowiedz);
    });
}

// The values from `pierwszy` on, read from the controller into `wartosci` (grown to hold
// them); the read's code, `wartosci` unchanged on a failure.
int CzytajNieodczytane(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& p, int pierwszy,
                       std::vector<int>& wartosci, const QString& typ)
{
    // The read goes into this scratch block first, so the caller's vector is touched only after
    // the whole read has succeeded.
    TablicaSetup t{};
    int wynik = kCplBrakOdpowiedzi;
    try {
        if (przezModul(typ)) {
            const int r = moduleConversation(
                kom, adres, p, [&] { return ModulCzytajSetup(kom, adres, p); },
                [&] { return ModulOdbierzSetup(kom, t, adres, p); }, rozmowaSetup());
            // A stop keeps its own code, so the caller can tell it from a module that gave no
            // answer.
            wynik = r == 0 ? 0 : r == kConversationCancelled ? kCplPrzerwano : kCplBrakOdpowiedzi;
        } else {
            wynik = CzytajKomSetup(kom, t, adres, p) == 0 ? 0 : kCplBrakOdpowiedzi;
        }
    } catch (...) {
        wynik = kCplBrakOdpowiedzi;
    }
    if (wynik != 0)
        return wynik;
    if (static_cast<int>(wartosci.size()) < kWartosciBloku)
        wartosci.resize(kWartosciBloku);
    // Positions below `pierwszy` hold the values the caller wants to send and must not be
    // overwritten; with 98 only positions 98 and 99 are replaced.
    for (int i = pierwszy; i < kWartosciBloku; ++i)
        wartosci[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(i)];
    return 0;
}

}  // namespace

setup::wire::Faults SetupPozaLinia(const QString& typ, int ostatniIndeks, const std::vector<int>& wartosci)
{
    using setup::wire::Kind;
    setup::wire::WireCheck kontrola;
    const bool blok = przezModul(typ) || bezposrednio(typ);
    const int od = blok ? 1 : 0;
    // Checks positions 1..97 for the module types, "ziz-500" and "vrl-500", 1..99 for the HLS 500
    // and 0..59 for MODBUS. Positions the send reads back itself are left out, as the caller's
    // numbers there are replaced before the write.
    const int doWartosci = blok ? PierwszyNieodczytanySetup(typ) : kWartosciModbus;
    const Kind rodzaj = blok ? Kind::Signed16 : wBajtach(typ) ? Kind::Unsigned8 : Kind::Unsigned16;
    for (int i = od; i < doWartosci; ++i)
        kontrola.check(rodzaj, wartoscZ(wartosci, ostatniIndeks, i), i);
    return kontrola.faults();
}

int PierwszyNieodczytanySetup(const QString& typ)
{
    // The HLS 500 is the exception among the direct types, since its read delivers all 100
    // positions. MODBUS types also get 100, but both callers here use the result for block types
    // only.
    if (przezModul(typ) || (bezposrednio(typ) && typ != vyx::kTypeHls500))
        return kWartosciModulu;
    return kWartosciBloku;
}

QString InformacjaSetup()
{
    std::lock_guard lock(informacjaMutex);
    // The returned copy is made before the lock is released.
    return informacja;
}

void WyczyscInformacjeSetup()
{
    UstawInformacje(QString());
}

void OdczytajSetup(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, int ostatniIndeks,
                   std::vector<int>& wartosci, const QString& typ, int timeoutMs, int protokol, int predkosc)
{
    const auto adres = static_cast<std::uint8_t>(adresRS);
    const TParamTrans p = parametry(numerCom, predkosc, timeoutMs);
    try {
        if (przezModul(typ)) {
            TablicaSetup t{};
            const int r = moduleConversation(
                kom, adres, p, [&] { return ModulCzytajSetup(kom, adres, p); },
                [&] { return ModulOdbierzSetup(kom, t, adres, p); }, rozmowaSetup());
            if (r == 0) {
                przepisz(wartosci, ostatniIndeks, kWartosciModulu, [&](int i) { return int(t[std::size_t(i)]); });
                // Taken from the block, not from `wartosci`, so the text is updated even when the
                // caller's last index is below 98. A failed read leaves the previous text
                // standing, which is why it has to be cleared beforehand.
                UstawInformacje(QString::number(t[kIndeksInformacji]));
                wynik = 0;
            } else {
                wynik = r == kConversationCancelled ? kCplPrzerwano : kCplBrakOdpowiedzi;
            }
        } else if (bezposrednio(typ)) {
            TablicaSetup t{};
            if (CzytajKomSetup(kom, t, adres, p) == 0) {
                // Must agree with PierwszyNieodczytanySetup: a position not copied here has to be
                // one the send fetches again.
                const int ile = typ == vyx::kTypeHls500 ? 100 : kWartosciModulu;
                przepisz(wartosci, ostatniIndeks, ile, [&](int i) { return int(t[std::size_t(i)]); });
                wynik = 0;
            } else {
                wynik = kCplBrakOdpowiedzi;
            }
        } else {
            wynik = OdczytajSetupModbus(kom, numerCom, adres, predkosc, protokol, typ, ostatniIndeks, wartosci);
        }
    } catch (...) {
        // Callers learn of a failure only through `wynik`, so an exception on any route is
        // reported as no connection.
        wynik = kCplBrakOdpowiedzi;
    }
}

void WyslijSetup(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, int ostatniIndeks,
                 std::vector<int>& wartosci, const QString& typ, int timeoutMs, int protokol, int predkosc,
                 bool* odczytNieudany)
{
    const auto adres = static_cast<std::uint8_t>(adresRS);
    const TParamTrans p = parametry(numerCom, predkosc, timeoutMs);
    // Runs before the first exchange, so a refused send leaves the controller and the vector as
    // they were.
    if (!SetupPozaLinia(typ, ostatniIndeks, wartosci).isEmpty()) {
        wynik = kSetupPozaLinia;
        return;
    }
    try {
        if (przezModul(typ) || bezposrednio(typ)) {
            // Only a controller known to be stopped gets past this switch; a running process and
            // an unreadable state both return before anything is written.
            switch (SprawdzStanPrzedWysylka(kom, adres, p, procesWToku)) {
            case StanPrzedWysylka::WProcesie:
                wynik = 2;
                return;
            case StanPrzedWysylka::Nieznany:
                wynik = kCplBrakOdpowiedzi;
                return;
            case StanPrzedWysylka::Zatrzymany:
                break;
            }
            // What the last read did not bring goes back as the controller holds it.
            if (const int pierwszy = PierwszyNieodczytanySetup(typ); pierwszy < kWartosciBloku) {
                // For "ziz-500" `pierwszy` is 98, so positions 98 and 99 are fetched; for the HLS
                // 500 it is 100 and this step is skipped.
                const int r = CzytajNieodczytane(kom, adres, p, pierwszy, wartosci, typ);
                if (r != 0) {
                    wynik = r;
                    // Set only on this path and not cleared on the others, so the caller must
                    // start it as false. It separates a failed read-back from a failed write,
                    // whose codes in `wynik` may otherwise be hard to tell apart.
                    if (odczytNieudany)
                        *odczytNieudany = true;
                    return;
                }
                // A caller whose last index is 97 would otherwise have wartoscZ return 0 for
                // positions 98 and 99 and wipe the values just fetched.
                ostatniIndeks = std::max(ostatniIndeks, kWartosciBloku - 1);
            }
            TablicaSetup t{};
            // The 16-bit cast keeps positions 1 to 99 intact: they were either range-checked above
            // or have just come from a 16-bit block.
            for (int i = 0; i < kWartosciBloku; ++i)
                t[std::size_t(i)] = static_cast<std::int16_t>(wartoscZ(wartosci, ostatniIndeks, i));
            if (przezModul(typ)) {
                const int r = moduleConversation(
                    kom, adres, p, [&] { return ModulZapiszSetup(kom, t, adres, p); },
                    [&] { return ModulOdbierzOdpowiedz(kom, 4, adres, p); }, rozmowaSetup());
                // Unlike in a read, a conversation that fails without a stop gives 1 here, not
                // 200, since the controller had already answered the state check.
                wynik = r == 0 ? 0 : r == kConversationCancelled ? kCplPrzerwano : 1;
            } else {
                wynik = ZapiszKomSetup(kom, t, adres, p) == 0 ? 0 : 1;
            }
        } else {
            wynik = WyslijSetupModbus(kom, numerCom, adres, predkosc, protokol, typ, ostatniIndeks, wartosci);
        }
    } catch (...) {
        wynik = kCplBrakOdpowiedzi;
    }
}

}  // namespace vyx
