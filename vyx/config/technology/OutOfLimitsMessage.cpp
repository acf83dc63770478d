/*
 * Builds the warning about values outside their limits: the line functions word one value each,
 * and TekstPozaGranicami joins such lines under a heading and cuts a long list short.
 */
#include "vyx/config/technology/OutOfLimitsMessage.h"

#include <QCoreApplication>

namespace vyx {

namespace {

struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::OutOfLimitsMessage)
};

constexpr int kPokazane = 10;

}  // namespace

QString LiniaPozaGranicami(int krok, const QString& kolumna, const QString& wartosc, const QString& minimum,
                           const QString& maksimum)
{
    // The four texts go in with one arg() call, so a column name that itself contains "%1" or "%4"
    // is not taken for a placeholder.
    return Teksty::tr("Шаг %1, %2: %3 (допустимо %4 .. %5)").arg(krok).arg(kolumna, wartosc, minimum, maksimum);
}

QString LiniaPozaLinia(int krok, const QString& kolumna, const QString& wartosc, const QString& minimum,
                       const QString& maksimum)
{
    return Teksty::tr("Шаг %1, %2: %3 (линия передаёт %4 .. %5)").arg(krok).arg(kolumna, wartosc, minimum, maksimum);
}

QString LiniaPozaLinia(const setup::wire::Fault& blad, const QString& kolumna)
{
    const setup::wire::FaultWords slowa = setup::wire::wordsOf(blad);
    if (blad.step > 0)
        return LiniaPozaLinia(blad.step, kolumna, slowa.value, slowa.minimum, slowa.maximum);
    return Teksty::tr("%1: %2 (линия передаёт %3 .. %4)").arg(kolumna, slowa.value, slowa.minimum, slowa.maximum);
}

QString TekstPozaGranicami(const QString& naglowek, const QStringList& linie)
{
    QString tekst = naglowek;
    for (int i = 0; i < linie.size() && i < kPokazane; ++i)
        tekst += QLatin1Char('\n') + linie[i];
    // With 12 lines ten are listed and the tail says 2; with exactly ten there is no tail, and an
    // empty list gives the heading alone.
    if (linie.size() > kPokazane)
        tekst += QLatin1Char('\n') + Teksty::tr("... и ещё %1").arg(linie.size() - kPokazane);
    return tekst;
}

}  // namespace vyx
