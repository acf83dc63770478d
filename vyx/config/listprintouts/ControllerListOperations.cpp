/*
 * Supplies the controller list's columns, its sorting on title clicks and its new, edit and delete
 * commands. KolumnyListySterownikow is the one column table: the grid layout is built from it and
 * SortowanieListy looks up in it which fields may sort. The commands reach the database through
 * st_ and leave the dialog to the editor passed in. Nowy and Edytuj give that editor the function
 * made by zapisWiersza, so the row is stored inside the editor's own transaction.
 */
#include "vyx/config/listprintouts/ControllerListOperations.h"

#include <QCoreApplication>

#include "common/ui/MessageBoxes.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Error.h"

namespace vyx {

// The table is built on the first call and the titles are translated then, so a translator
// installed later does not change them. The order of the entries is the grid order, and
// KolumnySiatkiListySterownikow relies on the first two places.
const QVector<KolumnaListySterownikow>& KolumnyListySterownikow()
{
    // "Tип" begins with the Latin letter T.
    static const QVector<KolumnaListySterownikow> kolumny{
        {QStringLiteral("CAPTION_LOGGER"), QCoreApplication::translate("vyx::ControllerListOperations", "Наименование"),
         false},
        {QStringLiteral("DEVICETYPE_STR"), QCoreApplication::translate("vyx::ControllerListOperations", "Tип"), true},
        {QStringLiteral("comStr"), QCoreApplication::translate("vyx::ControllerListOperations", "Порт COM"), true},
        {QStringLiteral("ADDRESS485str"), QCoreApplication::translate("vyx::ControllerListOperations", "Нр RS-485"),
         true},
        {QStringLiteral("NUMER_SERYJNY"), QStringLiteral("LAN S/N"), false},
        {QStringLiteral("LAN_IP"), QStringLiteral("LAN IP"), false},
    };
    return kolumny;
}

KolumnySiatki KolumnySiatkiListySterownikow()
{
    KolumnySiatki k;
    for (const KolumnaListySterownikow& c : KolumnyListySterownikow())
        k.append({c.pole, c.tytul, 64, c.wyliczona ? RodzajPola::Wyliczone : RodzajPola::Dane, false, {}});
    // Every column starts at width 64; the two wider ones are addressed by position, name at 0 and
    // type at 1. Reordering the table moves these widths to other columns.
    k[0].szerokosc = 220;
    k[1].szerokosc = 150;
    return k;
}

QString WartoscWyliczona(const KolumnyWyliczoneSterownika& w, const QString& pole)
{
    if (pole == QLatin1String("DEVICETYPE_STR"))
        return w.DEVICETYPE_STR;
    if (pole == QLatin1String("comStr"))
        return w.comStr;
    if (pole == QLatin1String("ADDRESS485str"))
        return w.ADDRESS485str;
    return {};
}

bool SortowanieListy::klik(const QString& pole)
{
    // A field passes only when the table has it and it is not calculated. For an unknown or
    // calculated field the method returns before touching the state, so the previous sort stays in
    // force.
    bool sortowalna = false;
    for (const auto& k : KolumnyListySterownikow())
        sortowalna = sortowalna || (k.pole == pole && !k.wyliczona);
    if (!sortowalna)
        return false;
    // The direction must be worked out before pole_ is overwritten, since it compares with the
    // column last clicked. Clicking CAPTION_LOGGER three times gives ascending, descending,
    // ascending; a click on LAN_IP then starts ascending again.
    rosnaco_ = pole == pole_ ? !rosnaco_ : true;
    pole_ = pole;
    return true;
}

ZapisWiersza ControllerListOperations::zapisWiersza(qint32 id) const
{
    // The key is captured by value and forced onto a copy, so the row written is this controller's
    // whatever key the editor leaves in the record. The returned empty text means no refusal.
    return [&st = st_, id](db::Transaction& t, const TSterownikUstawienia& r) {
        TSterownikUstawienia wiersz = r;
        wiersz.ID_LOGGER = id;
        wiersz.PROTOCOL = 1;
        st.ZapiszSterownik(t, wiersz);
        return QString();
    };
}

qint32 ControllerListOperations::Nowy(const EdytorSterownika& edytor)
{
    TSterownikUstawienia r = NowySterownik();
    if (!st_.DodajSterownik(r))
        return 0;
    // The row is inserted before the editor opens because the storing function needs a key to
    // write to. A declined editor therefore has to be followed by the delete below.
    const qint32 id = r.ID_LOGGER;
    if (edytor(true, r, zapisWiersza(id)))
        return id;
    st_.UsunSterownik(id);
    return 0;
}

bool ControllerListOperations::Edytuj(qint32 id, const EdytorSterownika& edytor)
{
    TSterownikUstawienia r;
    try {
        st_.CzytajSterownik(id, r, true);
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(QCoreApplication::translate("vyx::ControllerListOperations", "Предупреждение"),
                             db::failureText(QCoreApplication::translate("vyx::ControllerListOperations",
                                                                         "Не удалось прочитать настройки контроллера."),
                                             e));
        return false;
    }
    return edytor(false, r, zapisWiersza(id));
}

bool ControllerListOperations::Usun(qint32 id, const QString& nazwa)
{
    QString blad;
    // Three outcomes: no value when the check failed, true when processes exist, false when there
    // are none. Only the last goes on to the question.
    const std::optional<bool> procesy = st_.MaProcesy(id, blad);
    if (!procesy) {
        // Whether processes hang on the controller is unknown: it stays.
        ui::PokazOstrzezenie(
            QCoreApplication::translate("vyx::ControllerListOperations", "Предупреждение"),
            QCoreApplication::translate("vyx::ControllerListOperations", "Пульт управления не может быть удален")
                + QChar(13)
                + QCoreApplication::translate("vyx::ControllerListOperations",
                                              "Не удалось проверить процессы пульта управления.")
                + (blad.isEmpty() ? QString() : QLatin1Char('\n') + blad));
        return false;
    }
    if (*procesy) {
        ui::PokazOstrzezenie(
            QCoreApplication::translate("vyx::ControllerListOperations", "Предупреждение"),
            QCoreApplication::translate("vyx::ControllerListOperations", "Пульт управления не может быть удален")
                + QChar(13)
                + QCoreApplication::translate("vyx::ControllerListOperations",
                                              "У выбранного пульта управления зарегистрированы процессы"));
        return false;
    }
    if (!ui::PytanieTakNie(
            QCoreApplication::translate("vyx::ControllerListOperations", "Подтверждение"),
            QCoreApplication::translate("vyx::ControllerListOperations", "Удалить ли выбранный контроллер: %1")
                .arg(nazwa)))
        return false;
    if (!st_.UsunSterownik(id, &blad)) {
        ui::PokazOstrzezenie(QCoreApplication::translate("vyx::ControllerListOperations", "Предупреждение"),
                             QCoreApplication::translate("vyx::ControllerListOperations", "Пульт управления не удален")
                                 + (blad.isEmpty() ? QString() : QChar(13) + blad));
        return false;
    }
    return true;
}

bool MozeDodacSterownik(int poziomUprawnien)
{
    // The test is for equality, not a threshold: 99 is refused, while 98 and 100 may add.
    return poziomUprawnien != kPoziomTechnologa;
}

}  // namespace vyx
