/*
 * Builds the two list printouts, a dictionary list and the controller list, as report objects that
 * a preview can show. Each builder first gathers plain values and then leaves a przygotuj function
 * in the report, which lays out the bands once the printable width is known. Those functions
 * capture their data by value, so a finished report no longer depends on the query it came from.
 * Both share the footer band; DrukujListe also loads the letterhead and shows the preview.
 */
#include "vyx/config/listprintouts/ListPrintouts.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>

#include "common/report/RichTextBlob.h"
#include "common/ui/ReportPreview.h"
#include "vyx/config/listprintouts/ControllerListOperations.h"
#include "vyx/core/VersionText.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/store/ProcessBlobs.h"

namespace vyx {

namespace {

QString tr(const char* s)
{
    return QCoreApplication::translate("vyx::WydrukListy", s);
}

report::Pasmo stopkaStronyListy(const QString& stopka, double szerokosc, int strona, int stron, bool numer)
{
    // The rule is a rectangle of height 0 at y 2, with the footer text below it at y 6. The page
    // number, when wanted, is moved to the same y so that both stand on one line.
    report::Pasmo p;
    p.wysokosc = 24;
    const QFont f = report::czcionka(8);
    p.prostokaty << report::Prostokat{QRectF(0, 2, szerokosc, 0), QColor(), Qt::black};
    p.teksty << report::Tekst{4, 6, 0, stopka, f};
    if (numer) {
        report::Tekst s = report::tekstStrony(szerokosc - 4, strona, stron, f);
        s.y = 6;
        p.teksty << s;
    }
    return p;
}

}  // namespace

QString stopkaListy(const QString& tytulProgramu, const QString& wersja, const QDate& dzis)
{
    return tytulProgramu + QStringLiteral(" ver. ") + wersja + QStringLiteral("   ") + tr("Дата: ") + QLatin1Char(' ')
        + QLocale().toString(dzis, QLocale::ShortFormat);
}

report::Raport raportListy(const QString& rodzaj, const db::Query& dane, const QByteArray& naglowek,
                           const QString& stopka)
{
    // These defaults serve any kind not matched below: an empty numer means there is no number
    // field, so the number cell of each row is printed blank.
    QString numer, nazwa = QStringLiteral("Caption_Program");
    if (isTerminal(rodzaj)) {
        numer = QStringLiteral("ID_CODE");
        nazwa = QStringLiteral("ID_NAME");
    } else if (rodzaj == QLatin1String("new")) {
        numer = QStringLiteral("ID_PROGRAMU");
        nazwa = QStringLiteral("NAZWA");
    } else if (rodzaj == QLatin1String("ident")) {
        numer = QStringLiteral("IDENTYFIKATOR");
        nazwa = QStringLiteral("NAZWA");
    }
    // The rows are copied into strings now because the layout function runs later, when the query
    // may have been closed or moved.
    QList<QPair<QString, QString>> wiersze;
    const db::ResultTableModel& m = dane.model();
    for (int r = 0; r < m.rowCount(); ++r)
        wiersze << qMakePair(numer.isEmpty() ? QString() : m.value(r, numer).toString(), m.value(r, nazwa).toString());

    report::Raport raport;
    raport.tytul = tr("Наименование");
    raport.papier = QPageSize(QPageSize::A4);
    const QString html = report::htmlZBloba(naglowek);
    raport.przygotuj = [html, wiersze, stopka](report::Raport& r, double szerokosc) {
        // Without a letterhead no title band is added, so the list starts with its column titles.
        if (!html.isEmpty()) {
            report::Pasmo t;
            t.html = html;
            r.tytulowe << t;
        }
        report::Pasmo k;
        k.wysokosc = 22;
        // The name column starts at 80 and is szerokosc - 84 wide, which ends it 4 short of the
        // right edge. At a width of 700 it is 616 wide and ends at 696. The data rows use the same
        // left edges, so the two must be changed together.
        k.teksty << report::Tekst{4, 2, 60, tr("№"), report::czcionka(10, true)}
                 << report::Tekst{80, 2, szerokosc - 84, tr("Наименование"), report::czcionka(10, true)};
        for (report::Tekst& t : k.teksty)
            t.przytnij = true;
        k.prostokaty << report::Prostokat{QRectF(0, 20, szerokosc, 0), QColor(), Qt::black};
        r.naglowekKolumn << k;
        for (const auto& w : wiersze) {
            report::Pasmo p;
            p.wysokosc = 18;
            p.teksty << report::Tekst{4, 2, 70, w.first, report::czcionka(10)}
                     << report::Tekst{80, 2, szerokosc - 84, w.second, report::czcionka(10)};
            r.wiersze << p;
        }
        r.stopkaStrony
            = [stopka, szerokosc](int s, int n) { return stopkaStronyListy(stopka, szerokosc, s, n, false); };
    };
    return raport;
}

bool DrukujListe(Tdm1& dm, const QString& rodzaj, const db::Query& dane, QWidget* parent)
{
    // An exception while reading the letterhead or building the report and a false result from the
    // preview end alike: the no-printer message and false.
    bool ok = false;
    try {
        const QByteArray naglowek = ProcessBlobs(dm).CzytajBlob(QStringLiteral("HEADER"));
        const QString stopka = stopkaListy(QCoreApplication::applicationName(), TekstWersji(), QDate::currentDate());
        ok = ui::podgladRaportu(raportListy(rodzaj, dane, naglowek, stopka), parent);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

QList<SterownikDoDruku> sterownikiDoDruku(const db::Query& lista, const QSet<qint32>& pokazane)
{
    QList<SterownikDoDruku> r;
    // A query that is not open gives an empty list instead of an error.
    if (!lista.isOpen())
        return r;
    const db::ResultTableModel& m = lista.model();
    for (int i = 0; i < m.rowCount(); ++i) {
        // The filter is a set of ID_LOGGER keys, not row numbers, so the result keeps the query's
        // order however the set was filled.
        if (!pokazane.contains(m.value(i, QStringLiteral("ID_LOGGER")).toInt()))
            continue;
        const KolumnyWyliczoneSterownika w = IBQuerySterownikiAllCalcFields(lista, i);
        SterownikDoDruku s;
        s.nazwa = m.value(i, QStringLiteral("CAPTION_LOGGER")).toString();
        s.typ = w.DEVICETYPE_STR;
        s.com = w.comStr;
        s.rs485 = w.ADDRESS485str;
        s.predkosc = w.baudRateStr;
        const QVariant numer = m.value(i, QStringLiteral("NUMER_SERYJNY"));
        // A null or non-numeric value converts to 0 and so leaves the serial number blank, just
        // like a stored 0 or a negative one.
        if (numer.toLongLong() > 0)
            s.numer = numer.toString();
        const QString ip = m.value(i, QStringLiteral("LAN_IP")).toString();
        if (ip != QLatin1String("0.0.0.0") && m.value(i, QStringLiteral("LAN_ACTIVE")).toInt() > 0)
            s.lanIp = ip;
        s.pogrubiony = m.value(i, QStringLiteral("ACTIVE_STATUS")).toInt() != 0;
        r << s;
    }
    return r;
}

report::Raport raportListySterownikow(const QList<SterownikDoDruku>& sterowniki, const QString& stopka)
{
    report::Raport raport;
    raport.tytul = tr("Установка пульта");
    raport.papier = QPageSize(QPageSize::A4);
    raport.przygotuj = [sterowniki, stopka](report::Raport& r, double szerokosc) {
        // Column lefts: name, type, COM, RS-485, rate, serial number, LAN IP.
        static const double x[7] = {4, 180, 295, 365, 425, 515, 630};
        const QFont tytul = report::czcionka(14, true);
        const QFont podpis = report::czcionka(9, true);
        report::Pasmo naglowek;
        naglowek.teksty << report::Tekst{0, 4, szerokosc, tr("Установка пульта"), tytul, Qt::AlignHCenter};
        const QStringList tytuly{tr("Наименование"),   tr("Tип"),   tr("Порт COM"), tr("RS-485"), tr("Скор.трансм."),
                                 tr("Серийный номер"), tr("LAN IP")};
        // A title wider than its column takes a second line, broken between words; the band
        // grows with it.
        int linie = 1;
        for (int i = 0; i < 7; ++i) {
            // A column reaches to the next left edge less a gap of 4: the name gets 180 - 4 - 4 =
            // 172, the type 295 - 180 - 4 = 111. The last one has no neighbour and takes the page
            // width as its end.
            report::Tekst t{x[i], 40, (i < 6 ? x[i + 1] : szerokosc) - x[i] - 4, tytuly[i], podpis};
            t.tytulKolumny = true;
            t.maksLinii = 2;
            // The tallest title decides for the whole band, so one title broken in two is enough
            // to raise linie to 2.
            linie = std::max(linie, int(report::tytulWSzerokosci(t.tekst, podpis, t.szerokosc, 2).lines.size()));
            naglowek.teksty << t;
        }
        // With one line the addition is 0, the band is 62 high and the rule lies at 58. With two
        // lines both move down by one line spacing, which keeps the rule below the titles.
        const double dodatek = (linie - 1) * QFontMetricsF(podpis).lineSpacing();
        naglowek.wysokosc = 62 + dodatek;
        naglowek.prostokaty << report::Prostokat{QRectF(0, 58 + dodatek, szerokosc, 0), QColor(), Qt::black};
        r.naglowekStrony << naglowek;
        for (const SterownikDoDruku& s : sterowniki) {
            const QFont f = report::czcionka(9, s.pogrubiony);
            report::Pasmo p;
            p.wysokosc = 16;
            // The order must match the first six entries of x. The LAN address is left out here
            // and gets a band of its own below, so each controller takes two bands of 16.
            const QStringList w{s.nazwa, s.typ, s.com, s.rs485, s.predkosc, s.numer};
            for (int i = 0; i < 6; ++i)
                p.teksty << report::Tekst{x[i], 1, x[i + 1] - x[i] - 4, w[i], f};
            r.wiersze << p;
            report::Pasmo lan;
            lan.wysokosc = 16;
            lan.teksty << report::Tekst{x[6], 0, szerokosc - x[6], s.lanIp, f};
            r.wiersze << lan;
        }
        r.stopkaStrony = [stopka, szerokosc](int s, int n) { return stopkaStronyListy(stopka, szerokosc, s, n, true); };
    };
    return raport;
}

}  // namespace vyx
