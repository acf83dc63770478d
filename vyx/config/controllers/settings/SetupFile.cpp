/*
 * Converts the SETUP values to and from text, one integer per line. Reading parses into a copy and
 * assigns it to the caller's array after the last check, so a rejected file cannot leave half its
 * values behind. Writing builds the whole text first and hands it to QSaveFile, which leaves the
 * old file in place until commit() succeeds.
 */
#include "vyx/config/controllers/settings/SetupFile.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vyx {

namespace {
// Gives the free functions below a tr() of their own; the context name is part of the key by which
// translations are found.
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
    const QString nazwa = QFileInfo(sciezka).fileName();
    const auto odrzuc = [&](int linia, const QString& powod) {
        wynik.zlaLinia = linia;
        wynik.blad = TekstyPlikuSetup::tr("%1, строка %2: %3").arg(nazwa).arg(linia).arg(powod);
        return wynik;
    };
    if (tresc.isEmpty())
        return odrzuc(1, TekstyPlikuSetup::tr("файл пуст"));
    // Text ending in a line feed splits into one extra empty piece: "1\n2\n" gives "1", "2" and
    // "". That piece shows the last line was complete, and it is dropped so it is not parsed as a
    // value.
    QList<QByteArray> linie = tresc.split('\n');
    const bool koniecLinii = linie.last().isEmpty();
    if (koniecLinii)
        linie.removeLast();  // the end of the last line
    WartosciSetup nowe = w;
    for (int k = 0; k < linie.size() && k < int(nowe.size()); ++k) {
        QByteArray linia = linie[k];
        if (linia.contains('\0'))
            return odrzuc(k + 1, TekstyPlikuSetup::tr("строка содержит байт NUL"));
        // A file copied only in part ends inside a line: its last value may be cut short.
        if (k == linie.size() - 1 && !koniecLinii)
            return odrzuc(k + 1, TekstyPlikuSetup::tr("файл обрезан, последняя строка без конца строки"));
        // The trim below would drop the CR for parsing anyway; removing it here keeps it out of
        // the quoted text in the error message.
        if (linia.endsWith('\r'))
            linia.chop(1);
        bool ok = false;
        const int v = linia.trimmed().toInt(&ok);
        // Blank lines and numbers beyond 32 bits fail here too; a blank line is not skipped as an
        // empty grid cell is.
        if (!ok)
            return odrzuc(k + 1,
                          TekstyPlikuSetup::tr("значение не является целым числом: \"%1\"")
                              .arg(QString::fromLatin1(linia.left(40))));
        nowe[size_t(k)] = v;
    }
    w = nowe;
    wynik.ok = true;
    wynik.wartosci = std::min(int(linie.size()), int(nowe.size()));
    return wynik;
}

WynikPlikuSetup ZapiszPlikSetup(const QString& sciezka, const WartosciSetup& w)
{
    WynikPlikuSetup wynik;
    QByteArray tresc;
    for (qint32 v : w)
        tresc += QByteArray::number(v) + "\r\n";
    QSaveFile plik(sciezka);
    // The order matters: after a short write commit() is not reached, and the temporary file is
    // discarded with `plik`.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size() || !plik.commit()) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    wynik.ok = true;
    return wynik;
}

QString ZRozszerzeniemSetup(const QString& sciezka)
{
    // The suffix is taken from the file name alone: "setup" gets the extension, "setup.txt" keeps
    // its own, and a dot in a folder name does not count.
    if (sciezka.isEmpty() || !QFileInfo(sciezka).suffix().isEmpty())
        return sciezka;
    return sciezka + QLatin1Char('.') + QLatin1String(kRozszerzeniePlikuSetup);
}

}  // namespace vyx
