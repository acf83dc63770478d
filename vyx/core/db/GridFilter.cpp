#include "vyx/core/db/GridFilter.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/SqlText.h"

namespace db {

namespace {

void sprawdzPole(const QString& pole)
{
    if (!isSortField(pole))
        throw Error(QStringLiteral("Invalid column name: %1").arg(pole));
}

// The ORDER BY part of the text: from the first ORDER BY outside string constants and
// comments to the end; the text before it stays in `tekst`.
QString odetnijPorzadek(QString& tekst)
{
    const qsizetype at = findKeywords(tekst, QStringLiteral("ORDER BY"));
    if (at < 0)
        return {};
    const QString porzadek = tekst.mid(at);
    tekst.truncate(at);
    // An ORDER BY that began its line leaves no empty line behind.
    if (tekst.endsWith(QLatin1Char('\n')))
        tekst.chop(1);
    return porzadek;
}

bool liniaWarunku(const QString& linia)
{
    return findKeywords(linia, QStringLiteral("WHERE")) >= 0 && !linia.contains(QLatin1String("--SKIP"));
}

}  // namespace

ZapytanieFiltra ZbudujZapytanieFiltra(const QStringList& bazowe, const QVector<WarunekFiltra>& warunki,
                                      const QString& porzadek)
{
    ZapytanieFiltra wynik;
    QStringList nowe;
    for (const WarunekFiltra& w : warunki) {
        sprawdzPole(w.pole);
        const QString tekst = w.tekst.trimmed().toUpper();
        if (tekst.isEmpty())
            continue;
        const QString nazwa = QLatin1String(kPrefiksParametruFiltra) + QString::number(wynik.parametry.size());
        nowe << QStringLiteral("upper(%1) %2 like :%3")
                    .arg(w.pole, w.zaprzeczenie ? QStringLiteral("not") : QString(), nazwa);
        wynik.parametry.append({nazwa, QLatin1Char('%') + tekst + QLatin1Char('%')});
    }
    const QString warunek = nowe.join(QStringLiteral(" and "));

    QString tekst = bazowe.join(QLatin1Char('\n'));
    QString czescPorzadku = odetnijPorzadek(tekst);
    if (!porzadek.isEmpty())
        czescPorzadku = porzadek;
    QStringList linie = tekst.split(QLatin1Char('\n'));

    // The last line holding WHERE (and no --SKIP marker) begins the existing condition. The
    // lines keep their breaks, so a comment or a line without a trailing blank stays whole.
    qsizetype liniaWhere = -1;
    for (qsizetype i = 0; i < linie.size(); ++i)
        if (liniaWarunku(linie[i]))
            liniaWhere = i;
    QString istniejacy;
    if (liniaWhere >= 0) {
        istniejacy = linie.mid(liniaWhere).join(QLatin1Char('\n'));
        linie.erase(linie.begin() + liniaWhere, linie.end());
    }
    if (!istniejacy.trimmed().isEmpty() && !warunek.isEmpty())
        istniejacy += QStringLiteral(" and ");
    else if (istniejacy.trimmed().isEmpty() && !warunek.isEmpty())
        istniejacy = QStringLiteral(" where ");
    // Empty parts add no line: with no condition the base statement comes back as it was.
    for (const QString& czesc : {istniejacy, warunek, czescPorzadku})
        if (!czesc.isEmpty())
            linie << czesc;
    wynik.linie = linie;
    return wynik;
}

QString KlauzulaPorzadku(const QString& pochodzenie, bool malejaco)
{
    sprawdzPole(pochodzenie);
    return QStringLiteral(" order by ") + pochodzenie + (malejaco ? QStringLiteral(" desc") : QString());
}

QStringList ZmienPorzadek(const QStringList& linie, const QString& pochodzenie, bool malejaco)
{
    const QString klauzula = KlauzulaPorzadku(pochodzenie, malejaco);
    QStringList wynik;
    for (QString l : linie) {
        odetnijPorzadek(l);
        wynik << l;
    }
    if (wynik.isEmpty())
        wynik << QString();
    wynik.last() += klauzula;
    return wynik;
}

void GridFilter::dodaj(const QString& pole, const QString& tekst, bool zaprzeczenie)
{
    const QString t = tekst.trimmed().toUpper();
    if (!t.isEmpty())
        elementy_.append({pole, t, zaprzeczenie});
}

QString GridFilter::tekst() const
{
    QString t;
    for (const Element& e : elementy_)
        t += e.pole + (e.zaprzeczenie ? QStringLiteral("<>") : QStringLiteral("=")) + e.tekst + QLatin1Char('\t');
    return t;
}

}  // namespace db
