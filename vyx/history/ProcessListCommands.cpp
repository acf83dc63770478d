/*
 * Converts the remarks between stored bytes and memo text, builds the approval line and writes the
 * grid as tab-separated text. The functions share no state; everything they need comes in as
 * arguments.
 */
#include "vyx/history/ProcessListCommands.h"

#include <QLocale>
#include <QStringDecoder>

#include "common/report/RichTextBlob.h"
#include "common/text/Charsets.h"
#include "vyx/history/TextFile1251.h"

namespace vyx {

QString tekstUwag(const QByteArray& uwagi)
{
    if (uwagi.startsWith("{\\rtf"))
        return report::tekstZRtf(text::decode(text::CodePage::Windows1251, uwagi)).trimmed();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder has to run before hasError() can tell anything. "Да" in Windows-1251 is C4 E0,
    // which is broken UTF-8, so it falls back to Windows-1251; plain ASCII reads the same either
    // way.
    const QString jakoUtf8 = utf8(uwagi);
    return utf8.hasError() ? text::decode(text::CodePage::Windows1251, uwagi) : jakoUtf8;
}

QByteArray uwagiZTekstu(const QString& tekst)
{
    QString t = tekst;
    // Existing CR LF pairs are reduced to LF first, or the next replace would turn them into CR CR
    // LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text::encode(text::CodePage::Windows1251, t);
}

QString liniaZatwierdzenia(const QDateTime& teraz, bool zatwierdzony, const QString& login, const QLocale& locale)
{
    const QString czas = locale.toString(teraz.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(teraz.time(), QLocale::LongFormat);
    // These texts aren't translated; only the date and time follow the locale.
    const QString stan = zatwierdzony ? QStringLiteral("Процесс принято") : QStringLiteral("Процесс не принимаются ");
    return czas + QStringLiteral(" : ") + stan + QStringLiteral(" : ") + login;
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
