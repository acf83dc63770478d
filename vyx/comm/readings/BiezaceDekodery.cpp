/*
 * Decodes controller replies, already received as bytes, into records, clock serials and version
 * text. The Prek-50 decoder reads fixed offsets and mixes byte orders, so each field needs its own
 * matching getter. The LAN decoder builds on the shared Qvex 700 status decoder and then sets four
 * fields from the adapter's layout.
 */
#include "vyx/comm/readings/BiezaceDekodery.h"

#include <cmath>

#include <QDate>
#include <QTime>

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"

namespace vyx {

double CzasZPolUrzadzenia(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda)
{
    const QDate data(rok, miesiac, dzien);
    // Impossible dates such as 31 April, and an hour of 24, end here as 0.0.
    if (!data.isValid() || !QTime::isValid(godzina, minuta, sekunda))
        return 0.0;
    return text::toDelphiDate(data, QTime(godzina, minuta, sekunda));
}

bool DekodujBiezacePrek(TDanePrek& d, const QByteArray& b)
{
    d = TDanePrek{};
    // The last field takes bytes 47 to 50, hence 51.
    if (b.size() < 51)
        return false;
    const auto wartosc = [&](int i) {
        // The marker is compared before scaling: 235 becomes 23.5, while -3000 becomes
        // kBrakWartosci and not -300.0.
        const int v = bus::getI16Be(b, i);
        return v == -3000 ? TDanePrek::kBrakWartosci : v / 10.0;
    };
    d.StanBajt = bus::getU8(b, 5);
    d.Licznik1 = bus::getI32Be(b, 6);
    // The day (byte 11) precedes the month (byte 12) in the reply, so the two are swapped here.
    d.CzasUrzadzenia = CzasZPolUrzadzenia(bus::getU8(b, 10) + 2000, bus::getU8(b, 12), bus::getU8(b, 11),
                                          bus::getU8(b, 13), bus::getU8(b, 14), bus::getU8(b, 15));
    d.Program = b.mid(18, 3);
    d.Wartosc1 = wartosc(21);
    d.Wartosc2 = wartosc(23);
    d.Wartosc3 = wartosc(25);
    d.SlowoFlag = bus::getI16Le(b, 27);
    d.BajtA = bus::getU8(b, 29);
    d.Godziny = bus::getU8(b, 30);
    d.Minuty = bus::getU8(b, 31);
    d.Licznik2 = bus::getI32Be(b, 32);
    d.Licznik3 = bus::getI32Be(b, 36);
    d.Zadana1 = wartosc(40);
    d.Zadana2 = wartosc(42);
    d.Zadana3 = wartosc(44);
    d.Status = bus::getU8(b, 46);
    d.Licznik4 = bus::getI32Be(b, 47);
    return true;
}

bool DekodujStatusQVEX700Lan(const QByteArray& b, bus::TOdczyty& o)
{
    // The shared decoder must run first, or it could overwrite the fields set below.
    if (!DekodujStatusQVEX700(b, o))
        return false;
    o.wersja = bus::getI32Le(b, 5 + 0);
    o.AdresOstRej = bus::getI32Le(b, 5 + 92);
    o.zadWilg = bus::getI16Le(b, 5 + 23);
    o.zadDelta = bus::getI16Le(b, 5 + 29);
    return true;
}

QString WezOpisWersji(int wersja)
{
    if (wersja >= 999)
        return QStringLiteral("%1.%2").arg(wersja / 1000).arg(wersja % 1000);
    return QStringLiteral("%1.%2").arg(wersja / 100).arg(wersja % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace vyx
