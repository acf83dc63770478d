/*
 * Lists the differences between two Qvex 700 programs, one row for each compared field whose
 * values differ, with both values already formatted as text. The rows keep a fixed order: name and
 * number first, then step by step the step name, channels, humidity, delta, time and additions.
 * Programs equal in these fields give an empty list. The step-name text comes from
 * TekstNazwyKroku, which the step grid uses as well.
 */
#include "vyx/config/controllers/programs/ProgramComparison.h"

#include <QCoreApplication>

namespace vyx {

namespace {

QString liczba(qint32 v)
{
    return QString::asprintf("%2d", v);
}

QString dziesiate(qint32 v)
{
    // Dividing by 10.0 rather than 10 keeps the fraction: 125 gives "12.5".
    return QString::asprintf("%3.1f", v / 10.0);
}

struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::PorownanieProgramow)
};

}  // namespace

QString TekstNazwyKroku(qint32 numer, bool mycie, const TProgramQvex700& pc)
{
    if (numer == 0)
        return QStringLiteral("OFF");
    const auto& lista = mycie ? pc.nazwy_krokow_mycia : pc.nazwy_krokow;
    // The range is checked before indexing because the list is 0-based: number 3 reads lista[2],
    // while 51 reads nothing and gives just "ST51: ".
    const QString nazwa = numer >= 1 && numer <= TProgramQvex700::kLiczbaKrokow ? lista[size_t(numer - 1)] : QString();
    return QString::asprintf(mycie ? "SW%d: " : "ST%d: ", numer) + nazwa;
}

QList<RoznicaProgramu> PorownajProgramyQvex700(bool mycie, const TProgramQvex700& pc, const TProgramQvex700& st,
                                               int pierwszyId)
{
    QList<RoznicaProgramu> wiersze;
    int r = pierwszyId;
    // `r` is captured by reference and grows only when a row is added, so the ids have no gaps and
    // the next free one is `pierwszyId` plus the number of rows returned.
    const auto dodaj = [&](const QString& nazwa, const QString& wPc, const QString& wSt) {
        wiersze.append({liczba(r), nazwa, wPc, wSt});
        ++r;
    };
    if (!mycie) {
        if (pc.nazwa != st.nazwa)
            dodaj(Teksty::tr("Название программы"), pc.nazwa, st.nazwa);
        if (pc.nr_prog != st.nr_prog)
            dodaj(Teksty::tr("Номер программы"), liczba(pc.nr_prog), liczba(st.nr_prog));
    }
    for (int n = 1; n <= TProgramQvex700::kLiczbaKrokow; ++n) {
        const TKrokQvex700& a = pc.kroki[size_t(n - 1)];
        const TKrokQvex700& b = st.kroki[size_t(n - 1)];
        const QString krok = Teksty::tr("Шаг ") + QString::number(n);
        const QString pozycja = krok + QLatin1Char(' ');
        // Both numbers are looked up in the PC's lists, so the two texts are comparable even if
        // the other record holds different names.
        if (a.nazwa_kroku != b.nazwa_kroku)
            dodaj(krok, TekstNazwyKroku(a.nazwa_kroku, mycie, pc), TekstNazwyKroku(b.nazwa_kroku, mycie, pc));
        if (a.ai1_1 != b.ai1_1)
            dodaj(pozycja + QStringLiteral("AI1.1 "), liczba(a.ai1_1), liczba(b.ai1_1));
        if (a.ai1_3 != b.ai1_3)
            dodaj(pozycja + QStringLiteral("AI1.3 "), liczba(a.ai1_3), liczba(b.ai1_3));
        if (a.wilgotnosc != b.wilgotnosc)
            dodaj(pozycja + Teksty::tr("Влажность"), liczba(a.wilgotnosc), liczba(b.wilgotnosc));
        if (a.delta != b.delta)
            dodaj(pozycja + Teksty::tr("Дельта"), dziesiate(a.delta), dziesiate(b.delta));
        const QString czas = pozycja + Teksty::tr("Время") + QStringLiteral(" (");
        if (a.godziny != b.godziny)
            dodaj(czas + Teksty::tr("Часы") + QLatin1Char(')'), liczba(a.godziny), liczba(b.godziny));
        if (a.minuty != b.minuty)
            dodaj(czas + Teksty::tr("Минуты") + QLatin1Char(')'), liczba(a.minuty), liczba(b.minuty));
        if (a.dodatki != b.dodatki) {
            QString wPc;
            QString wSt;
            // Only the additions that differ are written, under the same number on both sides: 50
            // against 75 in the second one gives "D2=5.0 " and "D2=7.5 ".
            for (int i = 1; i <= TKrokQvex700::kLiczbaDodatkow; ++i) {
                const qint32 x = a.dodatki[size_t(i - 1)];
                const qint32 y = b.dodatki[size_t(i - 1)];
                if (x == y)
                    continue;
                wPc += QString::asprintf("D%d=%3.1f ", i, x / 10.0);
                wSt += QString::asprintf("D%d=%3.1f ", i, y / 10.0);
            }
            dodaj(pozycja + Teksty::tr("Дополнения"), wPc, wSt);
        }
    }
    return wiersze;
}

}  // namespace vyx
