/*
 * Reads and writes the technology records of one settings window as files named by controller
 * number. A read zeroes the record and its unreadable flag, tries the kind's own file, falls back
 * to an older layout only when that file is missing, and hands the bytes to the record. A write
 * first builds a PlikPrzyOk, holding either the image or a refusal, and zapiszTeraz carries it
 * out. The unreadable flag links the two directions: a failed read sets it, and writes are refused
 * until a later read of that record clears it.
 */
#include "vyx/config/technology/TechnologyFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "common/platform/ProgramFolder.h"
#include "vyx/config/technology/TechnologyConversion.h"
#include "vyx/config/technology/ZapisPrzyOk.h"

namespace vyx {

namespace {

// Brak is no error: it leaves the caller's result untouched and lets it try an older file. Bledny
// comes with the result filled in and must stop that search.
enum class Odczyt { Brak, Przeczytany, Bledny };

// Reads the whole file when it exists and has exactly `rozmiar` bytes.
Odczyt czytajCaly(const QString& sciezka, int rozmiar, QByteArray& bajty, WynikPlikuTechnologii& w)
{
    if (!QFile::exists(sciezka))
        return Odczyt::Brak;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        w = {false,
             QCoreApplication::translate("vyx::TechnologyFiles", "Не удалось прочитать файл %1: %2")
                 .arg(QDir::toNativeSeparators(sciezka), plik.errorString())};
        return Odczyt::Bledny;
    }
    // A file of another size is refused by its size: its megabytes are not read for it.
    const qint64 dlugosc = plik.size();
    if (dlugosc == rozmiar)
        bajty = plik.read(rozmiar);
    // The size can match and the read still come up short, so the bytes received are checked as
    // well. The message then gives the count actually read, otherwise the file's own size.
    if (dlugosc != rozmiar || bajty.size() != rozmiar || plik.error() != QFileDevice::NoError) {
        w = {false,
             QCoreApplication::translate("vyx::TechnologyFiles",
                                         "Файл %1 поврежден: %2 байт вместо %3. Файл не будет перезаписан.")
                 .arg(QDir::toNativeSeparators(sciezka))
                 .arg(dlugosc == rozmiar ? qint64(bajty.size()) : dlugosc)
                 .arg(rozmiar)};
        return Odczyt::Bledny;
    }
    return Odczyt::Przeczytany;
}

WynikPlikuTechnologii zapiszCaly(const QString& sciezka, const QByteArray& bajty)
{
    QSaveFile plik(sciezka);
    // The chain stops at the first failure. Without a successful commit QSaveFile drops its
    // temporary file, so the previous file survives a failed open, a short write or a failed
    // replacement.
    if (plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit())
        return {};
    return {false,
            QCoreApplication::translate("vyx::TechnologyFiles", "Не удалось записать файл %1: %2")
                .arg(QDir::toNativeSeparators(sciezka), plik.errorString())};
}

}  // namespace

TechnologyFiles::TechnologyFiles(QString folderProgramu)
    : folderProgramu_(std::move(folderProgramu))
{
}

QString TechnologyFiles::folder() const
{
    const QString baza = folderProgramu_.isEmpty() ? platform::programFolder() : folderProgramu_;
    return QDir(baza).filePath(QStringLiteral("TechProg"));
}

QString TechnologyFiles::sciezka(qint32 idLogger, QStringView koncowka) const
{
    // The number and the ending are joined with nothing between: controller 7 gives "7.prg2", or
    // "7_2100.prg" with koncowka2100().
    return QDir(folder()).filePath(QString::number(idLogger) + koncowka.toString());
}

TechnologyRecord& TechnologyFiles::rekord(RodzajTechnologii r)
{
    // The enum value is the index, so the order of RodzajTechnologii must match the initialisers
    // of rekordy_; nieczytelny_ is indexed the same way.
    return rekordy_[static_cast<int>(r)];
}

bool TechnologyFiles::zrobFolder(WynikPlikuTechnologii& w) const
{
    if (QDir().mkpath(folder()))
        return true;
    w = {false,
         QCoreApplication::translate("vyx::TechnologyFiles", "Не удалось создать папку %1")
             .arg(QDir::toNativeSeparators(folder()))};
    return false;
}

WynikPlikuTechnologii TechnologyFiles::CzytajPlikTechnologiczny(QStringView typ, qint32 idLogger)
{
    const RodzajTechnologii rodzaj = rodzajTechnologiiTypu(typ);
    TechnologyRecord& r = rekord(rodzaj);
    bool& nieczytelny = nieczytelny_[static_cast<int>(rodzaj)];
    r.wyzeruj();
    nieczytelny = false;
    WynikPlikuTechnologii w;
    // A failure here does not end the read. The text stays in the result, and a file that is then
    // not found adds nothing to it.
    zrobFolder(w);
    QByteArray bajty;
    const auto czytaj = [&](QStringView koncowka, int rozmiar) {
        const Odczyt o = czytajCaly(sciezka(idLogger, koncowka), rozmiar, bajty, w);
        // The flag belongs to the record, not to the file tried: a damaged ".prg2" met as a
        // fallback also blocks writing the Qvex 1000 record's ".prg3".
        if (o == Odczyt::Bledny)
            nieczytelny = true;
        return o;
    };
    const int rozmiarHls = ukladTechnologii(RodzajTechnologii::Hls).rozmiar;
    // The page of the file's names: its mark, taken before a conversion (which does not
    // carry it); the older file has none.
    text::CodePage strona = text::CodePage::Windows1251;
    Odczyt o = czytaj(QString::fromLatin1(r.uklad().rozszerzenie), r.uklad().rozmiar);
    if (o == Odczyt::Przeczytany) {
        strona = stronaPlikuTechnologii(bajty);
    } else if (o == Odczyt::Brak && rodzaj == RodzajTechnologii::Qvex1000) {
        o = czytaj(u".prg2", rozmiarHls);
        if (o == Odczyt::Przeczytany) {
            strona = stronaPlikuTechnologii(bajty);
            bajty = KonwertujHlsNaQvex1000(bajty);
        }
    } else if (o == Odczyt::Brak && rodzaj == RodzajTechnologii::Hls) {
        // The HLS 500 record uses the same ".prg" ending. Only the size tells them apart: 300,456
        // bytes here against 1,799,544 there, so the larger one is reported as damaged.
        o = czytaj(u".prg", kRozmiarStaregoPlikuHls);
        if (o == Odczyt::Przeczytany)
            bajty = KonwertujStaryPlikHls(bajty);
    }
    // With no file read the record stays all zeros: the state names are empty and the program
    // numbers 0, because the fixed values are imposed only on a loaded image.
    if (o == Odczyt::Przeczytany && r.ustawObraz(bajty, strona))
        r.narzucStaleWartosci();
    return w;
}

WynikPlikuTechnologii TechnologyFiles::ZapiszPlikTechnologiczny(QStringView typ, qint32 idLogger)
{
    return zapiszTeraz(PlikTechnologiczny(typ, idLogger));
}

WynikPlikuTechnologii TechnologyFiles::CzytajPlik2100(qint32 idLogger)
{
    tks2100_.wyzeruj();
    nieczytelny2100_ = false;
    WynikPlikuTechnologii w;
    zrobFolder(w);
    QByteArray bajty;
    const Odczyt o = czytajCaly(sciezka(idLogger, koncowka2100()), Tks2100Record::kRozmiar, bajty, w);
    if (o == Odczyt::Bledny)
        nieczytelny2100_ = true;
    else if (o == Odczyt::Przeczytany)
        tks2100_.ustawObraz(bajty);
    return w;
}

WynikPlikuTechnologii TechnologyFiles::ZapiszPlik2100(qint32 idLogger)
{
    return zapiszTeraz(Plik2100(idLogger));
}

PlikPrzyOk TechnologyFiles::PlikTechnologiczny(QStringView typ, qint32 idLogger) const
{
    const RodzajTechnologii rodzaj = rodzajTechnologiiTypu(typ);
    const TechnologyRecord& r = rekordy_[static_cast<int>(rodzaj)];
    PlikPrzyOk p;
    // The path always takes the kind's current ending, so a record converted from an older file is
    // saved beside it and the older file is left in place.
    p.sciezka = sciezka(idLogger, QString::fromLatin1(r.uklad().rozszerzenie));
    if (nieczytelny(rodzaj))
        p.odmowa = odmowaNieczytelnego(p.sciezka);
    else
        p.tresc = r.obrazDoPliku();
    return p;
}

PlikPrzyOk TechnologyFiles::Plik2100(qint32 idLogger) const
{
    PlikPrzyOk p;
    p.sciezka = sciezka(idLogger, koncowka2100());
    if (nieczytelny2100_)
        p.odmowa = odmowaNieczytelnego(p.sciezka);
    else
        p.tresc = tks2100_.obraz();
    return p;
}

QString TechnologyFiles::odmowaNieczytelnego(const QString& plik)
{
    return QCoreApplication::translate("vyx::TechnologyFiles", "Файл %1 не был прочитан и не будет перезаписан.")
        .arg(QDir::toNativeSeparators(plik));
}

WynikPlikuTechnologii TechnologyFiles::zapiszTeraz(const PlikPrzyOk& p) const
{
    // The refusal comes before any disk access, so a refused write does not even create the
    // folder.
    if (!p.odmowa.isEmpty())
        return {false, p.odmowa};
    WynikPlikuTechnologii w;
    if (!zrobFolder(w))
        return w;
    return zapiszCaly(p.sciezka, p.tresc);
}

}  // namespace vyx
