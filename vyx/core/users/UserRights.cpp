/*
 * Converts user rights between stored levels, pick-list positions and display texts, with one
 * array behind both index lookups, the membership test and the list of texts, so that they agree
 * on the order.
 */
#include "vyx/core/users/UserRights.h"

#include <QCoreApplication>

namespace vyx {

namespace {

// The order is that of the list, not of the numbers: index 3 is level 100 and index 4 is level 99.
constexpr int kPoziomyListy[] = {kPoziomBrak, kPoziomMinimum, kPoziomOperator, kPoziomAdministrator, kPoziomTechnolog};

}  // namespace

QString TekstUprawnien(int poziom)
{
    if (poziom == 0)
        return QCoreApplication::translate("vyx::UserRights", "<Отсутствие>");
    if (poziom == 1)
        return QCoreApplication::translate("vyx::UserRights", "Минимум");
    if (poziom >= 50 && poziom <= 98)
        return QCoreApplication::translate("vyx::UserRights", "Оператор");
    if (poziom == 99)
        return QCoreApplication::translate("vyx::UserRights", "Технолог");
    if (poziom >= 100 && poziom <= 255)
        return QCoreApplication::translate("vyx::UserRights", "Администратор");
    return {};
}

int PoziomUprawnienZIndeksu(int indeks)
{
    if (indeks < 0 || indeks >= int(std::size(kPoziomyListy)))
        return 0;
    return kPoziomyListy[indeks];
}

int IndeksZPoziomuUprawnien(int poziom)
{
    for (int i = 0; i < int(std::size(kPoziomyListy)); ++i)
        if (kPoziomyListy[i] == poziom)
            return i;
    // Level 75 ends here with 0, just as level 0 does, so PoziomNaLiscie has to tell the two
    // apart.
    return 0;
}

bool PoziomNaLiscie(int poziom)
{
    for (int p : kPoziomyListy)
        if (p == poziom)
            return true;
    return false;
}

QStringList ListaUprawnien()
{
    QStringList lista;
    for (int p : kPoziomyListy)
        lista << TekstUprawnien(p);
    return lista;
}

}  // namespace vyx
