#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "common/report/Report.h"

class QWidget;
class Tdm1;

namespace db {
class Query;
}

namespace vyx {

// The footer of the list printouts: "<title> ver. <version>   Дата:  <date>".
QString stopkaListy(const QString& tytulProgramu, const QString& wersja, const QDate& dzis);

// DrukujListe (the dictionary windows' list printout): the "HEADER" letterhead, "№" and
// "Наименование" over the number and name fields of the kind ("kev120", "rav120",
// "fyn120": ID_CODE, ID_NAME; "new": ID_PROGRAMU, NAZWA; "ident": IDENTYFIKATOR, NAZWA;
// any other: no number, Caption_Program), A4, 10 mm margins.
report::Raport raportListy(const QString& rodzaj, const db::Query& dane, const QByteArray& naglowek,
                           const QString& stopka);
// Builds it on the module's "HEADER" and shows its preview; "Отсутствие принтера" on failure.
bool DrukujListe(Tdm1& dm, const QString& rodzaj, const db::Query& dane, QWidget* parent);

// One controller as the controller-list printout shows it.
struct SterownikDoDruku {
    QString nazwa, typ, com, rs485, predkosc, numer, lanIp;
    bool pogrubiony = false;
};
// The rows of the opened LOGGERS list query passing the filter, in its order: S/N only
// above 0, LAN IP only when not "0.0.0.0" and LAN_ACTIVE > 0, bold when ACTIVE_STATUS is
// not 0.
QList<SterownikDoDruku> sterownikiDoDruku(const db::Query& lista, const QSet<qint32>& pokazane);
// "Установка пульта" with the seven column titles on every page, two bands per controller,
// "Страница" n/ m and the footer. A4.
report::Raport raportListySterownikow(const QList<SterownikDoDruku>& sterowniki, const QString& stopka);

}  // namespace vyx
