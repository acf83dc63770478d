/*
 * Builds the lists of column names for reading, inserting and updating a controller's settings
 * row. Small helper groups (common columns, identifiers, thresholds, channels, network) are joined
 * in a different mix and order for each ZakresKolumn, so a column added to a group reaches each
 * list that uses that group. The lists are built anew on each call and share no state.
 * KolumnySetup stands apart and yields a plain run of numbered names.
 */
#include "vyx/core/catalog/ControllerColumns.h"

namespace vyx {

namespace {

// Puts each number from `od` to `doN`, both ends included, in place of %1: "MAXK%1" with 1 and 3
// gives MAXK1, MAXK2, MAXK3. The list is empty when `od` is above `doN`.
QStringList numerowane(const char* wzor, int od, int doN)
{
    QStringList l;
    for (int n = od; n <= doN; ++n)
        l << QString::fromLatin1(wzor).arg(n);
    return l;
}

// Read and written by every routine.
QStringList wspolne()
{
    QStringList l{"CAPTION_LOGGER",
                  "COM",
                  "ADDRESS485",
                  "BAUDRATE",
                  "DEVICECODE",
                  "ERASEBUFFER",
                  "DEVICETYPEINT",
                  "DEVICETYPE",
                  "PROTOCOL",
                  "POS_X",
                  "POS_Y",
                  "POS_PAGE",
                  "ACTIVE_STATUS",
                  "FORMAT_TEMPERATURE",
                  "READ_MAX_PAGE_NUM_KEV120",
                  "PODZIEL_ID_WYROBU"};
    l << numerowane("DLUGOSC_PODZIAL_%1", 1, 8);
    return l;
}

QStringList identyfikatory()
{
    QStringList l{"HLS_IDENT_STARY", "HLS_IDENT_PREFIX", "HLS_IDENT_PREFIX_DL",
                  "LD_CONTROL",      "TYP_PRODUKTU",     "NUMER_PRODUKTU"};
    l << numerowane("ID_NAGLOWEK%1", 1, 12);
    return l;
}

QStringList progi()
{
    // Grouped by kind, not by number: the three MAXK come first, then the three MINK, then the
    // three types.
    return numerowane("MAXK%1", 1, 3) + numerowane("MINK%1", 1, 3) + numerowane("TYP_WARTOSCI%1", 1, 3);
}

QStringList kanaly()
{
    // All 13 names come before the 13 units, so a channel's name and unit lie 13 places apart.
    return numerowane("KANAL%1_NAZWA", 1, 13) + numerowane("KANAL%1_JEDN", 1, 13);
}

QStringList lan()
{
    return {"NUMER_SERYJNY", "LAN_ACTIVE", "LAN_IP"};
}

}  // namespace

QStringList KolumnySterownika(ZakresKolumn zakres)
{
    switch (zakres) {
    case ZakresKolumn::Pelny:
        return QStringList{"ID_LOGGER"} + wspolne()
            + QStringList{"AUTO_SYNCHR_TIME", "READ_ADDRESSPREVREG", "READ_ADDRESSLASTREG"} + identyfikatory() + progi()
            + kanaly() + numerowane("IKONAP%1", 1, 32) + QStringList{"FTP_ID", "FTP_DIR", "TKS026"} + lan()
            + QStringList{"STRONA_KODOWA", "STRONA_WYBRANA"};
    case ZakresKolumn::Krotki:
        return QStringList{"ID_LOGGER"} + wspolne() + identyfikatory();
    case ZakresKolumn::Watek:
        // Unlike the full list, this one leaves out READ_ADDRESSLASTREG, the channels, icons, FTP
        // columns and code pages.
        return QStringList{"ID_LOGGER"} + wspolne() + QStringList{"AUTO_SYNCHR_TIME", "READ_ADDRESSPREVREG"}
        + identyfikatory() + progi() + lan();
    case ZakresKolumn::Wstawienie:
        // No ID_LOGGER, identifiers, thresholds, icons, FTP or LAN columns here: a row inserted
        // from this list gets no value for them from it.
        return wspolne() + QStringList{"AUTO_SYNCHR_TIME"} + kanaly() + QStringList{"STRONA_KODOWA", "STRONA_WYBRANA"};
    case ZakresKolumn::Zmiana:
        // ID_LOGGER is absent, so a statement setting these columns leaves the row's number alone;
        // the two READ_ADDRESS columns are likewise read but not updated.
        return wspolne() + QStringList{"AUTO_SYNCHR_TIME"} + identyfikatory() + progi() + kanaly()
            + numerowane("IKONAP%1", 1, 32) + QStringList{"FTP_ID", "FTP_DIR", "TKS026"} + lan()
            + QStringList{"STRONA_KODOWA", "STRONA_WYBRANA"};
    }
    // Reached only by a value outside the enumerators, which gives an empty list.
    return {};
}

QStringList KolumnySetup()
{
    QStringList l;
    for (int i = 0; i < 100; ++i)
        l << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

}  // namespace vyx
