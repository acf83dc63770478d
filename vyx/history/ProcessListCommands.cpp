#include "vyx/history/ProcessListCommands.h"

#include <QLocale>
#include <QStringDecoder>

#include "common/report/RichTextBlob.h"
#include "common/text/Charsets.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/history/TextFile1251.h"

namespace vyx {

QString tekstUwag(const QByteArray& uwagi)
{
    if (uwagi.startsWith("{\\rtf"))
        return report::tekstZRtf(text::decode(text::CodePage::Windows1251, uwagi)).trimmed();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString jakoUtf8 = utf8(uwagi);
    return utf8.hasError() ? text::decode(text::CodePage::Windows1251, uwagi) : jakoUtf8;
}

QByteArray uwagiZTekstu(const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text::encode(text::CodePage::Windows1251, t);
}

QString liniaZatwierdzenia(const QDateTime& teraz, bool zatwierdzony, const QString& login, const QLocale& locale)
{
    const QString czas = locale.toString(teraz.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(teraz.time(), QLocale::LongFormat);
    const QString stan = zatwierdzony ? QStringLiteral("Процесс принято") : QStringLiteral("Процесс не принимаются ");
    return czas + QStringLiteral(" : ") + stan + QStringLiteral(" : ") + login;
}

QString loginOperatora(Tdm1& dm, int idOperatora)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select first 1 LOGIN_VYX from USER_VYX where ID_OPERATOR = :ID_OPERATOR")});
    q.setParams({idOperatora});
    q.open();
    const QString login = q.isEmpty() ? QString() : q.field(0).toString();
    q.close();
    return login;
}

bool ZapiszUwagiProcesu(Tdm1& dm, int idProces, const QByteArray& uwagi, int zatwierdzony, int poprzedni,
                        QString* error)
{
    if (!ProcessBlobs(dm).ZapiszUwagi(idProces, uwagi, error))
        return false;
    if (zatwierdzony == poprzedni)
        return true;
    // qzmienzatwierdzony
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("update PROCES_MAIN set ZATWIERDZONY = :ZATWIERDZONY"),
                 QStringLiteral("where ID_PROCES = :ID_PROCES")});
    q.setParams({zatwierdzony, idProces});
    return db::runWrite(q, error);
}

bool UzupelnijKoniecProcesu(Tdm1& dm, int idProces, QString* error)
{
    if (idProces <= 0)
        return true;
    db::Query ostatnia(dm.IBTransactionGet,
                       {QStringLiteral("select p.END_DT, (select max(SAMPLE_DT) from PROCES_DATA_026 d "
                                       "where d.ID_PROCES = p.ID_PROCES) as data_kon "
                                       "from PROCES_MAIN p where p.ID_PROCES = :ID_PROCES")});
    ostatnia.setParams({idProces});
    ostatnia.open();
    if (ostatnia.isEmpty() || !ostatnia.field(0).isNull() || ostatnia.field(1).isNull()) {
        ostatnia.close();
        return true;  // gone, finished, or without samples: END_DT stays as it is
    }
    const QVariant koniec = ostatnia.field(1);
    ostatnia.close();
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral(" update PROCES_MAIN set END_DT=:KONIEC where ID_PROCES=:ID_PROCES"
                                " and END_DT is null")});
    q.setParams({koniec, idProces});
    return db::runWrite(q, error);
}

bool EksportujSiatke(const QString& fileName, const QStringList& tytuly, const QList<QStringList>& wiersze,
                     QString* error)
{
    const auto linia = [](const QStringList& pola) {
        QString l;
        for (const QString& p : pola)
            l += p + QLatin1Char('\t');
        return l;
    };
    QStringList linie{linia(tytuly)};
    for (const QStringList& w : wiersze)
        linie << linia(w);
    return zapiszTekst1251(fileName, linie, error);
}

}  // namespace vyx
