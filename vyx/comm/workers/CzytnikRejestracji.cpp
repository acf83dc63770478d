#include "vyx/comm/workers/CzytnikRejestracji.h"

#include "vyx/comm/workers/TThreadVYXReadlogHLS2000.h"
#include "vyx/comm/workers/TThreadVYXReadlogPREK50.h"
#include "vyx/comm/workers/TThreadVYXReadlogQVEX700.h"
#include "vyx/comm/workers/TThreadVYXReadlogTKR023.h"
#include "vyx/comm/workers/TThreadVYXReadlogTerminal.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

RodzajCzytnika rodzajCzytnika(const QString& typ)
{
    if (vyx::readsHlsLogPages(typ))
        return RodzajCzytnika::HLS2000;
    if (typ == vyx::kTypeQvex700)
        return RodzajCzytnika::QVEX700;
    if (typ == vyx::kTypeKev120)
        return RodzajCzytnika::Kev120;
    if (typ == vyx::kTypeRav120)
        return RodzajCzytnika::Rav120;
    if (typ == vyx::kTypeFyn120)
        return RodzajCzytnika::Fyn120;
    if (typ == vyx::kTypePrek50)
        return RodzajCzytnika::PREK50;
    if (typ == vyx::kTypeTkr023)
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
    case RodzajCzytnika::QVEX700:
        return std::make_unique<TThreadVYXReadlogQVEX700>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::PREK50:
        return std::make_unique<TThreadVYXReadlogPREK50>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::TKR023:
        return std::make_unique<TThreadVYXReadlogTKR023>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::Kev120:
        return std::make_unique<TThreadVYXReadlogKev120>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::Rav120:
        return std::make_unique<TThreadVYXReadlogRav120>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::Fyn120:
        return std::make_unique<TThreadVYXReadlogFyn120>(polaczenie, port, dane, parametryBazy);
    case RodzajCzytnika::Ogolny: {
        auto t = std::make_unique<TThreadVYXReadlog>(polaczenie, port, dane, parametryBazy);
        if (importTKS)
            t->setImportTKS(std::move(importTKS));
        return t;
    }
    default:
        return nullptr;
    }
}
