/*
 * Finds the display names of programs, steps, identifiers and operators, falling back to built-in
 * names, the raw code or an empty text when the database has none. Step queries are kept in
 * zapytania_ and reused, while the other lookups build a query for each call. All of them are
 * opened by otworz, which binds by position, so argument lists must follow the order of the
 * parameters in the SQL. The device profile decides which step sources apply.
 */
#include "vyx/core/events/Tdm1Nazwy.h"

#include <QLocale>
#include <QStringList>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Used for program 101, for washing steps and as the twelfth default step name.
const QString kMycie = QStringLiteral("МОЙКА");

// The dictionary name of an identifier of a kind.
const QString kNazwaZeSlownika = QStringLiteral("select i.NAZWA from IDENTYFIKATORY2 i where i.ID_LOGGER = :ID and "
                                                "i.IDENTYFIKATOR = :IDENT and i.ID_RODZAJ = :RODZAJ");

// Opens a reader on the module's read transaction with the values bound in the order of
// the parameters.
void otworz(db::Query& q, const QVariantList& wartosci)
{
    q.setParams(wartosci);
    q.open();
}

}  // namespace

Tdm1Nazwy::Tdm1Nazwy(Tdm1& dm)
    : dm_(dm)
{
}

Tdm1Nazwy::~Tdm1Nazwy() = default;

// The SQL counts only on the first call for a slot; later calls get the stored query whatever text
// they pass. Each Zapytanie value must therefore belong to one statement. The object keeps
// ownership, and the next use of the slot replaces the result.
db::Query& Tdm1Nazwy::zapytanie(Zapytanie z, const QString& sql)
{
    std::unique_ptr<db::Query>& q = zapytania_[size_t(z)];
    if (!q)
        q = std::make_unique<db::Query>(dm_.IBTransactionGet, QStringList{sql});
    return *q;
}

QString DomyslnaNazwaKroku(int krok, const QString& typSterownika)
{
    if (!deviceProfile(typSterownika).defaultStepNames)
        return {};
    static const QStringList nazwy{
        QStringLiteral("ОСАДКА"),        QStringLiteral("СУШКА 1"),    QStringLiteral("СУШКА 2"),
        QStringLiteral("КОПЧЕНИЕ 1"),    QStringLiteral("КОПЧЕНИЕ 2"), QStringLiteral("КОПЧЕНИЕ 3"),
        QStringLiteral("ПРОВЕТРИВАНИЕ"), QStringLiteral("ВАРКА 1"),    QStringLiteral("ВАРКА 2"),
        QStringLiteral("ОБЖАРКА"),       QStringLiteral("ОХЛАЖДЕНИЕ"), kMycie};
    // Steps count from 1 and the list from 0: step 12 takes nazwy[11], while 0 or 13 gives an
    // empty name.
    return krok >= 1 && krok <= 12 ? nazwy[krok - 1] : QString();
}

void Tdm1Nazwy::NazwaProgramu(double& czasSzacowany, double& odchylka, bool& zProcesu, int idLogger, int program,
                              int idProces, int trybProduktu, int numerIdentyfikatora, int rodzajIdentyfikatora,
                              QString& nazwa)
{
    // This early return sets only the name; time, deviation and zProcesu keep the caller's values,
    // so they should be initialised beforehand.
    if (program == 101) {
        nazwa = kMycie;
        return;
    }
    db::Query globalna(dm_.IBTransactionGet,
                       {QStringLiteral("select * from NAZWY_PROGRAMOW where ID_LOGGER = :ID and NR_PROGRAMU = :NR")});
    otworz(globalna, {idLogger, program});
    QString nazwaGlobalna;
    // Time and deviation come from this row in both modes below and stay 0 without it.
    czasSzacowany = 0;
    odchylka = 0;
    if (!globalna.isEmpty()) {
        nazwaGlobalna = globalna.field(QStringLiteral("NAZWA_PROG")).toString();
        czasSzacowany = globalna.field(QStringLiteral("SZAC_CZAS")).toDouble();
        odchylka = globalna.field(QStringLiteral("ODCHYLKA")).toDouble();
    }
    if (trybProduktu <= 0) {
        db::Query q(dm_.IBTransactionGet);
        // With a process, its row with the lowest NR_PROGRAMU is taken and `program` plays no
        // part; without one, the row is chosen by program number.
        if (idProces != 0) {
            q.setSql(QStringLiteral("select FIRST 1 * from NAZWY_PROGRAMOW where (ID_LOGGER = :ID and ID_PROCES = :P) "
                                    "order by NR_PROGRAMU"));
            otworz(q, {idLogger, idProces});
        } else {
            q.setSql(
                QStringLiteral("select FIRST 1 * from NAZWY_PROGRAMOW where (ID_LOGGER = :ID and NR_PROGRAMU = :NR) "
                               "order by NR_PROGRAMU"));
            otworz(q, {idLogger, program});
        }
        zProcesu = false;
        if (q.isEmpty()) {
            nazwa = nazwaGlobalna;
        } else {
            nazwa = q.field(QStringLiteral("NAZWA_PROG")).toString();
            // The flag follows the row found, not the argument: ID_PROCES of 0 or NULL gives
            // false.
            zProcesu = q.field(QStringLiteral("ID_PROCES")).toInt() > 0;
        }
        return;
    }
    // In product mode the name is built from one of the process's identifiers. zProcesu is not set
    // on this path.
    nazwa.clear();
    if (numerIdentyfikatora < 1 || numerIdentyfikatora > 12)
        return;
    // The column name comes from the number 1..12, never from outside text.
    db::Query id(dm_.IBTransactionGet,
                 {QStringLiteral("select ID%1 as WYN from PROCES_MAIN where ID_PROCES = :P").arg(numerIdentyfikatora)});
    otworz(id, {idProces});
    if (!id.isEmpty())
        nazwa = id.field(0).toString();
    // The identifier just read becomes the search key. Without a dictionary entry for this
    // controller and kind, the raw identifier remains the name.
    db::Query slownik(dm_.IBTransactionGet, {kNazwaZeSlownika});
    otworz(slownik, {idLogger, nazwa, rodzajIdentyfikatora});
    if (!slownik.isEmpty())
        nazwa = slownik.field(0).toString();
}

QString Tdm1Nazwy::NazwaProgramuKrotko(int idLogger, int program, int idProces)
{
    double czas = 0, odchylka = 0;
    bool zProcesu = false;
    QString nazwa;
    // Product mode 0 keeps the call out of the identifier branch, so the last two zeros are never
    // used; time and deviation are thrown away.
    NazwaProgramu(czas, odchylka, zProcesu, idLogger, program, idProces, 0, 0, 0, nazwa);
    return nazwa;
}

QString Tdm1Nazwy::NazwaKroku(int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData)
{
    const DeviceProfile& profil = deviceProfile(typ);
    // Devices with step names per process go on to the query even for washing, since their stored
    // name may be more specific.
    if (mycie && !profil.stepNamesPerProcess)
        return kMycie;
    const bool zeSlownikiem = profil.stepNamesInDictionary;
    QString nazwa;
    if (!zeSlownikiem) {
        nazwa = DomyslnaNazwaKroku(krok, typ).trimmed();
    } else {
        const bool qvex700 = profil.stepNamesPerProcess;
        // The per-process query takes the row with the greatest ID_DATA. Leaving global rows
        // aside, with process rows at 3 and 8, an idData of 5 gives row 3 and an idData of 9 gives
        // row 8. Global rows compete in the same ordering without the upper limit on ID_DATA.
        db::Query& q = qvex700
            ? zapytanie(KrokQvex700,
                        QStringLiteral("select FIRST 1 NAZWA_PROG from NAZWY_KROKOW where (ID_LOGGER = :ID and "
                                       "ID_PROCES = :P and NR_PROGRAMU = :NR and ID_DATA <= :D) or ((ID_PROCES = 0 or "
                                       "ID_PROCES is null) and ID_LOGGER = :ID2 and NR_PROGRAMU = :NR2) order by "
                                       "ID_DATA desc"))
            : zapytanie(
                Krok,
                QStringLiteral("select NAZWA_PROG from NAZWY_KROKOW where ID_LOGGER = :ID and NR_PROGRAMU = :NR"));
        // idLogger and krok appear twice because the global half of the condition has its own
        // parameters, :ID2 and :NR2.
        if (qvex700)
            otworz(q, {idLogger, idProces, krok, idData, idLogger, krok});
        else
            otworz(q, {idLogger, krok});
        if (!q.isEmpty())
            nazwa = q.field(0).toString().trimmed();
        // The stored name was trimmed, so one made of blanks also falls back to the default.
        if (nazwa.isEmpty() && profil.defaultStepNames)
            nazwa = DomyslnaNazwaKroku(krok, typ).trimmed();
    }
    // The result is never empty: a single space stands for a step without a name.
    return nazwa.isEmpty() ? QStringLiteral(" ") : nazwa;
}

// Counts rows for exactly this process and ID_DATA, whereas NazwaKroku also accepts earlier and
// global rows.
int Tdm1Nazwy::JestNazwaKroku(int idLogger, int krok, int idProces, int idData)
{
    db::Query& q = zapytanie(JestKrok,
                             QStringLiteral("select count(*) from NAZWY_KROKOW where ID_LOGGER = :ID and "
                                            "NR_PROGRAMU = :NR and ID_PROCES = :P and ID_DATA = :D"));
    otworz(q, {idLogger, krok, idProces, idData});
    return q.isEmpty() ? 0 : q.field(0).toInt();
}

QString Tdm1Nazwy::DodatkiKroku(int idLogger, int krok, const QString& typ, int idProces, bool, int idData)
{
    if (!deviceProfile(typ).stepNamesPerProcess)
        return {};
    // Steps after the first may also use the preceding ID_DATA, and the descending order prefers
    // the exact one. With idData 8, step 2 takes row 8 or else row 7; step 1 takes only row 8.
    db::Query& q
        = zapytanie(Dodatki,
                    QStringLiteral("select FIRST 1 * from NAZWY_KROKOW where (ID_LOGGER = :ID and ID_PROCES = :P and "
                                   "NR_PROGRAMU = :NR and ((ID_DATA = :D) or (ID_DATA = :D1 and NR_PROGRAMU > 1))) "
                                   "order by ID_DATA desc"));
    otworz(q, {idLogger, idProces, krok, idData, idData - 1});
    if (q.isEmpty())
        return {};
    QString tekst;
    for (int i = 1; i <= 8; ++i) {
        // The values are signed 16-bit tenths: 125 shows as 12.5, and 65486 becomes -50 and shows
        // as -5.0. The decimal separator follows the system locale. Zeros are left out.
        const qint16 d = qint16(q.field(QStringLiteral("D%1").arg(i)).toInt());
        if (d != 0)
            tekst += QStringLiteral("D%1: %2  ").arg(i).arg(QLocale::system().toString(d / 10.0, 'f', 1));
    }
    return tekst.trimmed();
}

QString Tdm1Nazwy::NazwaIdentyfikatoraRodzaju(int idLogger, int n, const QString& identyfikator)
{
    // `n` becomes part of a column name below, so it must lie in 1..12; outside that range the
    // identifier is returned as it is.
    if (n < 1 || n > 12)
        return identyfikator;
    db::Query rodzaj(dm_.IBTransactionGet,
                     {QStringLiteral("select ID_NAGLOWEK%1 as RODZAJ from LOGGERS where ID_LOGGER = :ID").arg(n)});
    otworz(rodzaj, {idLogger});
    const QVariant r = rodzaj.isEmpty() ? QVariant() : rodzaj.field(0);
    db::Query slownik(dm_.IBTransactionGet, {kNazwaZeSlownika});
    // A missing controller row and a NULL kind are both searched as kind 0.
    otworz(slownik, {idLogger, identyfikator, r.isNull() ? QVariant(0) : r});
    return slownik.isEmpty() ? identyfikator : slownik.field(0).toString();
}

IdentyfikatorSlownika Tdm1Nazwy::RodzajINazwaIdentyfikatora(int idLogger, int n, const QString& identyfikator)
{
    // IDENTYFIKATORY2.IDENTYFIKATOR holds at most this many characters.
    constexpr int kDlugoscIdentyfikatora = 30;
    IdentyfikatorSlownika wynik;
    // Kind 0 stays in force when `n` is outside 1..12 or the controller has no row.
    int rodzaj = 0;
    if (n >= 1 && n <= 12) {
        db::Query q(dm_.IBTransactionGet,
                    {QStringLiteral("select ID_NAGLOWEK%1 as rodzaj from loggers where id_logger = :ID").arg(n)});
        otworz(q, {idLogger});
        rodzaj = q.isEmpty() ? 0 : q.field(0).toInt();
    }
    // A longer identifier cannot be stored in the column, so no entry could match and the query is
    // skipped.
    if (identyfikator.size() <= kDlugoscIdentyfikatora) {
        db::Query qDaneIdent(dm_.IBTransactionGet,
                             {QStringLiteral("select i.*,n.nazwa as rodzaj from   IDENTYFIKATORY2 i, IDENT_NAGLOWKI n"),
                              QStringLiteral("where i.ID_LOGGER = :ID_STEROWNIKA"), QStringLiteral("and"),
                              QStringLiteral("i.IDENTYFIKATOR = :IDENTYFIKATOR"), QStringLiteral("and"),
                              QStringLiteral("i.ID_RODZAJ=:ID_NAGLOWEK"), QStringLiteral("and"),
                              QStringLiteral("n.id_naglowek= i.ID_RODZAJ")});
        otworz(qDaneIdent, {idLogger, identyfikator, rodzaj});
        // The join requires a row in IDENT_NAGLOWKI too, so an entry whose kind has no heading
        // does not count as registered.
        if (!qDaneIdent.isEmpty()) {
            wynik.rodzaj = qDaneIdent.field(QStringLiteral("RODZAJ")).toString();
            wynik.nazwa = qDaneIdent.field(QStringLiteral("NAZWA")).toString();
            wynik.zarejestrowany = true;
            return wynik;
        }
    }
    // For an unregistered identifier the kind's heading is still looked up, while wynik.nazwa
    // stays unset.
    db::Query nazwaRodzaju(dm_.IBTransactionGet,
                           {QStringLiteral("select nazwa as rodzaj from IDENT_NAGLOWKI where id_naglowek = :ID")});
    otworz(nazwaRodzaju, {rodzaj});
    wynik.rodzaj = nazwaRodzaju.isEmpty() ? QString() : nazwaRodzaju.field(0).toString();
    return wynik;
}

// An unknown operator gives an empty text. Exceptions pass to the caller, unlike in
// NazwaOperatoraKEV.
QString Tdm1Nazwy::NazwaOperatora(int idLogger, int operatorNr)
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select NAZWA from OPERATORZY where ID_STEROWNIKA = :ID and "
                                "ID_OPERATOR = :OP")});
    otworz(q, {idLogger, operatorNr});
    return q.isEmpty() ? QString() : q.field(0).toString();
}

QString Tdm1Nazwy::NazwaOperatoraKEV(const QString& tekst)
{
    bool ok = false;
    // The operator number is the first two characters: a text starting with "07" looks up operator
    // 7.
    const int numer = tekst.left(2).toInt(&ok);
    if (!ok)
        return QStringLiteral("0");
    try {
        db::Query q(dm_.IBTransactionGet,
                    {QStringLiteral("select OPERATOR_NAME from KEV120_OPERATORS where ID_OPERATOR = :N")});
        otworz(q, {numer});
        // A number without an operator returns the whole text, while "0" marks a text without a
        // number or a failed query.
        return q.isEmpty() ? tekst : q.field(0).toString();
    } catch (const std::exception&) {
        return QStringLiteral("0");
    }
}

}  // namespace vyx
