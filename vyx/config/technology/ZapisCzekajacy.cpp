/*
 * Turns a pending store, held as a variant, into its identity, its description for the user, or
 * its database statements. Two visits choose by the held type: one maps it to a kind and number,
 * the other calls the function that writes that kind. The description is built from the kind and
 * number rather than from the stored data. The caller supplies the transaction, except in the last
 * function, which opens its own around the same visit.
 */
#include "vyx/config/technology/ZapisCzekajacy.h"

#include <type_traits>

#include "vyx/core/dictionaries/TksProgramNameRows.h"

#include <QCoreApplication>

#include "vyx/config/technology/TksProgramNames.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/DictionaryWrite.h"
#include "vyx/core/events/ProgramQvex700Store.h"

namespace vyx {

namespace {
// False for every type: a kind the visits below do not name stops the build.
template <typename>
inline constexpr bool kZawsze = false;
}  // namespace

// The controller row's id is not part of the place, so stores are told apart by kind and number
// alone. An image with `numer` 3 gives {ObrazQvex700, 3}, which equals another image's place at 3
// but not {NazwaProgramuTks, 3}. Kinds stored as a whole keep number 0, so two of them always
// share a place.
MiejsceZapisu Miejsce(const ZapisCzekajacy& z)
{
    using R = MiejsceZapisu::Rodzaj;
    // A new alternative in the variant needs a branch here and in ZapiszCzekajacy; both end in a
    // static_assert that fails only when such a type reaches it.
    return std::visit(
        [](const auto& w) -> MiejsceZapisu {
            using T = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<T, ZapisNazwStrony>)
                return {R::NazwyStrony};
            else if constexpr (std::is_same_v<T, ZapisNazwAlarmow>)
                return {R::NazwyAlarmow};
            else if constexpr (std::is_same_v<T, ZapisObrazuQvex700>)
                return {R::ObrazQvex700, w.numer};
            else if constexpr (std::is_same_v<T, ZapisNazwyProgramuTks>)
                return {R::NazwaProgramuTks, w.numer};
            else if constexpr (std::is_same_v<T, ZapisNazwKrokowTks2100>)
                return {R::NazwyKrokowTks2100};
            else if constexpr (std::is_same_v<T, ZapisProgramowTks2100>)
                return {R::ProgramyTks2100};
            else
                static_assert(kZawsze<T>, "a kind of store without its place");
        },
        z);
}

QString OpisZapisu(const ZapisCzekajacy& z)
{
    using R = MiejsceZapisu::Rodzaj;
    const MiejsceZapisu m = Miejsce(z);
    // Unlike the visits, this switch has no failing branch: a kind without a case falls through to
    // the empty text, which callers read as nothing to store.
    switch (m.rodzaj) {
    case R::NazwyStrony:
        return QCoreApplication::translate("vyx::ControllerKnowledge", "названия программ и шагов");
    case R::NazwyAlarmow:
        return QCoreApplication::translate("vyx::ControllerKnowledge", "названия тревог");
    case R::ObrazQvex700:
        return QCoreApplication::translate("vyx::ControllerKnowledge", "программа Qvex 700 № %1").arg(m.numer);
    case R::NazwaProgramuTks:
        return QCoreApplication::translate("vyx::ControllerKnowledge", "название программы № %1").arg(m.numer);
    case R::NazwyKrokowTks2100:
        return QCoreApplication::translate("vyx::ControllerKnowledge", "названия шагов");
    // The record is not a database row, so it has no description.
    case R::ProgramyTks2100:
        break;
    }
    return {};
}

QString ZapiszCzekajacy(db::Transaction& t, Tdm1& dm, const ZapisCzekajacy& z)
{
    // Every branch must return a QString, the refusal, so that the caller can stop at the first
    // text that is not empty. Nothing is committed here, which lets several stores share one
    // transaction.
    return std::visit(
        [&](const auto& w) -> QString {
            using T = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<T, ZapisNazwStrony>) {
                return ZapiszNazwyStrony(t, dm, w.idLogger, w.aktualizuj, w.dane);
            } else if constexpr (std::is_same_v<T, ZapisNazwAlarmow>) {
                // This call hands back no refusal text, so success is reported as empty; a
                // database error leaves as an exception.
                ZapiszNazwyAlarmow(t, w.idLogger, w.nazwy);
                return {};
            } else if constexpr (std::is_same_v<T, ZapisObrazuQvex700>) {
                return ZapiszProgramQvex700(t, dm, w.idLogger, w.numer, w.program);
            } else if constexpr (std::is_same_v<T, ZapisNazwyProgramuTks>) {
                return ZapiszNazweProgramuTks(t, dm, w.idLogger, w.numer, w.nazwa);
            } else if constexpr (std::is_same_v<T, ZapisNazwKrokowTks2100>) {
                return NazwyProgramowTks::ZapiszNazwyKrokow(t, dm, w.idLogger, w.nazwy);
            } else if constexpr (std::is_same_v<T, ZapisProgramowTks2100>) {
                // Kept among the stores only for its place; no statement is run, and empty lets
                // the stores after it go on.
                return {};
            } else {
                static_assert(kZawsze<T>, "a kind of store without its statements");
            }
        },
        z);
}

QString ZapiszCzekajacyOdrazu(Tdm1& dm, const ZapisCzekajacy& z)
{
    QString blad;
    // The lambda's result is the refusal that decides whether the transaction is committed. The
    // message arrives through `blad`, which is why the returned flag is not used.
    zapiszWTransakcji(
        dm.IBTransactionSet, [&](db::Transaction& t) { return ZapiszCzekajacy(t, dm, z); }, &blad);
    return blad;
}

}  // namespace vyx
