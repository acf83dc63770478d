#include "vyx/comm/logs/qvex700/Qvex700EventLog.h"

#include <QHash>

#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx::qvexlog {

QString OpisTypuQvex700(quint16 typ)
{
    static const QHash<quint16, QString> nazwy = {
        {0x0001, QStringLiteral("Próbka")},
        {0x0005, QStringLiteral("Wyjścia")},
        {0x0201, QStringLiteral("Start procesu")},
        {0x0208, QStringLiteral("Start programu")},
        {0x020A, QStringLiteral("Koniec procesu")},
        {0x0213, QStringLiteral("Alarm")},
        {0x0215, QStringLiteral("Potwierdzenie startu programu")},
        {0x0216, QStringLiteral("Wartości zadane")},
        {0x0217, QStringLiteral("Dodatki kroku")},
        {0x0218, QStringLiteral("Warunek kroku")},
        {0x022A, QStringLiteral("Koniec alarmu")},
        {0x0301, QStringLiteral("Zmiana czasu zadanego")},
        {0x0302, QStringLiteral("Zmiana temperatury zadanej")},
        {0x0303, QStringLiteral("Zmiana temperatury batonu")},
        {0x0304, QStringLiteral("Zmiana wilgotności zadanej")},
        {0x5100, QStringLiteral("Nazwa programu")},
        {0x5101, QStringLiteral("Nazwa kroku")},
    };
    if (typ >= kIdentifier1 && typ <= kIdentifier12)
        return QStringLiteral("Identyfikator %1").arg(typ - kIdentifier1 + 1);
    const auto it = nazwy.constFind(typ);
    if (it != nazwy.constEnd())
        return *it;
    return QStringLiteral("0x") + QString::number(typ, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString DaneZdarzeniaQvex700(const QByteArray& bytes)
{
    QString t;
    t.reserve(bytes.size() * 3);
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
    jest.close();
    if (istnieje)
        return;
    db::Statement& wstaw = strona.pageStatementFor(
        QStringLiteral("insert into QVEX700_LOG (ID_STEROWNIKA, DATA, TYP_ZDARZENIA, OPIS_TYPU, OPIS_TYPU2, DANE) "
                       "values (?, ?, ?, ?, '', ?)"));
    wstaw.setValues({idSterownika, rekord.time, int(rekord.type), OpisTypuQvex700(rekord.type),
                     DaneZdarzeniaQvex700(rekord.bytes).toLatin1()});
    wstaw.execute();
}

}  // namespace vyx::qvexlog
