/*
 * Keeps raw records as rows of QVEX700_LOG and names their types for storing and for display.
 * ZapiszZdarzenieQvex700 looks for a row with the same key, then inserts the Polish type name and
 * the bytes as hex text. One look-up, nazwaTypu, serves both languages by taking the function that
 * turns a table entry into text. OpisTypuDoPokazania compares a kept name with the present Polish
 * one, so changing a Polish name here leaves older rows shown untranslated.
 */
#include "vyx/comm/logs/qvex700/Qvex700EventLog.h"

#include <QCoreApplication>

#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx::qvexlog {

namespace {

// The names are kept in Polish; the program shows them in its own language.
constexpr char kKontekst[] = "vyx::Qvex700Events";

// One row of the name table; nazwa is UTF-8 and also the key under which its translation is found.
struct NazwaTypu {
    quint16 typ;
    const char* nazwa;
};
// QT_TRANSLATE_NOOP just marks the text for extraction and leaves it unchanged. Its context has to
// equal kKontekst, or translate() finds no entry and gives the Polish text back.
constexpr NazwaTypu kNazwy[] = {
    {0x0001, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Próbka")},
    {0x0005, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Wyjścia")},
    {0x0201, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Start procesu")},
    {0x0208, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Start programu")},
    {0x020A, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Koniec procesu")},
    {0x0213, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Alarm")},
    {0x0215, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Potwierdzenie startu programu")},
    {0x0216, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Wartości zadane")},
    {0x0217, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Dodatki kroku")},
    {0x0218, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Warunek kroku")},
    {0x022A, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Koniec alarmu")},
    {0x0301, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Zmiana czasu zadanego")},
    {0x0302, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Zmiana temperatury zadanej")},
    {0x0303, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Zmiana temperatury batonu")},
    {0x0304, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Zmiana wilgotności zadanej")},
    {0x5100, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Nazwa programu")},
    {0x5101, QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Nazwa kroku")},
};
// A translation has to keep %1, which nazwaTypu replaces with the identifier's number, counted
// from 1.
constexpr char kIdentyfikator[] = QT_TRANSLATE_NOOP("vyx::Qvex700Events", "Identyfikator %1");

// The name of the type through `tlumacz` (the Polish text itself, or its translation).
QString nazwaTypu(quint16 typ, QString (*tlumacz)(const char*))
{
    if (typ >= kIdentifier1 && typ <= kIdentifier12)
        return tlumacz(kIdentyfikator).arg(typ - kIdentifier1 + 1);
    for (const NazwaTypu& n : kNazwy)
        if (n.typ == typ)
            return tlumacz(n.nazwa);
    // 0x0705 comes out of number() as "705" and is padded to "0705"; the prefix is added apart so
    // that toUpper does not touch its x.
    return QStringLiteral("0x") + QString::number(typ, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString poPolsku(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

QString wJezykuProgramu(const char* tekst)
{
    return QCoreApplication::translate(kKontekst, tekst);
}

}  // namespace

QString OpisTypuQvex700(quint16 typ)
{
    return nazwaTypu(typ, poPolsku);
}

QString OpisTypuDoPokazania(quint16 typ, const QString& zapisany)
{
    return zapisany == OpisTypuQvex700(typ) ? nazwaTypu(typ, wJezykuProgramu) : zapisany;
}

QString DaneZdarzeniaQvex700(const QByteArray& bytes)
{
    QString t;
    t.reserve(bytes.size() * 3);
    // The cast keeps bytes from 0x80 up unsigned: 0xA5 gives "A5 " and a byte 5 gives "05 ".
    for (const char b : bytes)
        t += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return t;
}

void ZapiszZdarzenieQvex700(ProcessStore& strona, qint32 idSterownika, const Qvex700Record& rekord)
{
    if (!rekord.time.isValid())
        return;
    db::Statement& jest = strona.pageStatementFor(
        QStringLiteral("select count(*) from QVEX700_LOG where ID_STEROWNIKA = ? and DATA = ? and TYP_ZDARZENIA = ?"));
    jest.setValues({idSterownika, rekord.time, int(rekord.type)});
    jest.execute();
    const bool istnieje = jest.next() && jest.asInt(0) > 0;
    // The statement is reused for later records, so it is closed before either way out.
    jest.close();
    if (istnieje)
        return;
    db::Statement& wstaw = strona.pageStatementFor(
        QStringLiteral("insert into QVEX700_LOG (ID_STEROWNIKA, DATA, TYP_ZDARZENIA, OPIS_TYPU, OPIS_TYPU2, DANE) "
                       "values (?, ?, ?, ?, '', ?)"));
    // toLatin1 loses nothing here, as the text holds just hex digits and blanks.
    wstaw.setValues({idSterownika, rekord.time, int(rekord.type), OpisTypuQvex700(rekord.type),
                     DaneZdarzeniaQvex700(rekord.bytes).toLatin1()});
    wstaw.execute();
}

}  // namespace vyx::qvexlog
