/*
 * Turns process samples into TAB-separated text in two forms: the sample grid as it stands, and a
 * report that joins the samples of several processes. Both gather the text in memory as a list of
 * lines and hand it to zapiszTekst1251 last, so the file is not touched until the samples have
 * been read. The report opens each process in turn in the one ProcessSamples object it is given,
 * then reads its rows.
 */
#include "vyx/history/SamplesExport.h"

#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TextFile1251.h"

namespace vyx {

namespace {

const QChar kTab(u'\t');

// The report also drops columns of width 0; EksportujProbkiTXT looks at widoczna alone.
bool eksportowana(const KolumnaProbek& k)
{
    return k.widoczna && k.szerokosc > 0;
}

}  // namespace

bool EksportujProbkiTXT(const QString& fileName, const QString& naglowek, const QList<KolumnaProbek>& kolumny,
                        ProcessSamples& probki, QString* error)
{
    QStringList linie{naglowek};
    const auto linia = [&](const std::function<QString(const KolumnaProbek&)>& tekst) {
        QString l;
        for (qsizetype i = 0; i < kolumny.size(); ++i) {
            if (!kolumny[i].widoczna)
                continue;
            l += tekst(kolumny[i]);
            // The test is on the position in the full list: with three columns and the third
            // hidden, a line ends in a TAB after the second.
            if (i != kolumny.size() - 1)
                l += kTab;
        }
        return l;
    };
    linie << linia([](const KolumnaProbek& k) { return k.tytul; });
    for (int row = 0; row < probki.liczba(); ++row)
        linie << linia([&](const KolumnaProbek& k) { return probki.tekst(row, k.pole); });
    return zapiszTekst1251(fileName, linie, error);
}

bool EksportSzczegolowy(const QString& fileName, const QStringList& tytulyProcesow,
                        const QList<ProcesEksportu>& procesy, const QList<KolumnaProbek>& kolumny,
                        ProcessSamples& probki, const std::function<void(int)>& postep, QString* error)
{
    QList<KolumnaProbek> dalsze;
    // Column 0 is left out here because it opens each line by itself, whatever its visibility or
    // width.
    for (qsizetype i = 1; i < kolumny.size(); ++i)
        if (eksportowana(kolumny[i]))
            dalsze << kolumny[i];

    QString naglowek = kolumny.value(0).tytul + kTab;
    for (const QString& t : tytulyProcesow)
        naglowek += t + kTab;
    for (int n = 1; n <= 12; ++n)
        naglowek += QStringLiteral("ID %1").arg(n) + kTab;
    // Leaves an empty column between the process part and the sample part. The rows add the same
    // extra TAB after czescProcesu; the two must match or the captions shift against the values.
    naglowek += kTab;
    for (const KolumnaProbek& k : dalsze)
        naglowek += k.tytul + kTab;
    QStringList linie{naglowek};

    try {
        int zrobione = 0;
        for (const ProcesEksportu& p : procesy) {
            if (postep)
                postep(++zrobione);
            // Built once per process, since it repeats on each of its rows. The texts of a process
            // must be as many as tytulyProcesow for the columns to line up.
            QString czescProcesu;
            for (const QString& t : p.teksty)
                czescProcesu += t + kTab;
            // value() yields an empty text past the end, so a shorter list still fills its twelve
            // fields.
            for (int n = 0; n < 12; ++n)
                czescProcesu += p.identyfikatory.value(n) + kTab;
            probki.otworz(p.proces);
            for (int row = 0; row < probki.liczba(); ++row) {
                QString l = probki.tekstSiatki(row, kolumny.value(0).pole) + kTab + czescProcesu + kTab;
                for (const KolumnaProbek& k : dalsze) {
                    // The step name is worked out from the row's PHASE and ID_DATA when a source
                    // for it is set; otherwise the grid's text is used.
                    if (k.pole == QLatin1String("_nazwa_kroku") && probki.zrodla.nazwaKroku) {
                        const ProcesProbek& pr = p.proces;
                        l += probki.zrodla.nazwaKroku(pr.idLogger, probki.wartosc(row, QStringLiteral("PHASE")).toInt(),
                                                      pr.typ, pr.idProces, pr.programNr == 101,
                                                      probki.wartosc(row, QStringLiteral("ID_DATA")).toInt());
                    } else {
                        l += probki.tekstSiatki(row, k.pole);
                    }
                    l += kTab;
                }
                linie << l;
            }
        }
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return zapiszTekst1251(fileName, linie, error);
}

}  // namespace vyx
