/*
 * Reads terminal pages from hex dump files and stores them one by one, each in its own
 * transaction. For each file the first line is decoded, the record and page state are set to its
 * number, and the page is parsed into the store, then committed or rolled back. A bad page does
 * not stop the loop; the first failure is kept and reported at the end. The family functions only
 * choose the terminal family.
 */
#include "vyx/comm/TerminalPageImport.h"

#include <QDir>
#include <QFile>

#include "common/text/TextUtils.h"
#include "vyx/comm/MagazynStronTerminala.h"
#include "vyx/comm/TerminalPageParser.h"
#include "vyx/comm/TransmitState.h"

namespace {

// Two hex digits and a space per byte, the last space optional.
constexpr int kShortestDumpLine = 791;

QString firstLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(f.readLine()).trimmed();
}

}  // namespace

void ImportujStronyTerminala(TerminalFamily rodzina, const QString& typ, TRekordOdczytu& rekord,
                             const std::function<void()>& postep, const QList<PlikStronyTerminala>& pliki,
                             const QString& folder, MagazynStronTerminala& magazyn,
                             const std::function<void()>& zdarzenia)
{
    // One state serves the whole run, so fields that are not set in the loop carry over from one
    // page to the next.
    StanStronTerminala stan;
    int pierwszyBlad = 0;
    for (const PlikStronyTerminala& plik : pliki) {
        const QString linia = firstLine(QDir(folder).filePath(plik.nazwa));
        // Trimming has removed a trailing space, so 264 bytes leave 264 × 3 − 1 = 791 characters.
        // A file that cannot be opened gives an empty line and is passed over here too, without
        // counting as a failure.
        if (linia.size() < kShortestDumpLine)
            continue;
        // Should fewer bytes be decoded than a page holds, the rest is filled with FF, so the
        // parser gets a full page.
        stan.strona = text::TekstHexNaBajty(linia, kTerminalPageSize).leftJustified(kTerminalPageSize, char(0xFF));
        rekord.WskaznikZapisu = plik.numer;
        rekord.WskaznikOdczytu = plik.numer;
        stan.numerStrony = plik.numer;
        stan.rozmiarPierscienia = plik.numer;
        // Cleared for each page, so a break set earlier does not carry into this one.
        vyx::BreakTransmit = false;
        if (postep)
            postep();
        int wynik = 0;
        try {
            magazyn.zacznij();
            wynik = PrzetworzStroneTerminala(rodzina, stan, magazyn.store(), typ, rekord);
        } catch (...) {
            // An exception from opening the transaction or from parsing becomes an ordinary page
            // failure, which lets the rollback below run and the import go on.
            wynik = kWynikBladStrony;
        }
        // The commit is tried only after a clean parse, and a failed commit is rolled back like a
        // parse error.
        if (wynik == 0 && !magazyn.zatwierdz())
            wynik = kWynikBladStrony;
        if (wynik != 0) {
            magazyn.wycofaj();
            // Results of 0, 5 and 3 over three pages report 5.
            if (pierwszyBlad == 0)
                pierwszyBlad = wynik;
        }
        if (zdarzenia)
            zdarzenia();
    }
    rekord.WynikOdczytu = pierwszyBlad;
}

// Like its two siblings, this passes no zdarzenia, so no event callback runs between pages.
void ImportujStronyKEV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn)
{
    ImportujStronyTerminala(TerminalFamily::Kev120, typ, rekord, postep, pliki, folder, magazyn);
}

void ImportujStronyRAV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn)
{
    ImportujStronyTerminala(TerminalFamily::Rav120, typ, rekord, postep, pliki, folder, magazyn);
}

void ImportujStronyFYN120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                          const QList<PlikStronyTerminala>& pliki, const QString& folder,
                          MagazynStronTerminala& magazyn)
{
    ImportujStronyTerminala(TerminalFamily::Fyn120, typ, rekord, postep, pliki, folder, magazyn);
}
