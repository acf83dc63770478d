/*
 * Stores the setup values as plain text, one decimal integer a line, where the line's position is
 * the index in the array. Both directions report through the same result record: ok, or an error
 * text, with the line number when a line could not be read as a number.
 */
#include "vyx/config/controllers/SetupFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vyx {

namespace {
struct TekstyPlikuSetup {
    Q_DECLARE_TR_FUNCTIONS(vyx::SetupFile)
};
}  // namespace

WynikPlikuSetup CzytajPlikSetup(const QString& sciezka, WartosciSetup& w)
{
    WynikPlikuSetup wynik;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    const QByteArray tresc = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    QList<QByteArray> linie = tresc.split('\n');
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();  // the end of the last line
    // Parsing goes into a copy, so a bad line leaves the caller's values untouched. A short file
    // keeps the old values for the missing lines, and lines beyond the array's size are not looked
    // at.
    WartosciSetup nowe = w;
    for (int k = 0; k < linie.size() && k < int(nowe.size()); ++k) {
        QByteArray linia = linie[k];
        if (linia.endsWith('\r'))
            linia.chop(1);
        bool ok = false;
        const int v = linia.trimmed().toInt(&ok);
        if (!ok) {
            wynik.zlaLinia = k + 1;
            wynik.blad = TekstyPlikuSetup::tr("Строка %1 не является целым числом: \"%2\"")
                             .arg(k + 1)
                             .arg(QString::fromLatin1(linia.left(40)));
            return wynik;
        }
        nowe[size_t(k)] = v;
    }
    w = nowe;
    wynik.ok = true;
    return wynik;
}

WynikPlikuSetup ZapiszPlikSetup(const QString& sciezka, const WartosciSetup& w)
{
    WynikPlikuSetup wynik;
    QByteArray tresc;
    for (qint32 v : w)
        tresc += QByteArray::number(v) + "\r\n";
    // QSaveFile replaces the target only in commit(), so a failed write leaves the earlier file as
    // it was.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size() || !plik.commit()) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    wynik.ok = true;
    return wynik;
}

QString ZRozszerzeniemSetup(const QString& sciezka)
{
    if (sciezka.isEmpty() || !QFileInfo(sciezka).suffix().isEmpty())
        return sciezka;
    return sciezka + QLatin1Char('.') + QLatin1String(kRozszerzeniePlikuSetup);
}

}  // namespace vyx
