#include "vyx/config/technology/ZapisPrzyOk.h"

#include <memory>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

namespace {

struct TekstyZapisuPrzyOk {
    Q_DECLARE_TR_FUNCTIONS(vyx::ZapisPrzyOk)
};

QString nieZapisany(const QString& sciezka, const QString& powod)
{
    return TekstyZapisuPrzyOk::tr("Не удалось записать файл %1: %2").arg(QDir::toNativeSeparators(sciezka), powod);
}

// A file written whole and synced under a temporary name beside it (QSaveFile: the file's
// mode is kept, a link is followed), not yet in its place: null with `blad` when it could not
// be written. Dropped without its commit(), it leaves nothing behind.
std::unique_ptr<QSaveFile> zapiszObok(const PlikPrzyOk& p, QString& blad)
{
    const QString folder = QFileInfo(p.sciezka).absolutePath();
    if (!QDir().mkpath(folder)) {
        blad = TekstyZapisuPrzyOk::tr("Не удалось создать папку %1").arg(QDir::toNativeSeparators(folder));
        return nullptr;
    }
    auto plik = std::make_unique<QSaveFile>(p.sciezka);
    if (!plik->open(QIODevice::WriteOnly) || plik->write(p.tresc) != p.tresc.size() || !plik->flush()
        || ::fsync(plik->handle()) != 0) {
        blad = nieZapisany(p.sciezka, plik->errorString());
        return nullptr;
    }
    return plik;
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
    std::vector<std::unique_ptr<QSaveFile>> obok;
    QStringList odmowy;
    for (const PlikPrzyOk& p : pliki_) {
        if (!p.odmowa.isEmpty()) {
            odmowy << p.odmowa;
            continue;
        }
        std::unique_ptr<QSaveFile> plik = zapiszObok(p, wynik.blad);
        if (!plik)
            return wynik;
        obok.push_back(std::move(plik));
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
        if (!zatwierdzone)
            return wynik;  // the files written beside their places go with `obok`
    }
    wynik.zapisane = true;
    wynik.blad.clear();
    // Each file replaced in one step (a rename): it holds its old content or the new one.
    for (const std::unique_ptr<QSaveFile>& plik : obok)
        if (!plik->commit())
            wynik.niezapisanePliki << nieZapisany(plik->fileName(), plik->errorString());
    wynik.niezapisanePliki = odmowy + wynik.niezapisanePliki;
    return wynik;
}

}  // namespace vyx
