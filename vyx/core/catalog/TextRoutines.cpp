/*
 * Helpers for controller texts, month names and baud codes, and the step that moves a log reader
 * round its ring of pages. They keep no state between calls, and unusable input gives a fallback
 * value.
 */
#include "vyx/core/catalog/TextRoutines.h"

#include <limits>

#include <QCoreApplication>

#include "common/bus/BaudRates.h"

namespace vyx {

QString MonthName(int numer, int liczbaZnakow)
{
    static const char* const kMiesiace[12] = {
        QT_TRANSLATE_NOOP("vyx::MonthName", "Январь"),   QT_TRANSLATE_NOOP("vyx::MonthName", "Февраль"),
        QT_TRANSLATE_NOOP("vyx::MonthName", "Март"),     QT_TRANSLATE_NOOP("vyx::MonthName", "Апрель"),
        QT_TRANSLATE_NOOP("vyx::MonthName", "Май"),      QT_TRANSLATE_NOOP("vyx::MonthName", "Июнь"),
        QT_TRANSLATE_NOOP("vyx::MonthName", "Июль"),     QT_TRANSLATE_NOOP("vyx::MonthName", "Август"),
        QT_TRANSLATE_NOOP("vyx::MonthName", "Сентябрь"), QT_TRANSLATE_NOOP("vyx::MonthName", "Октябрь"),
        QT_TRANSLATE_NOOP("vyx::MonthName", "Ноябрь"),   QT_TRANSLATE_NOOP("vyx::MonthName", "Декабрь"),
    };
    QString nazwa;
    if (numer >= 1 && numer <= 12)
        nazwa = QCoreApplication::translate("vyx::MonthName", kMiesiace[numer - 1]);
    else
        nazwa = QStringLiteral("(%1)").arg(numer);
    // QString::left returns the whole text for a negative count, so the count is raised to 0 and
    // gives an empty text; 3 cuts "(13)" to "(13".
    if (liczbaZnakow != 0)
        nazwa = nazwa.left(qMax(liczbaZnakow, 0));
    return nazwa;
}

QString TekstPrzedZnakiem(const QString& tekst, QChar znak)
{
    const qsizetype i = tekst.indexOf(znak);
    return i < 0 ? tekst : tekst.left(i);
}

QString TekstPoZnaku(const QString& tekst, QChar znak)
{
    const qsizetype i = tekst.indexOf(znak);
    return i < 0 ? QString() : tekst.mid(i + 1);
}

QString trimBlanksAndControls(const QString& tekst)
{
    qsizetype a = 0;
    qsizetype b = tekst.size();
    // A text of blanks alone ends this loop with a equal to b, so the result is empty.
    while (a < b && tekst[a].unicode() <= ' ')
        ++a;
    while (b > a && tekst[b - 1].unicode() <= ' ')
        --b;
    return tekst.mid(a, b - a);
}

int WezIndeksBaudRate(const QString& tekst, int domyslny)
{
    bool ok = false;
    const qint64 liczba = tekst.toLongLong(&ok);
    // A number past the range of int is no rate of the table.
    if (!ok || liczba < std::numeric_limits<int>::min() || liczba > std::numeric_limits<int>::max())
        return domyslny;
    return WezKodBaudRate(static_cast<int>(liczba), domyslny);
}

int NastepnaStronaOdczytu(int ostatniaStrona, int krok, int stronaZapisu, int stronaOdczytu)
{
    if (stronaOdczytu == stronaZapisu)
        return stronaZapisu;
    // Added in 64 bits so that page plus step cannot overflow int before the bounds are applied.
    const qint64 dalej = qint64(stronaOdczytu) + krok;
    // With write page 10, read page 8 and step 5, 13 is cut to 10.
    if (stronaZapisu > stronaOdczytu)
        return int(qMin<qint64>(dalej, stronaZapisu));
    // With last page 99, step 5 and the write page behind, read page 90 gives 95, while 97 passes
    // the end and gives 0.
    return dalej > ostatniaStrona ? 0 : int(dalej);
}

}  // namespace vyx
