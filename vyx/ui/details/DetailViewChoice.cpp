/*
 * Picks the detail view and its show options for a controller type by an exact lookup in a
 * constant table, after one exception decided by the converter flag.
 */
#include "vyx/ui/details/DetailViewChoice.h"

#include <QHash>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

std::optional<WidokSzczegolow> WidokDlaTypu(const QString& typ, bool konwerter026)
{
    // This test has to come before the lookup: the table does hold kon-vq, for its other
    // connections, and would answer Tfszczegoly2100.
    if (typ == kTypeKonVq && konwerter026)
        return std::nullopt;
    // Built on the first call and shared by later ones. The flags follow the field order trybRav,
    // trybFyn, trybMas, so {false, false, true} on the ziz-500 row sets only trybMas. Several
    // types may share one class.
    static const QHash<QString, WidokSzczegolow> tabela = {
        {QString(kTypeTks026), {QStringLiteral("TForm0026")}},
        {QString(kTypeVq026), {QStringLiteral("TForm0026")}},
        {QString(kTypeKev120), {QStringLiteral("TFormKev120")}},
        {QString(kTypeRav120), {QStringLiteral("TFormKev120"), true, false}},
        {QString(kTypeFyn120), {QStringLiteral("TFormKev120"), false, true}},
        {QString(kTypeBelora), {QStringLiteral("TFszczegolyBelora")}},
        {QString(kTypeKonVq), {QStringLiteral("Tfszczegoly2100")}},
        {QString(kTypeTks2100), {QStringLiteral("Tfszczegoly2100")}},
        {QString(kTypeKonVqQ500), {QStringLiteral("Tfszczegolyhls500")}},
        {QString(kTypeHls500), {QStringLiteral("Tfszczegolyhls500")}},
        {QString(kTypeZiz500), {QStringLiteral("Tfszczegolyhls500"), false, false, true}},
        {QString(kTypePrek50), {QStringLiteral("Tfszczegolyprek50")}},
        {QString(kTypeQvex700), {QStringLiteral("Tfszczegolyqvex700")}},
        {QString(kTypeHls2000), {QStringLiteral("TFszczegolyHls")}},
        {QString(kTypeQvx1000), {QStringLiteral("TFszczegolyHls")}},
        {QString(kTypeVrl500), {QStringLiteral("Tfszczegolymiesiarka")}},
        {QString(kTypeTkr023), {QStringLiteral("Tfszczegolytkr023")}},
        {QString(kTypeHlsmas), {QStringLiteral("TFszczegolyHlsmas")}},
        {QString(kTypeTks150), {QStringLiteral("Tfszczegtks100")}},
        {QString(kTypeTks051n), {QStringLiteral("TForm8")}},
        {QString(kTypeTks050n), {QStringLiteral("TFSzczegoly50")}},
        {QString(kTypeTks106n), {QStringLiteral("TfSzczegoly106")}},
    };
    // The match is case-sensitive and on the whole code, and constFind adds no entry for an
    // unknown type.
    const auto it = tabela.constFind(typ);
    if (it == tabela.constEnd())
        return std::nullopt;
    return *it;
}

}  // namespace vyx
