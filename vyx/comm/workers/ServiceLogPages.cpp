/*
 * Copies a controller's unread log pages into text files and, as a separate step, imports such
 * files into the database. The two halves meet only in the file name, "<key>_<page>.txt", which
 * OdczytSerwisowy writes and PlikiStron takes apart again. Which pages to fetch is worked out
 * beforehand from two page numbers, without any link traffic. Both halves pass over a bad page and
 * go on with the next. The last two functions turn the results into message text for the window.
 */
#include "vyx/comm/workers/ServiceLogPages.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QDir>

#include "common/bus/TOdczyty.h"
#include "common/text/ExactBuffer.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/terminal/TerminalWriter.h"
#include "vyx/comm/logs/PageFileLine.h"
#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/hls/HlsPageInterpreter.h"
#include "vyx/comm/logs/hls/HlsPageImportStore.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx::serwis {

namespace {
constexpr int kStronyPierscienia = 4095;  // pages 0..4094

// The progress callbacks are optional, and calling an empty std::function throws.
void wywolaj(const std::function<void()>& f)
{
    if (f)
        f();
}
}  // namespace

QString FolderOdczytuSerwisowego(const QDate& dzien)
{
    // 5 March 2024 gives "2024_3_5", so reads of the same day share one folder.
    return QStringLiteral("%1_%2_%3").arg(dzien.year()).arg(dzien.month()).arg(dzien.day());
}

int NastepnaStronaSerwisowa(int adresPoprzRej)
{
    const int n = adresPoprzRej + 1;
    return n == 65535 ? 4095 : n;
}

PlanOdczytuSerwisowego PlanujOdczytSerwisowy(int last, int next)
{
    PlanOdczytuSerwisowego p;
    // The plan returned here has czytac false, which OdczytSerwisowy takes as the end of its work.
    if (!(last > 0 && last <= 4095 && last != next))
        return p;
    // Set before the early return below: an empty range still counts as gone through, with no
    // pages.
    p.czytac = true;
    // The gauge covers the distance, not the pages: last = 10 and next = 5 give 5, while only
    // pages 6, 7 and 8 are read. Across the ring's end, last = 10 and next = 4090 give 4095 - 4090
    // + 10 = 15 for 13 pages.
    p.maksimum = last > next ? last - next : 4095 - next + last;
    // next = last - 1 is what a complete poll leaves: going round the ring would read
    // every page again.
    if (next == last - 1)
        return p;
    int strona = next < 4095 ? next + 1 : 0;
    // last is 1 to 4095 here, so last - 1 lies in 0 to 4094 and the walk meets it; the size test
    // only bounds the list.
    while (strona != last - 1 && p.strony.size() <= kStronyPierscienia) {
        p.strony << strona;
        ++strona;
        if (strona >= kStronyPierscienia)
            strona = 0;
    }
    return p;
}

WynikOdczytuSerwisowego OdczytSerwisowy(TFkomunikacja& kom, quint8 adres, const TParamTrans& param, qint32 id,
                                        const QDate& dzien, const PostepSerwisowy& postep)
{
    WynikOdczytuSerwisowego w;
    w.folder = FolderOdczytuSerwisowego(dzien);
    bus::TOdczyty o;
    // This one reply gives both ends of the range: the last written page and the one from which
    // the next is derived.
    w.wynik = CzytajBiezaceHLS2000(kom, o, adres, param);
    if (w.wynik != 0)
        return w;
    const PlanOdczytuSerwisowego plan = PlanujOdczytSerwisowy(o.AdresOstRej, NastepnaStronaSerwisowa(o.AdresPoprzRej));
    if (!plan.czytac)
        return w;
    w.czytano = true;
    w.doOdczytu = int(plan.strony.size());
    w.maksimum = plan.maksimum;
    if (postep.maksimum)
        postep.maksimum(plan.maksimum);
    int pozycja = 0;
    for (int strona : plan.strony) {
        // Moved before the page is read, so pages that fail still advance the gauge.
        if (postep.pozycja)
            postep.pozycja(++pozycja);
        wywolaj(postep.zdarzenia);
        QByteArray bajty;
        // Only a whole page goes to a file: the import refuses any other line. A page that
        // did not come is passed over; the program's end ends the read.
        const int wynik = CzytajStroneRejestracji(kom, bajty, strona, adres, param);
        // Asked before the result is looked at: a page that arrives as the work is broken off is
        // not written, and the pages filed so far stay in the result.
        if (TFkomunikacja::przerwanoWatek())
            break;
        if (wynik != 0 || bajty.size() != kDlugoscStronyRejestracji)
            continue;
        // Page 7 of controller 12 goes to "12_7.txt"; PlikiStron relies on this form.
        DopiszHexDoPodkatalogu(bajty, QStringLiteral("%1_%2.txt").arg(id).arg(strona), w.folder);
        w.zapisane << strona;
    }
    // The gauge at its end while the closing message shows; the window sets it back after.
    if (postep.pozycja)
        postep.pozycja(plan.maksimum);
    return w;
}

QList<PlikStronyTerminala> PlikiStron(const QString& folder, qint32 id)
{
    QList<PlikStronyTerminala> pliki;
    // The pattern has to match the whole name, so "12_*.txt" does not pick up "112_7.txt".
    const QStringList nazwy
        = QDir(folder).entryList({QString::number(id) + QStringLiteral("_*.txt")}, QDir::Files, QDir::Name);
    for (const QString& nazwa : nazwy) {
        const qsizetype podkreslnik = nazwa.indexOf(QLatin1Char('_'));
        const qsizetype kropka = nazwa.indexOf(QLatin1Char('.'), podkreslnik + 1);
        if (podkreslnik < 0 || kropka < 0)
            continue;
        bool liczba = false;
        // "12_7.txt" gives 7. "12_7_a.txt" gives the text "7_a", which is no integer, so the file
        // is left out without being reported.
        const int numer = nazwa.mid(podkreslnik + 1, kropka - podkreslnik - 1).toInt(&liczba);
        if (liczba)
            pliki << PlikStronyTerminala{nazwa, numer};
    }
    // Name order would put "12_10.txt" before "12_2.txt". The stable sort keeps name order for
    // equal numbers, as in "12_07.txt" and "12_7.txt".
    std::stable_sort(pliki.begin(), pliki.end(),
                     [](const PlikStronyTerminala& a, const PlikStronyTerminala& b) { return a.numer < b.numer; });
    return pliki;
}

WynikAnalizy AnalizujStrony(const QString& folder, const TSterownikUstawienia& u, TDataModule1& baza,
                            const PostepSerwisowy& postep)
{
    WynikAnalizy w;
    const QList<PlikStronyTerminala> pliki = PlikiStron(folder, u.ID_LOGGER);
    if (postep.maksimum)
        postep.maksimum(int(pliki.size()));
    const QString typ = u.DEVICETYPE;
    if (isTerminal(typ)) {
        TRekordOdczytu rekord;
        rekord.IdSterownika = u.ID_LOGGER;
        TerminalWriter magazyn(baza);
        int pozycja = 0;
        // The terminal imports run their own loop over the files and get this as their progress
        // step; the position is kept outside it so that it carries on from call to call.
        const auto krok = [&] {
            if (postep.pozycja)
                postep.pozycja(++pozycja);
        };
        const LogReaderFamily rodzina = deviceProfile(typ).logReader;
        if (rodzina == LogReaderFamily::Kev120)
            w.strony = ImportujStronyKEV120(typ, rekord, krok, pliki, folder, magazyn, &w.pominiete);
        else if (rodzina == LogReaderFamily::Rav120)
            w.strony = ImportujStronyRAV120(typ, rekord, krok, pliki, folder, magazyn, &w.pominiete);
        else
            w.strony = ImportujStronyFYN120(typ, rekord, krok, pliki, folder, magazyn, &w.pominiete);
        return w;
    }
    TSterownikUstawienia pelne;
    CzytajUstawieniaSterownika(baza, u.ID_LOGGER, pelne);
    const QString typStron = typ == kTypeKonVqQ500 ? QString(kTypeKonVq) : typ;
    hlslog::HlsParseOptions opcje = opcjeStronyHLS(pelne, typStron);
    opcje.deviceType = typStron;
    hlslog::HlsPageImportStore magazyn(baza);
    int pozycja = 0;
    int probkiStronCzytanych = 0;
    for (const PlikStronyTerminala& plik : pliki) {
        QByteArray strona;
        QString blad;
        // Checked before a transaction is begun, so an unreadable file needs no rollback.
        if (!CzytajStronePliku(QDir(folder).filePath(plik.nazwa), kDlugoscStronyRejestracji, strona, blad)) {
            w.pominiete << plik.nazwa + QStringLiteral(": ") + blad;
        } else {
            try {
                // One transaction per page: an exception anywhere up to the commit undoes this
                // page alone, and the loop goes on.
                magazyn.zacznij();
                // The page in a buffer of its own size: a decoder that reads past its end
                // reads past the buffer, where the address sanitizer sees it.
                const text::ExactBuffer dokladna(strona);
                const hlslog::HlsPageSummary podsumowanie
                    = hlslog::PrzetworzStroneHLS(dokladna.bytes(), magazyn, u.ID_LOGGER, opcje);
                magazyn.zatwierdz();
                // Counted after the commit, so a rolled-back page adds neither to the pages nor to
                // the samples read before.
                ++w.strony;
                // A page read before stops at its first sample: all its samples are stored.
                probkiStronCzytanych += podsumowanie.samplesReadBefore;
            } catch (const std::exception& e) {
                magazyn.wycofaj();
                w.pominiete << plik.nazwa + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        }
        // Advances for failed files too, so the gauge reaches the file count.
        if (postep.pozycja)
            postep.pozycja(++pozycja);
        wywolaj(postep.zdarzenia);
    }
    // Two separate counts: samples the store itself passed over, and those of pages that stopped
    // early. With 3 of the first and 20 of the second the result is 23.
    w.probkiZapisane = magazyn.probkiPominiete() + probkiStronCzytanych;
    return w;
}

QString OpisOdczytuSerwisowego(const WynikOdczytuSerwisowego& w, const QString& folder)
{
    if (!w.czytano || w.doOdczytu == 0)
        return QCoreApplication::translate("vyx::PlikStrony", "Новых страниц в контроллере нет: ничего не считано.");
    QString tekst = QCoreApplication::translate("vyx::PlikStrony", "Считано страниц: %1 из %2.")
                        .arg(w.zapisane.size())
                        .arg(w.doOdczytu);
    // The folder is named only when at least one file was written.
    if (!w.zapisane.isEmpty())
        tekst += QLatin1Char('\n')
            + QCoreApplication::translate("vyx::PlikStrony", "Файлы страниц в папке %1.")
                  .arg(QDir::toNativeSeparators(folder));
    return tekst;
}

QString OpisAnalizy(const WynikAnalizy& w, const QString& folder)
{
    // With no page imported the message names the folder in place of a count.
    QString tekst = w.strony == 0
        ? QCoreApplication::translate("vyx::PlikStrony", "Из папки %1 ничего не импортировано.")
              .arg(QDir::toNativeSeparators(folder))
        : QCoreApplication::translate("vyx::PlikStrony", "Импортировано страниц: %1.").arg(w.strony);
    if (w.probkiZapisane > 0)
        tekst += QLatin1Char('\n')
            + QCoreApplication::translate("vyx::PlikStrony", "Пропущено уже сохранённых измерений: %1.")
                  .arg(w.probkiZapisane);
    // A box of a whole ring of names would not fit the screen: the first ones and a count.
    constexpr int kNajwyzej = 30;
    if (!w.pominiete.isEmpty()) {
        tekst += QLatin1Char('\n') + QCoreApplication::translate("vyx::PlikStrony", "Пропущенные файлы:")
            + QLatin1Char('\n') + w.pominiete.mid(0, kNajwyzej).join(QLatin1Char('\n'));
        // With 42 names the first 30 are listed and the last line counts 12 more; with exactly 30
        // there is no such line.
        if (w.pominiete.size() > kNajwyzej)
            tekst += QLatin1Char('\n')
                + QCoreApplication::translate("vyx::PlikStrony", "... и ещё %1").arg(w.pominiete.size() - kNajwyzej);
    }
    return tekst;
}

}  // namespace vyx::serwis
