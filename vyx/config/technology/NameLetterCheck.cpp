/*
 * Finds the letters of outgoing names that a code page lacks and asks whether the names may go all
 * the same. The overloads for a controller's page number and for an 8-bit ANSI page differ in
 * their test for missing letters and in the wording; both pass through one line builder and one
 * question. Texts are walked by whole characters, so a surrogate pair is tested and shown as one
 * letter.
 */
#include "vyx/config/technology/NameLetterCheck.h"

#include <functional>

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"

namespace vyx {

namespace {

// The lines the question shows; the rest are counted.
constexpr int kLinieWPytaniu = 10;

// The characters of a text one by one (a character outside the 16-bit plane is one of two units).
QStringList znakiTekstu(const QString& t)
{
    QStringList znaki;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The bound on i + 1 makes a high surrogate at the very end of the text count as a single
        // unit.
        const qsizetype dlugosc = t.at(i).isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        znaki << t.mid(i, dlugosc);
        // The loop adds the last unit itself: a pair at index 4 adds 1 here, and the next
        // character starts at 6.
        i += dlugosc - 1;
    }
    return znaki;
}

QStringList linie(const std::function<QString(const QString&)>& pozaStrona, const QList<NazwaDoWyslania>& nazwy)
{
    QStringList wynik;
    for (const NazwaDoWyslania& n : nazwy) {
        const QString poza = pozaStrona(n.nazwa);
        if (!poza.isEmpty())
            wynik << QStringLiteral("%1 «%2»: %3").arg(n.opis, n.nazwa, znakiTekstu(poza).join(QStringLiteral(" ")));
    }
    return wynik;
}

bool zgoda(ui::Prompt& prompt, const QStringList& linie, const QString& naglowek, const QString& pytanie)
{
    // With no line to show, consent is given without a prompt; an empty list of names ends here
    // too.
    if (linie.isEmpty())
        return true;
    // With 13 lines the first 10 are shown and the closing line counts the other 3; with exactly
    // 10 there is no closing line.
    QStringList pokazane = linie.mid(0, kLinieWPytaniu);
    if (linie.size() > kLinieWPytaniu)
        pokazane
            << QCoreApplication::translate("vyx::NameLetterCheck", "… и ещё %1").arg(linie.size() - kLinieWPytaniu);
    return prompt.question(QCoreApplication::translate("vyx::NameLetterCheck", "Подтверждение"),
                           naglowek + QLatin1Char('\n') + pokazane.join(QLatin1Char('\n')) + QLatin1Char('\n')
                               + pytanie);
}

}  // namespace

QStringList LiniePozaStrona(int strona, const QList<NazwaDoWyslania>& nazwy)
{
    return linie([strona](const QString& n) { return text::znakiPozaStrona(strona, n); }, nazwy);
}

bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, int strona, const QList<NazwaDoWyslania>& nazwy)
{
    return zgoda(
        prompt, LiniePozaStrona(strona, nazwy),
        QCoreApplication::translate("vyx::NameLetterCheck", "Кодовая страница контроллера не содержит этих букв:"),
        QCoreApplication::translate("vyx::NameLetterCheck",
                                    "Контроллер покажет вместо них «?» или другой знак. Отправить?"));
}

QString ZnakiPozaStronaAnsi(text::CodePage strona, const QString& nazwa)
{
    QString poza;
    // A character of two units is taken as missing without a lookup, which keeps half of a pair
    // from being passed to byteOf. The contains test keeps a repeated letter from being listed
    // twice.
    for (const QString& znak : znakiTekstu(nazwa))
        if ((znak.size() > 1 || text::byteOf(strona, znak.at(0).unicode()) < 0) && !poza.contains(znak))
            poza += znak;
    return poza;
}

QStringList LiniePozaStrona(text::CodePage strona, const QList<NazwaDoWyslania>& nazwy)
{
    return linie([strona](const QString& n) { return ZnakiPozaStronaAnsi(strona, n); }, nazwy);
}

bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, text::CodePage strona, const QList<NazwaDoWyslania>& nazwy,
                             CelNazw cel)
{
    if (cel == CelNazw::Plik)
        return zgoda(
            prompt, LiniePozaStrona(strona, nazwy),
            QCoreApplication::translate("vyx::NameLetterCheck", "Кодовая страница файла не содержит этих букв:"),
            QCoreApplication::translate("vyx::NameLetterCheck", "В файле вместо них будет «?». Записать?"));
    return zgoda(
        prompt, LiniePozaStrona(strona, nazwy),
        QCoreApplication::translate("vyx::NameLetterCheck", "Кодовая страница контроллера не содержит этих букв:"),
        QCoreApplication::translate("vyx::NameLetterCheck", "Контроллер покажет вместо них «?». Отправить?"));
}

}  // namespace vyx
