/*
 * Fills controller pick-lists from LOGGERS queries and supplies the calculated columns of a row.
 * The list functions share one walking routine, which reopens the query, filters by type and calls
 * back for the rows that remain; the callers differ in what they append. The variants for the
 * whole table build their own query, so a query open elsewhere keeps its position.
 */
#include "vyx/core/controllers/ControllerLists.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// The callback gets no row: it reads the current one from the same query through its capture, so
// it must not move or close that query.
template <typename Fn>
void przejdz(db::Query& zapytanie, const QStringList& typy, Fn&& dodaj)
{
    zapytanie.close();
    zapytanie.open();
    for (zapytanie.first(); !zapytanie.eof(); zapytanie.next()) {
        if (!typy.isEmpty() && !typy.contains(zapytanie.field(QStringLiteral("DEVICETYPE")).toString()))
            continue;
        dodaj();
    }
}

// An empty filter has to become an empty list, which lets every row through; a list holding one
// empty string would match only rows with an empty DEVICETYPE.
QStringList typyFiltru(const QString& filtrTypu)
{
    return filtrTypu.isEmpty() ? QStringList() : QStringList{filtrTypu};
}

}  // namespace

void ListaNazwSterownikow(QStringList& nazwy, db::Query& zapytanie, const QString& filtrTypu)
{
    ListaNazwSterownikowTypow(nazwy, zapytanie, typyFiltru(filtrTypu));
}

void ListaNazwSterownikowTypow(QStringList& nazwy, db::Query& zapytanie, const QStringList& typy)
{
    przejdz(zapytanie, typy, [&] { nazwy << zapytanie.field(QStringLiteral("CAPTION_LOGGER")).toString(); });
}

void ListaSterownikow(QStringList& klucze, QStringList& nazwy, db::Query& zapytanie, const QString& filtrTypu)
{
    przejdz(zapytanie, typyFiltru(filtrTypu), [&] {
        klucze << QString::number(zapytanie.field(QStringLiteral("ID_LOGGER")).toInt());
        nazwy << zapytanie.field(QStringLiteral("CAPTION_LOGGER")).toString();
    });
}

void ListaWszystkichSterownikow(Tdm1& dm, QStringList& klucze, QStringList& nazwy)
{
    db::Query zapytanie(
        dm.IBTransactionGet,
        {QStringLiteral("Select *"), QStringLiteral("From LOGGERS"), QStringLiteral("order by CAPTION_LOGGER")});
    ListaSterownikow(klucze, nazwy, zapytanie, QString());
}

QHash<qint32, QString> PodpisySterownikow(Tdm1& dm)
{
    QStringList klucze, nazwy;
    ListaWszystkichSterownikow(dm, klucze, nazwy);
    QHash<qint32, QString> podpisy;
    // Pairing by index works because ListaSterownikow appends one key and one name for each row,
    // and both lists start empty here.
    for (int i = 0; i < klucze.size(); ++i)
        podpisy.insert(klucze[i].toInt(), nazwy[i]);
    return podpisy;
}

KolumnyWyliczoneSterownika IBQuerySterownikiAllCalcFields(const db::Query& zapytanie)
{
    return IBQuerySterownikiAllCalcFields(zapytanie, zapytanie.recNo());
}

KolumnyWyliczoneSterownika IBQuerySterownikiAllCalcFields(const db::Query& zapytanie, int wiersz)
{
    // Reads the given row straight from the result model, so the query's current position does not
    // change.
    const db::ResultTableModel& m = zapytanie.model();
    const auto v = [&](const char* kolumna) { return m.value(wiersz, QString::fromLatin1(kolumna)); };
    return KolumnyWyliczone(v("DEVICETYPE").toString(), v("DEVICECODE").toString(), v("BAUDRATE").toLongLong(),
                            v("COM").toLongLong(), v("ADDRESS485").toLongLong(), v("LAN_ACTIVE").toLongLong());
}

QStringList ZapytanieAktywnychSterownikow()
{
    return {QStringLiteral("Select *"), QStringLiteral("From LOGGERS"), QStringLiteral("where ACTIVE_STATUS>0"),
            QStringLiteral("order by CAPTION_LOGGER")};
}

}  // namespace vyx
