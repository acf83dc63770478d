/*
 * Carries the one KEV configuration between the settings rows, the form texts, the terminal record
 * and the terminals. Stored rows become a UstawieniaKev; FormularzDoKonfiguracji turns that and
 * the operator and identifier tables into a TDaneTerminala, and WyslijKonfiguracjeKev sends a copy
 * of that record to one target after another. A read goes the other way: CzytajKonfiguracjeKev
 * fills a record and KonfiguracjaDoFormularza turns it back into texts. The selection word decides
 * during a send which parts are checked for letters, written and logged, so these places have to
 * agree on its bits.
 */
#include "vyx/config/kev/KevConfiguration.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/KevListStatements.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/schema/SettingsRows.h"

namespace vyx {

namespace {

// Puts the list number into a row name: "KEV120_ID%1_NAME" with 3 gives "KEV120_ID3_NAME".
QString klucz(const char* wzor, int n = 0)
{
    return QString::fromLatin1(wzor).arg(n);
}

// Loading and storing share these row names; after a change here, values stored under the old name
// would no longer be found.
const QString kFirma = QStringLiteral("KEV120_USERNAME");
const QString kNazwa = QStringLiteral("KEV120_DEVICE_NAME");
const QString kNumer = QStringLiteral("KEV120_DEVICE_NUMER");
const QString kZListy = QStringLiteral("KEV120_GET_FROM_LOGGERS");

}  // namespace

// Works on the trimmed text: "" and "abc" give "16", "0" gives "1", "99" gives "16", " 07 " gives
// "7". A corrected text passes through unchanged, and the form's poprawDlugosc needs that to come
// to an end.
QString PoprawDlugoscId(const QString& tekst)
{
    bool liczba = false;
    const int v = tekst.trimmed().toInt(&liczba);
    if (!liczba)
        return QStringLiteral("16");
    return QString::number(std::clamp(v, 1, 16));
}

UstawieniaKev WczytajUstawieniaKev(const schema::SettingsRows& w)
{
    UstawieniaKev u;
    u.firma = w.CzytajUstawienie(kFirma);
    u.nazwaUrzadzenia = w.CzytajUstawienie(kNazwa);
    u.numerUrzadzenia = w.CzytajUstawienie(kNumer);
    for (int n = 1; n <= 8; ++n) {
        u.nazwyId[size_t(n - 1)] = w.CzytajUstawienie(klucz("KEV120_ID%1_NAME", n));
        const QString d = w.CzytajUstawienie(klucz("KEV120_ID%1_CHAR_COUNT", n));
        // Only an empty text is replaced here. Other lengths pass as stored and are corrected when
        // they are shown, stored or put into a record.
        u.dlugosciId[size_t(n - 1)] = d.isEmpty() ? QStringLiteral("16") : d;
    }
    u.zListySterownikow = w.CzytajUstawienie(kZListy) == QLatin1String("1");
    return u;
}

// Gathers all 20 rows (3 texts, 8 names, 8 lengths, the switch) before the single store call, so
// that one transaction can cover them.
bool ZapiszUstawieniaKev(schema::SettingsRows& w, const UstawieniaKev& u, QString* blad)
{
    QList<std::pair<QString, QString>> wiersze{
        {kFirma, u.firma}, {kNazwa, u.nazwaUrzadzenia}, {kNumer, u.numerUrzadzenia}};
    for (int n = 1; n <= 8; ++n) {
        wiersze.append({klucz("KEV120_ID%1_NAME", n), u.nazwyId[size_t(n - 1)]});
        // Corrected on the way out, so the row gets a number from 1 to 16 whatever the caller's
        // field held.
        wiersze.append({klucz("KEV120_ID%1_CHAR_COUNT", n), PoprawDlugoscId(u.dlugosciId[size_t(n - 1)])});
    }
    wiersze.append({kZListy, u.zListySterownikow ? QStringLiteral("1") : QStringLiteral("0")});
    return w.ZapiszUstawienia(wiersze, blad);
}

// The record keeps the choice in two places: the settings, operators and ID1 in the low three bits
// of WyborZapisu, ID2 to ID8 as bit n of MaskaList. Settings with ID1 and ID8 are 0x0001 + 0x0004
// + 0x0200 = 0x0205, which gives WyborZapisu 5 and MaskaList 0x0100.
void UstawSlowoWyboru(TDaneTerminala& d, quint16 slowo)
{
    d.WyborZapisu = quint8(slowo & 0x07);
    d.MaskaList = 0;
    // Starts at 2 because ID1 (0x0004) already went into WyborZapisu.
    for (int n = 2; n <= 8; ++n)
        if (slowo & wyborListy(n))
            d.MaskaList |= quint16(1u << n);
}

// The row's position in the query becomes its slot in the record, so the query's order decides
// which entry gets which number. `lista` has to be 0 to 8; n goes to index n - 1.
void WypelnijListeKev(const db::Query& tabela, int lista, TDaneTerminala& d)
{
    const db::ResultTableModel& m = tabela.model();
    if (lista == 0) {
        // Cleared first, so slots past the last row hold no operator of an earlier fill.
        d.Operatorzy.fill(TOperatorTerminala{});
        for (int w = 0; w < m.rowCount() && w < kTerminalOperators; ++w) {
            TOperatorTerminala& o = d.Operatorzy[size_t(w)];
            o.Flaga = quint16(m.value(w, QStringLiteral("OPERATOR_ACTIVE")).toInt());
            o.Nazwa = m.value(w, QStringLiteral("OPERATOR_NAME")).toString().trimmed();
            o.Pin = m.value(w, QStringLiteral("OPERATOR_PIN")).toString().trimmed();
        }
        return;
    }
    std::vector<TIdTerminala>& l = d.Listy[size_t(lista - 1)];
    // The list gets its full size even when the table has fewer rows or none; the slots left over
    // stay default entries.
    l.assign(size_t(terminalListEntries(lista)), TIdTerminala{});
    for (int w = 0; w < m.rowCount() && w < terminalListEntries(lista); ++w)
        l[size_t(w)] = {m.value(w, QStringLiteral("ID_CODE")).toString().trimmed(),
                        m.value(w, QStringLiteral("ID_NAME")).toString().trimmed()};
}

// Settings come from `u` and not from the database, the lists from the tables as they stand now.
// The write selection is not set here; the send does that with UstawSlowoWyboru.
TDaneTerminala FormularzDoKonfiguracji(const UstawieniaKev& u, Tdm1& dm)
{
    TDaneTerminala d;
    d.Nazwa = u.firma.trimmed().left(kKevFirma);
    d.Nazwa2 = u.nazwaUrzadzenia.trimmed().left(kKevNazwaUrzadzenia);
    // An empty number leaves the record's default in place; a text that is no number would give 0.
    if (!u.numerUrzadzenia.trimmed().isEmpty())
        d.UstawienieA = u.numerUrzadzenia.trimmed().toInt();
    for (size_t n = 0; n < 8; ++n) {
        d.NazwyList[n] = u.nazwyId[n].trimmed().left(kKevNazwaId);
        // The empty test has to come before the length rule, which would turn an empty text into
        // 16.
        if (!u.dlugosciId[n].trimmed().isEmpty())
            d.DlugosciKodow[n] = quint16(PoprawDlugoscId(u.dlugosciId[n]).toInt());
    }
    db::Query operatorzy(dm.IBTransactionGet, ZapytanieOperatorowKev());
    operatorzy.open();
    WypelnijListeKev(operatorzy, 0, d);
    db::Query id(dm.IBTransactionGet, ZapytanieIdentyfikatorowKev());
    // One query serves all eight lists; it is closed before each new parameter so that the next
    // open runs with the new list number.
    for (int n = 1; n <= 8; ++n) {
        id.close();
        id.setParam(QStringLiteral("ID1_ID8"), n);
        id.open();
        WypelnijListeKev(id, n, d);
    }
    return d;
}

// Changes `u` in place, so the caller passes the current fields and keeps what a terminal does not
// deliver.
void KonfiguracjaDoFormularza(const TDaneTerminala& d, UstawieniaKev& u)
{
    u.firma = d.Nazwa;
    u.nazwaUrzadzenia = d.Nazwa2;
    u.numerUrzadzenia = QString::number(d.UstawienieA);
    for (size_t n = 0; n < size_t(kTerminalListsInSetup); ++n) {
        u.nazwyId[n] = d.NazwyList[n];
        // The rule applies to lengths from a terminal too: a 0 is shown as "1", a 20 as "16".
        u.dlugosciId[n] = PoprawDlugoscId(QString::number(d.DlugosciKodow[n]));
    }
}

// Goes through the same open result once per type, which groups the devices by type and keeps the
// query's order within a group. The stored type is trimmed and lowercased before it is compared,
// so "KEV120 " also matches.
QList<UrzadzenieKev> UrzadzeniaKev(Tdm1& dm)
{
    db::Query q(dm.IBTransactionGet, ZapytanieAktywnychSterownikow());
    q.open();
    QList<UrzadzenieKev> r;
    for (const QLatin1StringView typ : {kTypeKev120, kTypeRav120, kTypeFyn120}) {
        for (q.first(); !q.eof(); q.next())
            if (q.field(QStringLiteral("DEVICETYPE")).toString().trimmed().toLower() == typ)
                r.append({q.field(QStringLiteral("ID_LOGGER")).toInt(),
                          q.field(QStringLiteral("CAPTION_LOGGER")).toString()});
    }
    q.close();
    return r;
}

namespace {

// Where a transfer reports and how its window closes. Both functions are empty when there is no
// window, so `zamknij` has to be tested before it is called.
struct Postep {
    TerminalProgress raport;
    std::function<void()> zamknij;
};

Postep otworz(SrodowiskoKev& s, const QString& tekst)
{
    if (!s.otworzPostep)
        return {};
    auto [raport, zamknij] = s.otworzPostep(tekst);
    return {std::move(raport), std::move(zamknij)};
}

}  // namespace

// Has to choose the parts as the transfer does: a text missing here would go out without the
// letters question. Empty texts are left out, and only names are listed, not the codes or PINs.
QList<NazwaDoWyslania> TekstyDoWyslaniaKev(const TDaneTerminala& d, quint16 slowo, bool zListy)
{
    QList<NazwaDoWyslania> t;
    const auto dodaj = [&t](const QString& opis, const QString& tekst) {
        if (!tekst.isEmpty())
            t.append({opis, tekst});
    };
    if (slowo & kWyborParametry) {
        dodaj(QCoreApplication::translate("vyx::TFormKev", "Наименование фирмы"), d.Nazwa);
        if (!zListy)
            dodaj(QCoreApplication::translate("vyx::TFormKev", "Наименование"), d.Nazwa2);
        for (int n = 1; n <= kTerminalListsInSetup; ++n)
            dodaj(QStringLiteral("ID%1").arg(n), d.NazwyList[size_t(n - 1)]);
    }
    // Operators are numbered from 0 in the question, the entries of a list from 1.
    if (slowo & kWyborOperatorzy)
        for (int i = 0; i < kTerminalOperators; ++i)
            dodaj(QCoreApplication::translate("vyx::TFormKev", "Оператор № %1").arg(i), d.Operatorzy[size_t(i)].Nazwa);
    for (int n = 1; n <= kTerminalLists; ++n) {
        // The transfer sends only the lists that have a name.
        if (!(slowo & wyborListy(n)) || d.NazwyList[size_t(n - 1)].isEmpty())
            continue;
        const std::vector<TIdTerminala>& lista = d.Listy[size_t(n - 1)];
        for (size_t i = 0; i < lista.size(); ++i)
            dodaj(QCoreApplication::translate("vyx::TFormKev", "ID%1, № %2").arg(n).arg(i + 1), lista[i].Nazwa);
    }
    return t;
}

namespace {

// The device name a terminal gets from the controller list.
QString nazwaZListy(const TSterownikUstawienia& u)
{
    // Cut to 16 characters, fewer than the 20 the typed device name may have.
    return u.CAPTION_LOGGER.left(16);
}

}  // namespace

WynikWysylkiKev WyslijKonfiguracjeKev(const QList<UrzadzenieKev>& cele, const TDaneTerminala& wzor, quint16 slowo,
                                      bool zListy, SrodowiskoKev& s)
{
    // An empty report with `blad` false means nothing was tried: no part chosen, no controller
    // list or port, or the letters question declined.
    WynikWysylkiKev w;
    if (slowo == 0 || !s.sterowniki || !s.kom)
        return w;
    const auto przerwij = [&w](const std::exception& e) {
        w.przerwane = true;
        w.przyczyna = db::errorText(e).trimmed();
        w.blad = true;
    };
    // Every target's settings first: the texts of all the sends are asked about before the
    // first frame.
    QList<TSterownikUstawienia> ustawienia;
    try {
        for (const UrzadzenieKev& cel : cele) {
            TSterownikUstawienia u;
            s.sterowniki->CzytajSterownik(cel.idLogger, u, false);
            ustawienia.append(u);
        }
    } catch (const std::exception& e) {
        // No frame has gone out yet, so every target counts as not sent.
        przerwij(e);
        for (const UrzadzenieKev& cel : cele)
            w.niewyslane.append(cel.nazwa);
        return w;
    }
    QList<NazwaDoWyslania> teksty = TekstyDoWyslaniaKev(wzor, slowo, zListy);
    // With names from the controller list each target sends its own, so those are added to the
    // question one by one.
    if (zListy && (slowo & kWyborParametry))
        for (const TSterownikUstawienia& u : ustawienia)
            if (!nazwaZListy(u).isEmpty())
                teksty.append({QCoreApplication::translate("vyx::TFormKev", "Наименование"), nazwaZListy(u)});
    // Without a prompt nobody can agree, so the send goes on only when no text has letters outside
    // the page.
    const bool zgoda
        = s.prompt ? ZgodaNaLiteryPozaStrona(*s.prompt, s.strona, teksty) : LiniePozaStrona(s.strona, teksty).isEmpty();
    if (!zgoda)
        return w;
    for (qsizetype i = 0; i < cele.size(); ++i) {
        const UrzadzenieKev& cel = cele[i];
        const TSterownikUstawienia& u = ustawienia[i];
        bool wyslany = false;
        // Declared outside the try so that the catch can still close the window.
        Postep p;
        try {
            // A fresh copy per target, because the name and number set below belong to this target
            // alone.
            TDaneTerminala d = wzor;
            UstawSlowoWyboru(d, slowo);
            p = otworz(s,
                       QCoreApplication::translate("vyx::TFormKev", "Запись установок KEV-120: ") + u.CAPTION_LOGGER);
            if (zListy) {
                d.Nazwa2 = nazwaZListy(u);
                d.UstawienieA = u.DEVICETYPEINT > 0 ? u.DEVICETYPEINT : 11;
            }
            const int wynik = ZapiszDaneTerminala(*s.kom, u.COM, u.ADDRESS485, p.raport, d, QString(kTypeKev120),
                                                  u.PROTOCOL, u.BAUDRATE, s.strona);
            // Cleared after each transfer, so a cancel meant for this target does not stop the
            // next one.
            vyx::clearBreakTransmit();
            // The exchange empties `zamknij` before calling it; if an event below throws, the
            // catch does not close the window a second time.
            if (p.zamknij)
                std::exchange(p.zamknij, {})();
            // A transfer result other than 0 fails this target only; the loop goes on with the
            // next. An exception, in contrast, ends all sends.
            if (wynik != 0) {
                w.linie.append(u.CAPTION_LOGGER + QStringLiteral(" - ")
                               + OpisBleduTransmisji(wynik, QStringLiteral("KEV-120")) + QStringLiteral(" Code: ")
                               + QString::number(wynik));
                w.niewyslane.append(cel.nazwa);
                w.blad = true;
                continue;
            }
            // Set before the events, so a target whose event cannot be logged still counts as
            // sent.
            wyslany = true;
            w.wyslane.append(cel.nazwa);
            w.linie.append(u.CAPTION_LOGGER);
            if (!s.zdarzenie)
                continue;
            if (slowo & kWyborParametry)
                s.zdarzenie(kod_zdarzenia::WyslanieKonfiguracji, cel.idLogger);
            if (slowo & kWyborOperatorzy)
                s.zdarzenie(kod_zdarzenia::WyslanieOperatorow, cel.idLogger);
            // Same condition as in TekstyDoWyslaniaKev: a chosen list without a name is not sent
            // and gets no event. ID3 is logged with the third identifier code, 43.
            for (int n = 1; n <= 8; ++n)
                if ((slowo & wyborListy(n)) && !d.NazwyList[size_t(n - 1)].isEmpty())
                    s.zdarzenie(kod_zdarzenia::WyslanieIdentyfikatorow1 + n - 1, cel.idLogger);
        } catch (const std::exception& e) {
            // The sends stop here: what went before stays in its terminal and is named.
            vyx::clearBreakTransmit();
            if (p.zamknij)
                p.zamknij();
            przerwij(e);
            if (!wyslany)
                w.niewyslane.append(cel.nazwa);
            // The targets after this one were never tried and are reported as not sent.
            for (qsizetype j = i + 1; j < cele.size(); ++j)
                w.niewyslane.append(cele[j].nazwa);
            break;
        }
    }
    if (!w.wyslane.isEmpty())
        w.lista8 = Lista8PoWysylce(wzor, slowo);
    return w;
}

// Chosen entries of ID8 give both sentences, the settings alone only the second one about the name
// and code length.
QString Lista8PoWysylce(const TDaneTerminala& d, quint16 slowo)
{
    const QString& nazwa = d.NazwyList[size_t(kTerminalLists - 1)];
    const bool lista = slowo & wyborListy(kTerminalLists);
    if (nazwa.isEmpty() || !(lista || (slowo & kWyborParametry)))
        return {};
    QString t;
    if (lista)
        t = QCoreApplication::translate("vyx::TFormKev", "Список ID8 «%1»: записи отправлены.").arg(nazwa)
            + QLatin1Char('\n');
    return t
        + QCoreApplication::translate(
               "vyx::TFormKev",
               "Название и длина кода ID8 в терминал не отправлены: в блоке установки терминала для них нет места.");
}

QString Lista8PoOdczycie()
{
    return QCoreApplication::translate("vyx::TFormKev",
                                       "Список ID8 не считан: в блоке установки терминала нет места для его названия "
                                       "и длины кода. Название, длина кода и записи ID8 в программе не изменены.");
}

// A stop takes precedence over the lines: its text names the two groups of targets and leaves out
// the lines with their codes. Otherwise one failed target is enough to list all lines, those of
// the successful targets included.
QString TekstWynikuKev(const WynikWysylkiKev& w)
{
    const QString lista8 = w.lista8.isEmpty() ? QString() : QLatin1Char('\n') + w.lista8;
    if (w.przerwane) {
        const QString naglowek = w.wyslane.isEmpty()
            ? QCoreApplication::translate("vyx::TFormKev", "Конфигурация KEV не отправлена.")
            : QCoreApplication::translate("vyx::TFormKev", "Конфигурация KEV отправлена не всем терминалам.");
        QString t = w.przyczyna.isEmpty() ? naglowek : naglowek + QLatin1Char('\n') + w.przyczyna;
        if (!w.wyslane.isEmpty())
            t += QLatin1Char('\n')
                + QCoreApplication::translate("vyx::TFormKev", "Получили установки: %1")
                      .arg(w.wyslane.join(QStringLiteral(", ")));
        if (!w.niewyslane.isEmpty())
            t += QLatin1Char('\n')
                + QCoreApplication::translate("vyx::TFormKev", "Не получили установки: %1")
                      .arg(w.niewyslane.join(QStringLiteral(", ")));
        return t + lista8;
    }
    QString t = QCoreApplication::translate("vyx::TFormKev", "Результат трансмисси ");
    if (!w.blad)
        return t + QStringLiteral("OK") + lista8;
    for (const QString& l : w.linie)
        t += QLatin1Char('\n') + l;
    return t + lista8;
}

// Returns 200 without touching the line when the controller list, the port or the identifier
// mirror is not set. Exceptions of the settings read or the transfer reach the caller; the form's
// czytaj turns them into 200 as well.
int CzytajKonfiguracjeKev(const UrzadzenieKev& cel, SrodowiskoKev& s, TDaneTerminala& d)
{
    if (!s.sterowniki || !s.kom || !s.kev)
        return 200;
    TSterownikUstawienia u;
    s.sterowniki->CzytajSterownik(cel.idLogger, u, false);
    Postep p = otworz(s, QCoreApplication::translate("vyx::TFormKev", "Считывание установок KEV ") + cel.nazwa);
    const int wynik = CzytajDaneTerminala(*s.kom, u.COM, u.ADDRESS485, p.raport, d, QString(kTypeKev120), u.PROTOCOL,
                                          u.BAUDRATE, *s.kev, s.strona);
    if (p.zamknij)
        p.zamknij();
    return wynik;
}

}  // namespace vyx
