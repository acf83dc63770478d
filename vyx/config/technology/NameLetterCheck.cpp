#include "vyx/config/technology/NameLetterCheck.h"

#include <functional>

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"

namespace vyx {

namespace {
// The lines the question shows; the rest are counted.
constexpr int kLinieWPytaniu = 10;

// The characters of a name that do not go out as themselves, each once.
using ZnakiPoza = std::function<QString(const QString&)>;

// The characters of `name` that `strona` has no byte for, each once, in the order of the name.
QString znakiPozaStronaPc(text::CodePage strona, const QString& name)
{
    QString poza;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const qsizetype n = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString znak = name.mid(i, n);
        i += n - 1;
        if (text::decode(strona, text::encode(strona, znak)) != znak && !poza.contains(znak))
            poza += znak;
    }
    return poza;
}

QStringList liniePoza(const ZnakiPoza& znakiPoza, const QList<NazwaDoWyslania>& nazwy)
{
    QStringList linie;
    for (const NazwaDoWyslania& n : nazwy) {
        const QString poza = znakiPoza(n.nazwa);
        if (poza.isEmpty())
            continue;
        QStringList znaki;
        for (qsizetype i = 0; i < poza.size(); ++i) {
            const qsizetype dlugosc = poza.at(i).isHighSurrogate() && i + 1 < poza.size() ? 2 : 1;
            znaki << poza.mid(i, dlugosc);
            i += dlugosc - 1;
        }
        linie << QStringLiteral("%1 «%2»: %3").arg(n.opis, n.nazwa, znaki.join(QStringLiteral(" ")));
    }
    return linie;
}

bool zgoda(ui::Prompt& prompt, const QStringList& linie)
{
    if (linie.isEmpty())
        return true;
    QStringList pokazane = linie.mid(0, kLinieWPytaniu);
    if (linie.size() > kLinieWPytaniu)
        pokazane
            << QCoreApplication::translate("vyx::NameLetterCheck", "… и ещё %1").arg(linie.size() - kLinieWPytaniu);
    const QString tekst
        = QCoreApplication::translate("vyx::NameLetterCheck", "Кодовая страница контроллера не содержит этих букв:")
        + QLatin1Char('\n') + pokazane.join(QLatin1Char('\n')) + QLatin1Char('\n')
        + QCoreApplication::translate("vyx::NameLetterCheck",
                                      "Контроллер покажет вместо них «?» или другой знак. Отправить?");
    return prompt.question(QCoreApplication::translate("vyx::NameLetterCheck", "Подтверждение"), tekst);
}

}  // namespace

QStringList LiniePozaStrona(int strona, const QList<NazwaDoWyslania>& nazwy)
{
    return liniePoza([strona](const QString& n) { return text::znakiPozaStrona(strona, n); }, nazwy);
}

bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, int strona, const QList<NazwaDoWyslania>& nazwy)
{
    return zgoda(prompt, LiniePozaStrona(strona, nazwy));
}

QStringList LiniePozaStrona(text::CodePage strona, const QList<NazwaDoWyslania>& nazwy)
{
    return liniePoza([strona](const QString& n) { return znakiPozaStronaPc(strona, n); }, nazwy);
}

bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, text::CodePage strona, const QList<NazwaDoWyslania>& nazwy)
{
    return zgoda(prompt, LiniePozaStrona(strona, nazwy));
}

}  // namespace vyx
