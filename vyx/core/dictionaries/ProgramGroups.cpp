/*
 * Builds the statements for a group's programs and converts their times between minutes and text.
 * Times are stored as whole minutes: czasDoPola and czasZPola form a pair for the edit field,
 * while czasDoSiatki only formats for display. Writes go through wykonajPolecenia, which takes the
 * values in the order of the placeholders.
 */
#include "vyx/core/dictionaries/ProgramGroups.h"

#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx::GrupyProgramow {

QString zapytanieProgramow(const QString& sortowanie)
{
    // Anything but NAZWA, an empty text included, sorts by number. A column name in "order by"
    // cannot be bound, so only one of these two literals is ever appended.
    const QString pole = sortowanie.compare(QLatin1String("NAZWA"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("NAZWA")
        : QStringLiteral("ID_PROGRAMU");
    return QStringLiteral("select * from PROG_W_GR\nwhere ID_GRUPY = :ID_GRUPY\norder by ") + pole;
}

QString czasDoPola(int minuty)
{
    // 754 minutes give "012:34". Three hour digits hold up to 59999 minutes ("999:59"); from 60000
    // on the text grows by a digit and czasZPola no longer finds its parts in place.
    return QString::asprintf("%3.3d:%2.2d", minuty / 60, minuty % 60);
}

std::optional<int> czasZPola(const QString& tekst)
{
    if (tekst.size() < 6)
        return std::nullopt;
    bool okG = false, okM = false;
    // The character between the parts is skipped without a test. "012:34" gives "012" and "34", so
    // 12 * 60 + 34 = 754.
    const QString g = tekst.mid(0, 3), m = tekst.mid(4, 2);
    // toInt alone would accept blanks and signs, so a half-filled field such as " 12:34" has to be
    // refused here.
    for (const QString& czesc : {g, m})
        for (QChar c : czesc)
            if (!c.isDigit())
                return std::nullopt;
    const int godziny = g.toInt(&okG), minuty = m.toInt(&okM);
    if (!okG || !okM)
        return std::nullopt;
    // Minutes above 59 are carried over: "001:75" gives 135.
    return godziny * 60 + minuty;
}

QString czasDoSiatki(int minuty)
{
    // The hours are not padded: 65 minutes give "1:05".
    return QString::asprintf("%d:%2.2d", minuty / 60, minuty % 60);
}

int nastepnyProgram(Tdm1& dm, int idGrupy)
{
    return nastepnyNumerSlownika(
        dm, QStringLiteral("select max(ID_PROGRAMU) as maks from PROG_W_GR where ID_GRUPY = :ID_GRUPY"), {idGrupy});
}

bool jestProgram(Tdm1& dm, int idGrupy, int numer)
{
    return jestWierszSlownika(
        dm, QStringLiteral("select * from PROG_W_GR where ID_GRUPY = :ID_GRUPY and ID_PROGRAMU = :ID_PROGRAMU"),
        {idGrupy, numer});
}

bool dodajProgram(Tdm1& dm, int idGrupy, int numer, const QString& nazwa, int minuty, int odchylka)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, "
                                             "ODCHYLKA) values (:ID_GRUPY,:ID_PROGRAMU,:NAZWA,:SZAC_CZAS,:ODCHYLKA)"),
                              {idGrupy, numer, nazwa, minuty, odchylka}}});
}

bool zmienProgram(Tdm1& dm, int idGrupy, int numer, const QString& nazwa, int minuty, int odchylka)
{
    // The key values come last, as in the where clause; the insert above has them first.
    return wykonajPolecenia(dm,
                            {{QStringLiteral("update PROG_W_GR set NAZWA=:NAZWA, SZAC_CZAS=:SZAC_CZAS, "
                                             "ODCHYLKA=:ODCHYLKA where ID_GRUPY = :ID_GRUPY and ID_PROGRAMU = "
                                             ":ID_PROGRAMU"),
                              {nazwa, minuty, odchylka, idGrupy, numer}}});
}

bool usunProgram(Tdm1& dm, int idGrupy, int numer)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from PROG_W_GR where ID_GRUPY = :ID_GRUPY and ID_PROGRAMU = :ID_PROGRAMU"),
          {idGrupy, numer}}});
}

bool usunGrupe(Tdm1& dm, int idGrupy)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("delete from PROG_W_GR where ID_GRUPY = :ID_GRUPY"), {idGrupy}},
                             {QStringLiteral("delete from GRUPY_PROGRAMOW where ID_GRUPY = :ID_GRUPY"), {idGrupy}}});
}

}  // namespace vyx::GrupyProgramow
