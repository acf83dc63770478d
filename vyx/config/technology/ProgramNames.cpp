/*
 * Moves the names of a controller between the database, the names page and the technology record.
 * CzytajNazwyStrony fills a DaneStronyNazw from the database, ProgramyZGrupy can lay a program
 * group over its rows, and ZapiszNazwyStrony turns the page's texts back into numbers and stores
 * them. Rows are matched by their number and not by their position in the query, so gaps in the
 * database do not shift names.
 */
#include "vyx/config/technology/ProgramNames.h"

#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/NamesPageStatements.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

QString CzasJakoTekst(int minuty)
{
    // 125 minutes give "2:05"; the padding to two digits keeps it from reading "2:5".
    return QStringLiteral("%1:%2").arg(minuty / 60).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

int CzasZTekstu(const QString& tekst)
{
    const qsizetype dwukropek = tekst.indexOf(QLatin1Char(':'));
    if (dwukropek < 0)
        return 0;
    bool ok = false;
    const int godziny = tekst.left(dwukropek).trimmed().toInt(&ok);
    if (!ok)
        return 0;
    // The hours stand even when the minutes do not parse: "2:05" gives 125, "2:x" gives 120,
    // "x:05" gives 0. Minutes above 59 are simply added, so "1:75" gives 135.
    const int wynik = godziny * 60;
    const int minuty = tekst.mid(dwukropek + 1).trimmed().toInt(&ok);
    return ok ? wynik + minuty : wynik;
}

int OdchylkaZTekstu(const QString& tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString TekstPrzedZerem(const QString& tekst)
{
    const qsizetype zero = tekst.indexOf(QChar(0));
    return zero < 0 ? tekst : tekst.left(zero);
}

namespace {

// The names of steps first..first + count - 1 of the query's rows (ordered by number).
QStringList nazwyKrokow(db::Query& q, int pierwszy, int liczba)
{
    // Walks the rows and the wanted numbers side by side, which needs the rows in ascending order.
    // A missing number gives an empty name, so the name of step `pierwszy` + n is at index n: rows
    // 1 and 3 with `liczba` 3 give name, empty, name. A second row with the same number is skipped
    // on the next turn.
    QStringList nazwy;
    q.first();
    for (int n = 0; n < liczba; ++n) {
        while (!q.eof() && q.field(QStringLiteral("NR_PROGRAMU")).toInt() < pierwszy + n)
            q.next();
        if (!q.eof() && q.field(QStringLiteral("NR_PROGRAMU")).toInt() == pierwszy + n) {
            nazwy << q.field(QStringLiteral("NAZWA_PROG")).toString();
            q.next();
        } else {
            nazwy << QString();
        }
    }
    return nazwy;
}

}  // namespace

DaneStronyNazw CzytajNazwyStrony(Tdm1& dm, qint32 idLogger, int wierszeKrokow, int wierszeMycia)
{
    DaneStronyNazw d;
    db::Query programy(dm.IBTransactionGet, {QString::fromLatin1(ZapytaniaStronyNazw::kProgramy)});
    programy.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    programy.open();
    for (int n = 1; n <= kProgramyStronyNazw; ++n) {
        while (!programy.eof() && programy.field(QStringLiteral("NR_PROGRAMU")).toInt() < n)
            programy.next();
        // A program without a row keeps its three texts empty; the row at hand stays current for a
        // later n.
        if (programy.eof() || programy.field(QStringLiteral("NR_PROGRAMU")).toInt() != n)
            continue;
        WierszProgramuPN& w = d.programy[size_t(n - 1)];
        w.nazwa = programy.field(QStringLiteral("NAZWA_PROG")).toString();
        w.czas = CzasJakoTekst(programy.field(QStringLiteral("SZAC_CZAS")).toInt());
        w.odchylka = QString::number(programy.field(QStringLiteral("ODCHYLKA")).toInt());
        programy.next();
    }
    db::Query kroki(dm.IBTransactionGet, {QString::fromLatin1(ZapytaniaStronyNazw::kKroki)});
    kroki.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    kroki.open();
    d.kroki = nazwyKrokow(kroki, 1, wierszeKrokow);
    // Washing step 1 is row 101. The same open query serves both lists because nazwyKrokow rewinds
    // it first.
    d.krokiMycia = nazwyKrokow(kroki, kPierwszyKrokMycia + 1, wierszeMycia);
    return d;
}

namespace {

QList<NazwaProgramuDoZapisu> programyDoZapisu(const DaneStronyNazw& d)
{
    QList<NazwaProgramuDoZapisu> programy;
    for (const WierszProgramuPN& w : d.programy)
        programy << NazwaProgramuDoZapisu{TekstPrzedZerem(w.nazwa), CzasZTekstu(w.czas), OdchylkaZTekstu(w.odchylka)};
    return programy;
}

QStringList krokiMyciaDoZapisu(const DaneStronyNazw& d)
{
    QStringList mycie;
    // The count follows the step rows, not the washing rows: 32 steps and 10 washing names give 16
    // entries, the last 6 empty, because value() returns an empty text past the end.
    for (int n = 1; n <= d.kroki.size() && n <= kKrokiMyciaStronyNazw; ++n)
        mycie << d.krokiMycia.value(n - 1);
    return mycie;
}

}  // namespace

QString ZapiszNazwyStrony(db::Transaction& t, Tdm1& dm, qint32 idLogger, bool aktualizuj, const DaneStronyNazw& d)
{
    return Tdm1NazwyZapis(dm).ZapiszNazwyStronyProgramow(t, idLogger, aktualizuj, programyDoZapisu(d), d.kroki,
                                                         krokiMyciaDoZapisu(d));
}

void NazwyKrokowDoTechnologii(TechnologyRecord& r, const QStringList& kroki)
{
    for (int n = 1; n <= kroki.size() && n <= r.uklad().liczbaProcesow; ++n)
        r.ustawNazweProcesu(n, kroki[n - 1]);
}

void NazwyProgramowDoTechnologii(TechnologyRecord& r, const DaneStronyNazw& d)
{
    // Writes all 100 slots, so an empty name on the page replaces the one in the record.
    for (int n = 1; n <= kProgramyStronyNazw; ++n)
        r.ustawNazweProgramu(n, d.programy[size_t(n - 1)].nazwa);
}

void ProgramyZGrupy(Tdm1& dm, int idGrupy, DaneStronyNazw& d)
{
    db::Query q(dm.IBTransactionGet, {QString::fromLatin1(ZapytaniaStronyNazw::kProgramyGrupy)});
    q.setParam(QStringLiteral("ID_GRUPY"), idGrupy);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int n = q.field(QStringLiteral("ID_PROGRAMU")).toInt();
        // Program 100 is a row of the grid as well.
        if (n < 1 || n > kProgramyStronyNazw)
            continue;
        // Programs that are not in the group keep what `d` held; if a number comes twice, the
        // later row wins.
        WierszProgramuPN& w = d.programy[size_t(n - 1)];
        w.nazwa = q.field(QStringLiteral("NAZWA")).toString();
        w.czas = CzasJakoTekst(q.field(QStringLiteral("SZAC_CZAS")).toInt());
        w.odchylka = QString::number(q.field(QStringLiteral("ODCHYLKA")).toInt());
    }
}

}  // namespace vyx
