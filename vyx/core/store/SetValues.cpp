// Operator actions and step names.

#include "vyx/core/store/ProcessStore.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/store/StoreValues.h"

using namespace store;

int ProcessStore::DodajDzialanieOperatora(int idLogger, int menuEntry, double time, int operatorNr)
{
    return insertNextNumber(
        QStringLiteral("select max(NR) as MAKS from DZIALANIA_OPER"), {},
        QStringLiteral("insert into DZIALANIA_OPER (NR, ID_LOGGER, DATA, NR_MENU, OPERATOR) values (?, ?, ?, ?, ?)"),
        [&](int nr) {
            return QVariantList{nr, idLogger, timestampValue(time), menuEntry, operatorNr};
        });
}

int ProcessStore::NumerKrokuPoNazwie(const QString& name, int idLogger)
{
    const QString trimmed = name.trimmed();
    const QString findSql = QStringLiteral(
        "select first 1 NR_PROGRAMU from NAZWY_KROKOW where (ID_PROCES = 0 or ID_PROCES is null) and ID_LOGGER = ? "
        "and upper(NAZWA_PROG) = ? order by NR_PROGRAMU");
    const auto find = [&]() -> int {
        try {
            const auto row = selectFirst(findSql, {idLogger, trimmed.toUpper()});
            return row ? row->value(QStringLiteral("NR_PROGRAMU")).toInt() : 0;
        } catch (const db::Error& e) {
            statementFailed(findSql, e.message());
            return -1;
        }
    };
    const int found = find();
    if (found != 0)
        return found;
    // Another writer may add the same name meanwhile: after a conflict the name is looked
    // up again before the next number is tried.
    const int number = insertNextNumber(
        QStringLiteral("select max(NR_PROGRAMU) as MAKS from NAZWY_KROKOW where ID_LOGGER = ? "
                       "and (ID_PROCES = 0 or ID_PROCES is null)"),
        {idLogger},
        QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (?, ?, ?, 0)"),
        [&](int nr) {
            return QVariantList{idLogger, nr, trimmed};
        },
        find);
    if (number <= 0)
        return number;
    // The other writer may have stored the name between our look-up and our insert, under a
    // smaller number (it committed first). The smaller number stays; ours goes again.
    const int first = find();
    if (first > 0 && first < number) {
        change(QStringLiteral("delete from NAZWY_KROKOW where ID_LOGGER = ? and NR_PROGRAMU = ? and ID_PROCES = 0"),
               {idLogger, number});
        return first;
    }
    return number;
}
