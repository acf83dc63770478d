/*
 * Holds chart samples in memory by column and fills them from a statement's cursor or from rows
 * given by a callback. Each copy appends every row to the table of all rows, notes the indexes of
 * those that are no event rows, and at the end transfers these to the chart table in one go. The
 * cursor variant keeps stored numbers as doubles and derives the calculated columns from them,
 * avoiding a QVariant for most values. Within a table, all columns in use must stay equally long,
 * because a row is just an index into each of them.
 */
#include "vyx/history/ChartSampleTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QHash>
#include <memory>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/history/SampleRowValues.h"

namespace vyx {

namespace {

// NaN stands for NULL in the number columns. It is unequal even to itself, so it has to be tested
// with std::isnan, not with ==.
constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

bool niezero(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toInt() != 0;
}

// QVariant::toDouble() with the types of the samples read straight.
double liczbaZ(const QVariant& v)
{
    // The type is checked before each cast, because constData() is an untyped pointer and a wrong
    // cast would misread the value.
    switch (v.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    default:
        return v.toDouble();
    }
}

// A stored number as the calculation reads it: whole, as QVariant::toInt() makes it.
double calkowita(double x)
{
    // Whole values inside the int range skip the QVariant. A NaN fails this comparison and would
    // go on to the conversion, so callers test for NULL first.
    if (x == std::trunc(x) && std::abs(x) < 2147483648.0)
        return x;
    return double(QVariant(x).toInt());
}

}  // namespace

const QStringList& polaProbkiWykresu()
{
    // A name's position is its PoleProbkiWykresu value, so this list and the enum must change
    // together.
    static const QStringList p{"ID_DATA",      "ID_PROCES",
                               "SAMPLE_DT",    "HUMIDITY",
                               "TEMPERATURE",  "TemperatureF",
                               "CycleHM",      "CYCL_MIN",
                               "ALARM",        "SET_CYCL_MIN",
                               "SET_CYCL_HM",  "SET_TEMPERATURE",
                               "SET_HUMIDITY", "ALARM_STR",
                               "CYCLE",        "PHASETIME1",
                               "PHASETIME2",   "TEMP_BAR",
                               "TEMP_BARF",    "TEMP_PLYTY",
                               "TEMP_DYMU",    "TEMP_KOM_MOKRY",
                               "TEMP_K6",      "SET_TEMP_BAR",
                               "_nazwa_kroku", "_temp_plyty",
                               "_temp_dymu",   "_temp_mokry",
                               "_tempk6",      "K7",
                               "K8",           "K9",
                               "K10",          "K11",
                               "K12",          "_k7",
                               "_k9",          "_k10",
                               "_k11",         "_k12",
                               "_k8",          "PHASE",
                               "ALARM_HLS",    "LICZNIK1",
                               "LICZNIK2",     "F_P"};
    // Catches a missing or extra name, but not two names that changed places.
    Q_ASSERT(p.size() == kLiczbaPolProbkiWykresu);
    return p;
}

int poleProbkiWykresu(const QString& nazwa)
{
    // Built once, on the first call. The look-up is case-sensitive, which keeps K7 and _k7 apart
    // as two fields.
    static const QHash<QString, int> indeks = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kLiczbaPolProbkiWykresu; ++i)
            h.insert(polaProbkiWykresu().at(i), i);
        return h;
    }();
    return indeks.value(nazwa, -1);
}

ChartSampleTable::ChartSampleTable() = default;

void ChartSampleTable::wyczysc()
{
    liczba_ = 0;
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
        liczby_[p].clear();
        teksty_[p].clear();
    }
}

void ChartSampleTable::rezerwuj(int wiersze)
{
    // Only the vector of the field's own kind gets room; its counterpart of the other kind stays
    // empty.
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
        if (poleTekstowe(p))
            teksty_[p].reserve(size_t(wiersze));
        else
            liczby_[p].reserve(size_t(wiersze));
    }
}

WierszProbkiWykresu wierszWPolach(const QVariantMap& wiersz)
{
    WierszProbkiWykresu w;
    const QStringList& nazwy = polaProbkiWykresu();
    // A name missing from the map gives an invalid QVariant, which is stored as NULL; names that
    // are no field are ignored.
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p)
        w[size_t(p)] = wiersz.value(nazwy.at(p));
    return w;
}

void ChartSampleTable::dodaj(const QVariantMap& wiersz)
{
    dodaj(wierszWPolach(wiersz));
}

void ChartSampleTable::dodaj(const WierszProbkiWykresu& wiersz)
{
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
        const QVariant& v = wiersz[size_t(p)];
        if (poleTekstowe(p)) {
            // NULL is kept as a null QString, which pusta() and wartosc() tell apart from an empty
            // text.
            teksty_[p].push_back(v.isNull() ? QString() : v.toString());
        } else if (v.isNull() || !v.isValid()) {
            liczby_[p].push_back(kBrak);
        } else if (p == P_SAMPLE_DT) {
            liczby_[p].push_back(double(v.typeId() == QMetaType::QDateTime
                                            ? czasy_.msOdEpoki(*static_cast<const QDateTime*>(v.constData()))
                                            : v.toDateTime().toMSecsSinceEpoch()));
        } else {
            liczby_[p].push_back(liczbaZ(v));
        }
    }
    ++liczba_;
}

void ChartSampleTable::dodaj(const std::array<double, kLiczbaPolProbkiWykresu>& liczby,
                             const std::array<QString, kLiczbaPolProbkiWykresu>& teksty)
{
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p)
        if (!poleTekstowe(p))
            liczby_[p].push_back(liczby[size_t(p)]);
    // These four must be the fields poleTekstowe() accepts. One missing here would leave its
    // column shorter than liczba_.
    for (int p : {P_CycleHM, P_SET_CYCL_HM, P_ALARM_STR, P_nazwa_kroku})
        teksty_[p].push_back(teksty[size_t(p)]);
    ++liczba_;
}

namespace {

// The field a chart row takes field `p` from: with `zamiana` _temp_dymu and _temp_mokry the
// other way round.
int poleZrodla(int p, bool zamiana)
{
    // Both swapped fields are number fields, so the exchange stays within liczby_. It changes only
    // which column is read; the source table keeps its order.
    if (zamiana && p == P_temp_dymu)
        return int(P_temp_mokry);
    if (zamiana && p == P_temp_mokry)
        return int(P_temp_dymu);
    return p;
}

// Runs of consecutive rows [first, last) of an ascending list of rows.
std::vector<std::pair<int, int>> ciagi(const std::vector<int>& wiersze)
{
    // Rows 0, 1, 2, 5, 6 become [0, 3) and [5, 7): a row equal to the last run's end extends it,
    // another one opens a new run.
    std::vector<std::pair<int, int>> c;
    for (int w : wiersze) {
        if (!c.empty() && c.back().second == w)
            ++c.back().second;
        else
            c.emplace_back(w, w + 1);
    }
    return c;
}

template <typename T>
void dolacz(std::vector<T>& do_, const std::vector<T>& z, const std::vector<std::pair<int, int>>& ciagi, size_t ile)
{
    // Room for all rows is reserved at once, so the inserts that follow do not reallocate run by
    // run.
    do_.reserve(do_.size() + ile);
    for (const auto& [od, doWiersza] : ciagi)
        do_.insert(do_.end(), z.begin() + od, z.begin() + doWiersza);
}

}  // namespace

void ChartSampleTable::dodajWiersze(const ChartSampleTable& z, const std::vector<int>& wiersze, bool zamiana)
{
    // Column by column, each run of consecutive rows in one piece.
    const std::vector<std::pair<int, int>> c = ciagi(wiersze);
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
        if (poleTekstowe(p))
            dolacz(teksty_[p], z.teksty_[poleZrodla(p, zamiana)], c, wiersze.size());
        else
            dolacz(liczby_[p], z.liczby_[poleZrodla(p, zamiana)], c, wiersze.size());
    }
    liczba_ += int(wiersze.size());
}

bool ChartSampleTable::pusta(int pole, int wiersz) const
{
    // The indexes are not checked here; the caller must keep them in range. wartosc() is the
    // reader that answers null outside the table.
    if (poleTekstowe(pole))
        return teksty_[pole][size_t(wiersz)].isNull();
    return std::isnan(liczby_[pole][size_t(wiersz)]);
}

QDateTime ChartSampleTable::dataCzas(int wiersz) const
{
    const double ms = liczby_[P_SAMPLE_DT][size_t(wiersz)];
    return std::isnan(ms) ? QDateTime() : QDateTime::fromMSecsSinceEpoch(qint64(ms));
}

QVariant ChartSampleTable::wartosc(int pole, int wiersz) const
{
    if (pole < 0 || pole >= kLiczbaPolProbkiWykresu || wiersz < 0 || wiersz >= liczba_)
        return {};
    if (poleTekstowe(pole)) {
        const QString& t = teksty_[pole][size_t(wiersz)];
        return t.isNull() ? QVariant() : QVariant(t);
    }
    const double v = liczby_[pole][size_t(wiersz)];
    if (std::isnan(v))
        return {};
    // Has to come before the switch, whose default would return the raw milliseconds as a number.
    if (pole == P_SAMPLE_DT)
        return dataCzas(wiersz);
    // The fields listed are divided values and keep their fraction; the others are returned as
    // whole numbers. A 72.5 in _temp_dymu stays 72.5, while 725.0 in TEMPERATURE comes back as
    // 725.
    switch (pole) {
    case P_TemperatureF:
    case P_TEMP_BARF:
    case P_temp_plyty:
    case P_temp_dymu:
    case P_temp_mokry:
    case P_tempk6:
    case P_k7:
    case P_k8:
    case P_k9:
    case P_k10:
    case P_k11:
    case P_k12:
    case P_F_P:
        return v;
    default:
        return qint64(v);
    }
}

bool wierszZdarzenia(const QVariant& cyklMin, const QVariant& alarm, const QVariant& alarmHls)
{
    // A row with a CYCL_MIN is a sample whatever its alarms are, and so is one with a NULL there
    // when both alarm values are 0.
    return (cyklMin.isNull() || !cyklMin.isValid()) && (niezero(alarmHls) || niezero(alarm));
}

int Procent(int a, int b)
{
    // An empty total counts as finished, which also avoids the division by zero.
    if (b <= 0)
        return 100;
    // 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. More rows than were counted, such
    // as 9 of 8, stay at 100.
    const int p = int(std::rint(double(a) / double(b) * 100.0));
    return p > 100 ? 100 : p;
}

namespace {

// A copy of `liczba` samples into both tables: they start empty with room for the rows and
// the bar at 0; after each row the bar moves, and the window is told only when it does.
class KopiowanieProbek {
public:
    // Keeps `postep` by reference, so the caller's object must outlive the copy.
    KopiowanieProbek(int liczba, ChartSampleTable& wszystkie, ChartSampleTable& wykres, const PostepWykresu& postep)
        : liczba_(liczba)
        , postep_(postep)
    {
        wszystkie.wyczysc();
        wykres.wyczysc();
        wszystkie.rezerwuj(liczba);
        wykres.rezerwuj(liczba);
        if (postep.pokaz)
            postep.pokaz(0, 200);
    }

    void poWierszu(int r)
    {
        // `r` counts from 0, so r + 1 rows are done. With 1000 rows the window gets 100 calls
        // instead of 1000; the starting 0 was already shown by the constructor.
        if (const int p = Procent(r + 1, liczba_); postep_.pokaz && p != pokazana_) {
            pokazana_ = p;
            postep_.pokaz(p, 200);
        }
    }

private:
    int liczba_;
    const PostepWykresu& postep_;
    int pokazana_ = 0;
};

}  // namespace

void KopiujProbki(int liczba, const std::function<void(int, WierszProbkiWykresu&)>& wiersz, ChartSampleTable& wszystkie,
                  ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep)
{
    KopiowanieProbek kopiowanie(liczba, wszystkie, wykres, postep);
    std::vector<int> probki;  // the rows of `wszystkie` that go into the chart
    // Reused for every row, so `wiersz` has to set each field; one it skips would keep the
    // previous row's value.
    WierszProbkiWykresu w;
    for (int r = 0; r < liczba && !postep.przerwane(); ++r) {
        wiersz(r, w);
        wszystkie.dodaj(w);
        // `r` is also the row's index in `wszystkie`, because that table started empty and gets
        // one row per pass.
        if (!wierszZdarzenia(w[P_CYCL_MIN], w[P_ALARM], w[P_ALARM_HLS]))
            probki.push_back(r);
        kopiowanie.poWierszu(r);
    }
    // Reached after a cancel too, so the chart table then matches the rows copied up to that
    // point.
    wykres.dodajWiersze(wszystkie, probki, zamiana);
}

void KopiujProbki(int liczba, const std::function<QVariantMap(int)>& wiersz, ChartSampleTable& wszystkie,
                  ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep)
{
    KopiujProbki(
        liczba, [&wiersz](int r, WierszProbkiWykresu& w) { w = wierszWPolach(wiersz(r)); }, wszystkie, wykres, zamiana,
        postep);
}

ZrodlaProbki zrodlaZPamiecia(const ZrodlaProbki& zrodla, const QString& typ)
{
    ZrodlaProbki z = zrodla;
    // Names that may differ between processes are not remembered, and a look-up that is unset
    // stays unset.
    if (zrodla.nazwaKroku && !deviceProfile(typ).stepNamesPerProcess) {
        // Samples come step after step: the last step's name is kept beside the others.
        struct Pamiec {
            QHash<QPair<int, bool>, QString> nazwy;
            QPair<int, bool> ostatni{-1, false};
            QString ostatnia;
            // Needed because the initial key could equal a real one; without it the first such
            // request would return an empty name.
            bool jest = false;
        };
        // Held by a shared pointer, so copies of the look-up function fill and read one store.
        auto pamiec = std::make_shared<Pamiec>();
        z.nazwaKroku = [pamiec, f = zrodla.nazwaKroku](int idLogger, int krok, const QString& t, int idProces,
                                                       bool mycie, int idData) {
            // Only the step and the `mycie` flag form the key. The controller, process and sample
            // of the first request decide the name for later ones, so the result should serve a
            // single process.
            const auto klucz = qMakePair(krok, mycie);
            if (pamiec->jest && pamiec->ostatni == klucz)
                return pamiec->ostatnia;
            auto it = pamiec->nazwy.find(klucz);
            if (it == pamiec->nazwy.end())
                it = pamiec->nazwy.insert(klucz, f(idLogger, krok, t, idProces, mycie, idData));
            pamiec->ostatni = klucz;
            pamiec->ostatnia = *it;
            pamiec->jest = true;
            return *it;
        };
    }
    if (zrodla.tekstAlarmu) {
        auto pamiec = std::make_shared<QHash<QPair<int, QString>, QString>>();
        z.tekstAlarmu = [pamiec, f = zrodla.tekstAlarmu](int kod, int idLogger, const QString& t) {
            // The controller is not part of the key either: a code and type looked up once give
            // the same text for any controller asked later.
            const auto klucz = qMakePair(kod, t);
            auto it = pamiec->find(klucz);
            if (it == pamiec->end())
                it = pamiec->insert(klucz, f(kod, idLogger, t));
            return *it;
        };
    }
    return z;
}

void KopiujProbki(db::Statement& kursor, int liczba, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                  ChartSampleTable& wszystkie, ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep,
                  bool pokazOpisy)
{
    // Closes the cursor on every way out, including an exception from the database or a look-up.
    struct Zamknij {
        db::Statement& s;
        ~Zamknij() { s.close(); }
    } zamknij{kursor};
    QStringList nazwy;
    // Column names are put in upper case, so a field whose name has small letters, such as CycleHM
    // or _k7, finds no stored column here and is left to the calculation.
    for (int c = 0; c < kursor.columnCount(); ++c)
        nazwy << kursor.columnName(c).toUpper();
    std::array<int, kLiczbaPolProbkiWykresu> kolumna{};
    std::array<int, kLiczbaPolProbkiWykresu> wyliczana{};
    for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
        const QString& nazwa = polaProbkiWykresu().at(p);
        kolumna[size_t(p)] = nazwy.indexOf(nazwa);
        wyliczana[size_t(p)] = kolumnyWyliczaneProbek().indexOf(nazwa);
    }
    // The stored columns the calculation reads, and the number field that holds each one
    // (-1: read as a value).
    std::array<int, kLiczbaPolZrodlaProbki> zrodlowa{};
    std::array<int, kLiczbaPolZrodlaProbki> zPola{};
    for (int z = 0; z < kLiczbaPolZrodlaProbki; ++z) {
        zrodlowa[size_t(z)] = nazwy.indexOf(polaZrodlaProbki().at(z));
        const int p = poleProbkiWykresu(polaZrodlaProbki().at(z));
        // A source that is also a stored number field is taken from the number already read, which
        // saves a second read of the same column. The time and the text fields are excluded, as
        // their entries do not hold the plain stored number.
        zPola[size_t(z)] = p >= 0 && p != P_SAMPLE_DT && !poleTekstowe(p) && zrodlowa[size_t(z)] >= 0
                && kolumna[size_t(p)] == zrodlowa[size_t(z)]
            ? p
            : -1;
    }
    // The number columns of the calculation, each into its chart field (-1: none, or the
    // statement has a column of that name).
    const KolumnyLiczboweProbki liczbowe = kolumnyLiczboweProbki(proces.typ);
    std::array<int, kLiczbaKolumnLiczbowychProbki> poleLiczbowej{};
    for (int k = 0; k < kLiczbaKolumnLiczbowychProbki; ++k) {
        const int p = poleProbkiWykresu(kolumnyWyliczaneProbek().at(k));
        // A stored column takes precedence: its field is not overwritten by the calculated number.
        poleLiczbowej[size_t(k)] = p >= 0 && kolumna[size_t(p)] < 0 ? p : -1;
    }
    // The sources the text columns read.
    constexpr PoleZrodlaProbki zrodlaTekstow[]{Z_CYCL_MIN, Z_SET_CYCL_MIN, Z_ALARM, Z_ALARM_HLS, Z_PHASE, Z_ID_DATA};

    KopiowanieProbek kopiowanie(liczba, wszystkie, wykres, postep);
    std::vector<int> probki;  // the rows of `wszystkie` that go into the chart
    probki.reserve(size_t(std::max(liczba, 0)));
    ZrodloProbki zrodlo;
    std::array<double, kLiczbaPolProbkiWykresu> liczby{};
    std::array<QString, kLiczbaPolProbkiWykresu> teksty;
    QDate data;
    QTime czas;
    // A source of the calculation as a number (NaN for NULL or no such column).
    const auto liczbaZrodla = [&](PoleZrodlaProbki z) {
        // Reads the current row's entry in `liczby`, so the stored numbers must be filled in
        // before the calculated ones; otherwise the previous row's value would be used.
        if (const int p = zPola[size_t(z)]; p >= 0)
            return liczby[size_t(p)];
        const int c = zrodlowa[size_t(z)];
        if (c < 0 || kursor.isNull(c))
            return kBrak;
        return double(kursor.value(c).toInt());
    };
    // The cancel is looked at before next(), so no further row is fetched after it. The cursor
    // decides where the loop ends; `liczba` only sizes the tables and the progress.
    for (int r = 0; !postep.przerwane() && kursor.next(); ++r) {
        // The stored numbers.
        for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p) {
            const int c = kolumna[size_t(p)];
            if (c < 0 || poleTekstowe(p))
                continue;
            // NULL must be written explicitly, since the array still holds the previous row. Times
            // go through the converter of `wszystkie`, so they get the same milliseconds as rows
            // appended by value.
            if (kursor.isNull(c))
                liczby[size_t(p)] = kBrak;
            else if (p == P_SAMPLE_DT)
                liczby[size_t(p)]
                    = double(kursor.timestampParts(c, data, czas) ? wszystkie.msOdEpoki(data, czas)
                                                                  : wszystkie.msOdEpoki(kursor.asDateTime(c)));
            else
                liczby[size_t(p)] = kursor.asDouble(c);
        }
        // The calculated numbers: whole stored numbers over their divisor.
        for (int k = 0; k < kLiczbaKolumnLiczbowychProbki; ++k) {
            if (const int p = poleLiczbowej[size_t(k)]; p >= 0) {
                const double x = liczbaZrodla(liczbowe[size_t(k)].zrodlo);
                // With a divisor of 10 a stored 725 becomes 72.5; a NULL source stays NULL instead
                // of being turned into a number.
                liczby[size_t(p)] = std::isnan(x) ? kBrak : calkowita(x) / liczbowe[size_t(k)].dzielnik;
            }
        }
        // The calculated texts read whole numbers and NULLs.
        for (PoleZrodlaProbki z : zrodlaTekstow) {
            // The texts need a null QVariant for NULL, so the NaN is translated back here before
            // the value is made whole.
            if (const int p = zPola[size_t(z)]; p >= 0) {
                const double x = liczby[size_t(p)];
                zrodlo[size_t(z)] = std::isnan(x) ? QVariant() : QVariant(int(calkowita(x)));
            } else {
                const int c = zrodlowa[size_t(z)];
                zrodlo[size_t(z)] = c >= 0 ? kursor.value(c) : QVariant();
            }
        }
        // Made anew for each row, so no text carries over from the row before.
        WyliczonaProbka wyliczone;
        wyliczTekstyProbki(zrodlo, proces, zrodla, pokazOpisy, wyliczone);
        for (int p : {P_CycleHM, P_SET_CYCL_HM, P_ALARM_STR, P_nazwa_kroku}) {
            const int c = kolumna[size_t(p)];
            const int k = wyliczana[size_t(p)];
            // The stored column comes first, then the calculated one; a field that has neither is
            // NULL.
            const QVariant v = c >= 0 ? kursor.value(c) : k >= 0 ? wyliczone[size_t(k)] : QVariant();
            teksty[size_t(p)] = v.isNull() ? QString() : v.toString();
        }
        wszystkie.dodaj(liczby, teksty);
        // An event row: CYCL_MIN NULL, ALARM_HLS or ALARM not 0 (NULL counts as not 0).
        const auto niezeroL = [](double x) { return std::isnan(x) || int(x) != 0; };
        if (!(std::isnan(liczby[P_CYCL_MIN]) && (niezeroL(liczby[P_ALARM_HLS]) || niezeroL(liczby[P_ALARM]))))
            probki.push_back(r);
        kopiowanie.poWierszu(r);
    }
    // The chart's rows are taken column by column once all are read (or at a cancel).
    wykres.dodajWiersze(wszystkie, probki, zamiana);
}

}  // namespace vyx
