#include "vyx/config/controllers/settings/ChannelDefaults.h"

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

// The names are data (stored in LOGGERS as typed), not window texts.
void kanalyOd(DomyslneKanaly& d, int pierwszy, const QString& przedrostek)
{
    // "Channel 3" .. "Channel 12" (or "K 3" ..) in rows 4 to 13.
    for (int w = 3; w < TSterownikUstawienia::kLiczbaKanalow; ++w)
        d.nazwy[static_cast<size_t>(w)] = przedrostek + QString::number(w - 3 + pierwszy);
}

}  // namespace

std::optional<DomyslneKanaly> KanalyPoTescie(const QString& typ)
{
    DomyslneKanaly d;
    const QString temperatura = QStringLiteral("Температура");
    const QString obroty = QStringLiteral("ОБОРОТЫ");
    // The Qvex 700 row first, the TKR 023 row next, then the first of the others that matches.
    if (typ == kTypeQvex700) {
        d.kolumnaQvex700 = true;
        d.nazwy[0] = QStringLiteral("Температура в камере");
        d.nazwy[1] = QStringLiteral("  AI1.%1").arg(2);
        d.nazwy[2] = QStringLiteral("Температура батона");
        for (int w = 4; w <= 6; ++w)
            d.nazwy[static_cast<size_t>(w - 1)] = QStringLiteral("  AI1.%1").arg(w);
        d.nazwy[6] = QStringLiteral("Влажность");
        return d;
    }
    if (typ == kTypeTkr023) {
        d.nazwy[0] = temperatura;
        d.nazwy[2] = obroty;
        kanalyOd(d, 3, QStringLiteral("Channel "));
        return d;
    }
    if (isOneOf(typ, {kTypeHlsmas, kTypeZiz500})) {
        d.nazwy[0] = temperatura;
        d.nazwy[1] = obroty;
        kanalyOd(d, 3, QStringLiteral("Channel "));
        d.resetNazwAlarmow = true;
        return d;
    }
    if (typ == kTypeVrl500) {
        d.nazwy = {temperatura,
                   obroty,
                   QStringLiteral("Gęstość"),
                   QStringLiteral("Stan wodomierza"),
                   QStringLiteral("Stan dzieży"),
                   QStringLiteral("Stan mieszadła"),
                   QStringLiteral("Temperatura wody"),
                   QStringLiteral("Zadany licznik wody"),
                   QStringLiteral(" "),
                   QStringLiteral(" "),
                   QStringLiteral(" "),
                   QStringLiteral(" "),
                   QStringLiteral(" ")};
        return d;
    }
    if (isOneOf(typ, {kTypeBelora, kTypeKonVq, kTypeKonVqQ500})) {
        d.nazwy[0] = QStringLiteral("Температура в камере");
        d.nazwy[1] = QStringLiteral("Температура батона");
        d.nazwy[2] = QStringLiteral("Влажность");
        kanalyOd(d, 3, QStringLiteral("K "));
        return d;
    }
    if (typ == kTypeRav120) {
        d.nazwy[0] = QStringLiteral("T1");
        d.nazwy[1] = QStringLiteral("T2");
        d.nazwy[2] = QStringLiteral("F0");
        d.nazwy[3] = QStringLiteral("Давление");
        return d;
    }
    if (typ == kTypeFyn120) {
        d.nazwy[0] = QStringLiteral("K1");
        d.nazwy[1] = QStringLiteral("K2");
        d.nazwy[2] = QStringLiteral("K3");
        return d;
    }
    return std::nullopt;
}

}  // namespace vyx
