/*
 * Maps the columns of the Qvex 700 step grid to the fields of a step and back, and holds the rules
 * for showing, limiting and parsing their values. The column number is the key throughout: limity,
 * pole, ustawPole and kolumnaDziesietna take it, and the cell texts, the parsers and the limit
 * check are built on them. Typed text is first turned into a Wpisana by one of the two parsers,
 * and the caller then stores the value with ustawPole. The last two functions load and save a
 * whole program as a fixed-size image.
 */
#include "vyx/config/controllers/programs/Qvex700ProgramGrid.h"

#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "common/text/ExactBuffer.h"
#include "vyx/comm/commands/CzescProgramuQvex700.h"
#include "vyx/config/controllers/programs/ProgramComparison.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/core/catalog/ProgramQvex700Image.h"

namespace vyx::q7grid {

namespace {

struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::TFormProgramQvex700)
};

QString zakres(const QString& od, const QString& separator, const QString& doo)
{
    return Teksty::tr("Неверный диапазон параметров  ") + od + separator + doo;
}

QString dziesiateJakoTekst(qint32 v)
{
    return QString::number(double(v) / 10.0);
}

// Not a number: the field keeps its value; the message names the field and its limits.
Wpisana nieLiczba(const QString& pole, const QString& od, const QString& separator, const QString& doo)
{
    // Without a field name only the limits stand in the brackets, so no stray colon appears.
    const QString granice = od + separator + doo;
    const QString opis = pole.isEmpty() ? granice : pole + QStringLiteral(": ") + granice;
    // The 0 is only a filler; a caller must look at `przyjeta` before storing the value.
    return {0, Teksty::tr("Это не числовой формат") + QStringLiteral(" (") + opis + QLatin1Char(')'), false};
}

}  // namespace

// The limits are in stored units, so 9999 for delta means 999.9 and 2000 for an addition means
// 200.0. Columns without limits give 0 to 0, so the step-name column must not go through the
// parsers: they would cut every number to 0.
Limity limity(int kolumna)
{
    switch (kolumna) {
    case Godziny:
        return {0, 99};
    case Minuty:
        return {0, 59};
    case Ai11:
    case Ai13:
        return {-99, 200};
    case Wilgotnosc:
        return {0, 99};
    case Delta:
        return {0, 9999};
    default:
        if (kolumna >= Dodatek1 && kolumna < kKolumny)
            return {-500, 2000};
        return {};
    }
}

bool kolumnaDziesietna(int kolumna)
{
    return kolumna >= Delta && kolumna < kKolumny;
}

qint32 pole(const TKrokQvex700& k, int kolumna)
{
    switch (kolumna) {
    case NazwaKroku:
        return k.nazwa_kroku;
    case Godziny:
        return k.godziny;
    case Minuty:
        return k.minuty;
    case Ai11:
        return k.ai1_1;
    case Ai13:
        return k.ai1_3;
    case Wilgotnosc:
        return k.wilgotnosc;
    case Delta:
        return k.delta;
    default:
        // Column 8 is the first addition and reads dodatki[0], column 15 reads dodatki[7]. The
        // check keeps the index inside the array.
        if (kolumna >= Dodatek1 && kolumna < kKolumny)
            return k.dodatki[size_t(kolumna - Dodatek1)];
        return 0;
    }
}

// Stores the value as given, without checking it against limity; a column with no field is
// ignored.
void ustawPole(TKrokQvex700& k, int kolumna, qint32 v)
{
    switch (kolumna) {
    case NazwaKroku:
        k.nazwa_kroku = v;
        break;
    case Godziny:
        k.godziny = v;
        break;
    case Minuty:
        k.minuty = v;
        break;
    case Ai11:
        k.ai1_1 = v;
        break;
    case Ai13:
        k.ai1_3 = v;
        break;
    case Wilgotnosc:
        k.wilgotnosc = v;
        break;
    case Delta:
        k.delta = v;
        break;
    default:
        if (kolumna >= Dodatek1 && kolumna < kKolumny)
            k.dodatki[size_t(kolumna - Dodatek1)] = v;
    }
}

QStringList tytuly(const QString& kanal1, const QString& kanal2)
{
    // The order must match the Kolumna enum, because the titles are looked up by column number
    // when messages are made.
    QStringList t{Teksty::tr("Шаг"),
                  Teksty::tr("Название шага"),
                  Teksty::tr("часов"),
                  Teksty::tr("минут"),
                  QStringLiteral("AI1.1 ") + kanal1,
                  QStringLiteral("AI1.3 ") + kanal2,
                  Teksty::tr("Влажность"),
                  Teksty::tr("Дельта")};
    for (int i = 1; i <= TKrokQvex700::kLiczbaDodatkow; ++i)
        t << Teksty::tr("ДОБАВЛЕНИЕ") + QString::number(i);
    return t;
}

QStringList poZaGranicami(const TProgramQvex700& p, const QStringList& tytuly)
{
    // Limits and values go through the same formatting, so a delta of 12000 is reported as 1200.0
    // against 0.0 and 999.9.
    const auto tekst = [](int kolumna, qint32 v) {
        return kolumnaDziesietna(kolumna) ? QString::number(v / 10.0, 'f', 1) : QString::number(v);
    };
    QStringList linie;
    for (int krok = 1; krok <= TProgramQvex700::kLiczbaKrokow; ++krok) {
        const TKrokQvex700& k = p.kroki[size_t(krok - 1)];
        // Starts at the hours: the step number and step name have no limits of their own, and 0 to
        // 0 would report every named step.
        for (int kolumna = Godziny; kolumna < kKolumny; ++kolumna) {
            const Limity l = limity(kolumna);
            const qint32 v = pole(k, kolumna);
            if (v < l.minimum || v > l.maksimum)
                linie << LiniaPozaGranicami(krok, tytuly.value(kolumna).trimmed(), tekst(kolumna, v),
                                            tekst(kolumna, l.minimum), tekst(kolumna, l.maksimum));
        }
    }
    return linie;
}

QStringList poZaLinia(const TProgramQvex700& p, const QStringList& tytuly)
{
    QStringList linie;
    // The fault's field id is used as a column number to find the title; an id with no title gives
    // an empty name.
    for (const setup::wire::Fault& f : ProgramQvex700PozaLinia(p))
        linie << LiniaPozaLinia(f, tytuly.value(f.field.id).trimmed());
    return linie;
}

QString tekstNumeru(int krok)
{
    // The number is padded twice: step 7 becomes "   7" and then gets two more blanks in front.
    return QString::asprintf("%4d", krok).rightJustified(6, QLatin1Char(' '));
}

QString tekstKomorki(const TProgramQvex700& p, bool mycie, int krok, int kolumna)
{
    // The title row and rows past the last step give an empty text instead of reading outside
    // `kroki`.
    if (krok < 1 || krok > TProgramQvex700::kLiczbaKrokow)
        return {};
    const TKrokQvex700& k = p.kroki[size_t(krok - 1)];
    // TekstNazwyKroku would show -1 as "ST-1: ", so negative numbers are raised to 0 first.
    if (kolumna == NazwaKroku)
        return TekstNazwyKroku(qMax(0, k.nazwa_kroku), mycie, p);
    const qint32 v = pole(k, kolumna);
    if (kolumnaDziesietna(kolumna))
        return QString::asprintf("%1.1f", double(v) / 10.0);
    if (kolumna == Godziny || kolumna == Minuty)
        return QString::number(v).rightJustified(6, QLatin1Char(' '));
    if (kolumna >= Ai11 && kolumna <= Wilgotnosc)
        return QString::number(v).rightJustified(12, QLatin1Char(' '));
    return {};
}

QStringList listaNazwKrokow(const TProgramQvex700& wzor, bool mycie)
{
    // The position in the list equals the stored step-name number, 0 being "OFF", so a list index
    // can be stored without conversion.
    QStringList l;
    for (int n = 0; n <= TProgramQvex700::kLiczbaKrokow; ++n)
        l << TekstNazwyKroku(n, mycie, wzor);
    return l;
}

Wpisana przyjmijCalkowita(int kolumna, const QString& tekst, const QString& pole)
{
    bool ok = false;
    // toInt also fails on an empty text, on a fraction such as "1.5" and on a number too large for
    // an int; all of these count as not a number.
    const qint32 v = tekst.trimmed().toInt(&ok);
    const Limity l = limity(kolumna);
    if (!ok)
        return nieLiczba(pole, QString::number(l.minimum), QStringLiteral(" .. "), QString::number(l.maksimum));
    const QString komunikat = zakres(QString::number(l.minimum), QStringLiteral(" .. "), QString::number(l.maksimum));
    // A value past a limit is still taken, but as the limit: 75 minutes gives 59 together with the
    // range message.
    if (v < l.minimum)
        return {l.minimum, komunikat};
    if (v > l.maksimum)
        return {l.maksimum, komunikat};
    return {v, {}};
}

Wpisana przyjmijDziesietna(int kolumna, const QString& tekst, const QString& pole)
{
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    const Limity l = limity(kolumna);
    if (!ok || !std::isfinite(d))
        return nieLiczba(pole, dziesiateJakoTekst(l.minimum), QStringLiteral(" ... "), dziesiateJakoTekst(l.maksimum));
    const QString komunikat
        = zakres(dziesiateJakoTekst(l.minimum), QStringLiteral(" ... "), dziesiateJakoTekst(l.maksimum));
    // The comparison with the limits is done on the double, before the cast, so a huge number
    // cannot overflow qint32. For delta, "12,5" gives 125, while "1000" gives 10000 and is cut to
    // 9999, shown as 999.9.
    const double dziesiate = std::nearbyint(d * 10.0);
    if (dziesiate < l.minimum)
        return {l.minimum, komunikat};
    if (dziesiate > l.maksimum)
        return {l.maksimum, komunikat};
    return {qint32(dziesiate), {}};
}

bool czytajPlik(const QString& sciezka, qint32 indeks, TProgramQvex700& program, QString* blad)
{
    const auto porazka = [&](const QString& tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return porazka(Teksty::tr("Не удалось открыть файл ") + sciezka);
    // The size is checked before reading, so a longer file is refused rather than cut to its first
    // part. `program` is still untouched at every failure return.
    if (f.size() != kRozmiarObrazuProgramuQvex700)
        return porazka(Teksty::tr("Неверный размер файла ") + sciezka);
    const QByteArray obraz = f.read(kRozmiarObrazuProgramuQvex700);
    if (obraz.size() != kRozmiarObrazuProgramuQvex700)
        return porazka(Teksty::tr("Не удалось прочитать файл ") + sciezka);
    // The image in a buffer of its own size: a read past its end leaves it.
    const text::ExactBuffer dokladny(obraz);
    ObrazNaProgramQvex700(dokladny.bytes(), program);
    // The number stored in the image is replaced, so the program belongs to the place it is loaded
    // into, not the one it was saved from.
    program.nr_prog = indeks;
    return true;
}

bool zapiszPlik(const QString& sciezka, const TProgramQvex700& program, QString* blad)
{
    QSaveFile f(sciezka);
    // The steps stop at the first failure. Without a successful commit QSaveFile drops its
    // temporary file, and an existing file keeps its old content.
    if (f.open(QIODevice::WriteOnly) && f.write(ProgramQvex700NaObraz(program)) == kRozmiarObrazuProgramuQvex700
        && f.commit())
        return true;
    if (blad)
        *blad = Teksty::tr("Не удалось записать файл ") + sciezka;
    return false;
}

}  // namespace vyx::q7grid
