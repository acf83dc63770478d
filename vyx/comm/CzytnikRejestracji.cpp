/*
 * Turns a device-type code into a reader kind and builds the matching registration reader.
 * UtworzCzytnikRejestracji classifies the connection's type through rodzajCzytnika, then
 * constructs the reader for two of the kinds and returns null for the others, so a caller has to
 * test the pointer before using it. The readers are constructed here but not started.
 */
#include "vyx/comm/CzytnikRejestracji.h"

#include <QStringList>

#include "vyx/comm/TThreadVYXReadlogHLS2000.h"

// Matching is exact and case-sensitive: "hls2000" is found in the list, while "HLS2000", an empty
// text or an unknown code falls through to Ogolny.
RodzajCzytnika rodzajCzytnika(const QString& typ)
{
    static const QStringList hls{"vrl-500", "ziz-500", "hls-500", "qvx1000", "hls2000",
                                 "hlsmas",  "belora",  "kon-vq",  "vq-026"};
    if (hls.contains(typ))
        return RodzajCzytnika::HLS2000;
    if (typ == QLatin1String("qvex700"))
        return RodzajCzytnika::QVEX700;
    if (typ == QLatin1String("kev120"))
        return RodzajCzytnika::Kev120;
    if (typ == QLatin1String("rav120"))
        return RodzajCzytnika::Rav120;
    if (typ == QLatin1String("fyn120"))
        return RodzajCzytnika::Fyn120;
    if (typ == QLatin1String("prek-50"))
        return RodzajCzytnika::PREK50;
    if (typ == QLatin1String("tkr023"))
        return RodzajCzytnika::TKR023;
    return RodzajCzytnika::Ogolny;
}

std::unique_ptr<TThreadVYXReadlog> UtworzCzytnikRejestracji(const TThreadVYX::Polaczenie& polaczenie,
                                                           TFkomunikacja& port, const TRekordOdczytu& dane,
                                                           const db::ConnectionParams& parametryBazy,
                                                           TThreadVYXReadlog::ImportTKS importTKS)
{
    switch (rodzajCzytnika(polaczenie.TypUrzadzenia)) {
    case RodzajCzytnika::HLS2000:
        return std::make_unique<TThreadVYXReadlogHLS2000>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::Ogolny: {
        auto t = std::make_unique<TThreadVYXReadlog>(polaczenie, port, dane, parametryBazy);
        t->setImportTKS(std::move(importTKS));
        return t;
    }
    // Recognised kinds such as QVEX700 or TKR023 end here with null, unlike an unknown code, which
    // gets the general reader.
    default:
        return nullptr;
    }
}
