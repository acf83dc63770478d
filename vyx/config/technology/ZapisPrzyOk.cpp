#include "vyx/config/technology/ZapisPrzyOk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

namespace {

struct TekstyZapisuPrzyOk {
    Q_DECLARE_TR_FUNCTIONS(vyx::ZapisPrzyOk)
};

// A file written whole under a temporary name in its own folder, on the disk, not yet in its
// place: empty `tymczasowa` with `blad` when it could not be written.
struct PlikTymczasowy {
    QString tymczasowa;
    QString blad;
};

PlikTymczasowy zapiszTymczasowy(const PlikPrzyOk& p)
{
    const QString nazwa = QDir::toNativeSeparators(p.sciezka);
    const QFileInfo cel(p.sciezka);
    if (!QDir().mkpath(cel.absolutePath()))
        return {
            QString(),
            TekstyZapisuPrzyOk::tr("Не удалось создать папку %1").arg(QDir::toNativeSeparators(cel.absolutePath()))};
    QTemporaryFile plik(cel.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    plik.setAutoRemove(false);
    if (!plik.open())
        return {QString(), TekstyZapisuPrzyOk::tr("Не удалось записать файл %1: %2").arg(nazwa, plik.errorString())};
    const bool zapisany = plik.write(p.tresc) == p.tresc.size() && plik.flush() && ::fsync(plik.handle()) == 0;
    const QString blad = plik.errorString();
    const QString tymczasowa = plik.fileName();
    plik.close();
    if (!zapisany) {
        QFile::remove(tymczasowa);
        return {QString(), TekstyZapisuPrzyOk::tr("Не удалось записать файл %1: %2").arg(nazwa, blad)};
    }
    return {tymczasowa, QString()};
}

}  // namespace

WynikZapisuPrzyOk ZapisPrzyOk::wykonaj(db::Transaction* t, Tdm1* dm, const ZapisWiersza& zapiszWiersz) const
{
    WynikZapisuPrzyOk wynik;
    const bool baza = !zapisy_.empty() || (wiersz_ && zapiszWiersz);
    if (baza && (!t || !dm)) {
        wynik.blad = TekstyZapisuPrzyOk::tr("Нет соединения с базой данных.");
        return wynik;
    }
    // The files first, each beside its place: nothing is stored when one cannot be written.
    std::vector<std::pair<QString, QString>> tymczasowe;  // temporary name, place
    const auto usunTymczasowe = [&tymczasowe] {
        for (const auto& [tymczasowa, cel] : tymczasowe)
            QFile::remove(tymczasowa);
    };
    QStringList odmowy;
    for (const PlikPrzyOk& p : pliki_) {
        if (!p.odmowa.isEmpty()) {
            odmowy << p.odmowa;
            continue;
        }
        const PlikTymczasowy z = zapiszTymczasowy(p);
        if (z.tymczasowa.isEmpty()) {
            usunTymczasowe();
            wynik.blad = z.blad;
            return wynik;
        }
        tymczasowe.emplace_back(z.tymczasowa, p.sciezka);
    }
    if (baza) {
        const bool zatwierdzone = zapiszWTransakcji(
            *t,
            [&](db::Transaction& tr) {
                for (const ZapisCzekajacy& z : zapisy_) {
                    const QString odmowa = ZapiszCzekajacy(tr, *dm, z);
                    if (!odmowa.isEmpty())
                        return odmowa;
                }
                return wiersz_ && zapiszWiersz ? zapiszWiersz(tr, *wiersz_) : QString();
            },
            &wynik.blad);
        if (!zatwierdzone) {
            usunTymczasowe();
            return wynik;
        }
    }
    wynik.zapisane = true;
    wynik.blad.clear();
    // POSIX rename replaces the file in one step: it holds the old content or the new one.
    for (const auto& [tymczasowa, cel] : tymczasowe) {
        if (std::rename(QFile::encodeName(tymczasowa).constData(), QFile::encodeName(cel).constData()) != 0) {
            const QString powod = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(tymczasowa);
            wynik.niezapisanePliki
                << TekstyZapisuPrzyOk::tr("Не удалось записать файл %1: %2").arg(QDir::toNativeSeparators(cel), powod);
        }
    }
    wynik.niezapisanePliki = odmowy + wynik.niezapisanePliki;
    return wynik;
}

}  // namespace vyx
