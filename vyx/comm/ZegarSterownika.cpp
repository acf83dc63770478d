/*
 * Reads and writes a controller's clock, choosing the commands by device type. Both functions
 * build a port descriptor with UstawParametryTransmisji, run the commands of the type's branch and
 * turn exceptions into result 200. Reading also tells whether a process is running. Writing takes
 * the module link for four types, where the block is posted, awaited and collected, and a single
 * direct command for the others it handles.
 */
#include "vyx/comm/ZegarSterownika.h"

#include "common/bus/BaudRates.h"
#include "vyx/comm/KomendyBezposrednie.h"
#include "vyx/comm/KomendyModulu.h"
#include "vyx/comm/KomendyQvex700.h"
#include "vyx/comm/KomendyZegara.h"
#include "vyx/comm/TFkomunikacja.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace {

// Keeps the earlier time when the controller sends an impossible one, such as month 0 or hour 24,
// instead of handing back an invalid value.
QDateTime czasZOdczytow(const bus::TOdczyty& o, const QDateTime& poprzedni)
{
    const QDate data(o.rok, o.miesiac, o.dzien);
    if (!data.isValid() || !QTime::isValid(o.godzina, o.minuta, o.sekunda))
        return poprzedni;
    return QDateTime(data, QTime(o.godzina, o.minuta, o.sekunda));
}

// The types with the HLS current values and clock: the HLS family and the converters.
bool hlsOrConverter(const QString& typ)
{
    return vyx::isHlsFamily(typ) || vyx::isBehindVq02(typ);
}

}  // namespace

TParamTrans UstawParametryTransmisji(int numerCom, int predkosc)
{
    TParamTrans p;
    p.port = numerCom;
    // Values above 1000 are rates and are converted, so 9600 becomes a code, while a small value
    // is taken as a code already.
    p.predkosc = predkosc > 1000 ? WezKodBaudRate(predkosc, 1) : predkosc;
    p.IlePowtorzen = 2;
    p.ReadTotalTimeoutConstant = 2000;
    return p;
}

void CzytajCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int timeoutMs,
                          const QString& typ, QDateTime& czas, int& wynik, bool& pracuje)
{
    Q_UNUSED(protokol);
    Q_UNUSED(timeoutMs);
    // Until a status is read, the controller counts as running, so a failed read never reports it
    // as stopped.
    pracuje = true;
    wynik = 200;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        if (hlsOrConverter(typ)) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceHLS2000(kom, o, adres, p);
            if (wynik == 0) {
                czas = czasZOdczytow(o, czas);
                // Bit 2 of the state decides: 4 and 5 mean running, 3 does not.
                pracuje = (o.stan1 & 0x04) != 0;
            }
        } else if (typ == vyx::kTypeQvex700) {
            // The clock from its own command; whether a process runs from the status.
            wynik = CzytajCzasQvex700(kom, czas, adres, p);
            if (wynik == 0) {
                bus::TOdczyty o;
                // Asked only after the clock was read, and its code replaces the first, so a final
                // 0 means that both commands worked.
                wynik = CzytajStatusQVEX700(kom, o, adres, p);
                if (wynik == 0)
                    pracuje = vyx::JestStanemPracy(o.stan1);
            }
        } else if (typ == vyx::kTypeTkr023) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceTKR023(kom, o, adres, p);
            if (wynik == 0) {
                czas = czasZOdczytow(o, czas);
                // The TKR decoder gives 10 while a process runs and 0 otherwise.
                pracuje = o.stan1 != 0;
            }
        } else {
            // An unsupported type clears the time and keeps the 200 set at the start.
            czas = QDateTime();
        }
    } catch (...) {
        wynik = 200;
    }
}

void ZapiszCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, const QDateTime& czas, const QString& typ,
                          int protokol, int dodatkowyCzasMs, int predkosc, int& wynik, int limitPaneluMs)
{
    Q_UNUSED(protokol);
    Q_UNUSED(dodatkowyCzasMs);
    PolaCzasu pola = PolaCzasuZ(czas);
    const int rok = czas.date().year();
    // The year is sent as an offset from 2000: 2024 gives 24, and years before 2000 give 0.
    pola.rok = rok >= 2000 ? rok - 2000 : 0;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        if (vyx::isOneOf(typ, {vyx::kTypeBelora, vyx::kTypeQvx1000, vyx::kTypeHls2000, vyx::kTypeHlsmas})) {
            wynik = 200;
            // Each step runs only if the one before it succeeded. The wait is needed because the
            // post is answered by the module and not by the panel, and collecting earlier would
            // find no answer from the panel. A failure or a timeout at any step leaves 200.
            if (ModulZapiszCzas(kom, pola, adres, p) == 0 && CzekajNaOdpowiedzPanela(kom, adres, p, limitPaneluMs)
                && ModulOdbierzOdpowiedz(kom, 4, adres, p) == 0)
                wynik = 0;
        } else if (hlsOrConverter(typ)) {  // the others of the family and the converters
            wynik = ZapiszCzas(kom, pola, adres, p) == 0 ? 0 : 200;
        } else if (typ == vyx::kTypeQvex700) {
            wynik = ZapiszCzasQvex700(kom, pola, adres, p) == 0 ? 0 : 200;
        } else if (typ == vyx::kTypeTkr023) {
            // The command's own code is passed on here, while the branches above reduce their
            // failures to 200.
            wynik = ZapiszCzasTKR023(kom, pola, adres, p);
        }
    } catch (...) {
        wynik = 200;
    }
}
