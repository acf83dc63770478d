#include "vyx/config/technology/NameLetterCheck.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"

namespace vyx {

namespace {
// The lines the question shows; the rest are counted.
constexpr int kLinieWPytaniu = 10;
}  // namespace

QStringList LiniePozaStrona(int strona, const QList<NazwaDoWyslania>& nazwy)
{
    QStringList linie;
    for (const NazwaDoWyslania& n : nazwy) {
        const QString poza = text::znakiPozaStrona(strona, n.nazwa);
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

bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, int strona, const QList<NazwaDoWyslania>& nazwy)
{
    const QStringList linie = LiniePozaStrona(strona, nazwy);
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

}  // namespace vyx
