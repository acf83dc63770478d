/*
 * Moves single values between a controller settings record and its table columns, chosen by column
 * name. Both directions go through pole(), which finds the field behind a name, so reading and
 * writing share one mapping. The kind of pointer it returns then decides the conversion: numbers,
 * flags, thresholds and texts each have their own. A name without a field throws
 * std::invalid_argument in either direction.
 */
#include "vyx/core/catalog/ControllerRecordIo.h"

#include <stdexcept>

namespace vyx {

namespace {

// The number n of a column "<prefix>n<suffix>" when it lies in 1..count; 0 otherwise.
int numer(const QString& kolumna, QLatin1String prefix, int count, QLatin1String suffix = QLatin1String(""))
{
    // A column that does not fit gives 0, which pole() takes as false in its conditions and goes
    // on to the next pattern.
    if (!kolumna.startsWith(prefix) || !kolumna.endsWith(suffix))
        return 0;
    const QString srodek = kolumna.mid(prefix.size(), kolumna.size() - prefix.size() - suffix.size());
    bool ok = false;
    const int n = srodek.toInt(&ok);
    // Comparing with the number written back admits just one spelling per field: "MAXK1" gives 1,
    // while "MAXK01" also parses to 1 but is refused because "01" differs from "1". With a count
    // of 3, "MAXK4" is refused too.
    if (!ok || n < 1 || n > count || srodek != QString::number(n))
        return 0;
    return n;
}

// Never returns, so pole() cannot hand back a Pole with no pointer set.
[[noreturn]] void nieznana(const QString& kolumna)
{
    throw std::invalid_argument("no column of the controller settings: " + kolumna.toStdString());
}

// Pointers to the fields behind a column: exactly one is set.
struct Pole {
    qint32* i32 = nullptr;
    quint8* u8 = nullptr;
    qint16* i16 = nullptr;
    bool* b = nullptr;
    // A threshold: held as a double in the record, but passed through ProgDoKolumny and
    // ProgZKolumny on its way to and from the column.
    double* prog = nullptr;
    QString* tekst = nullptr;
    // The default of -1 means no cut.
    int dlugosc = -1;  // a text cut to this length when read
};

// The pointers lead into `r` itself, so the result must not outlive the record. Fixed names are
// tried first, then the numbered patterns, whose numbers start at 1 while the arrays start at 0:
// DLUGOSC_PODZIAL_1 is element 0. A new column needs a branch here before either direction accepts
// it.
Pole pole(TSterownikUstawienia& r, const QString& k)
{
    Pole p;
    // The comparison is exact and case-sensitive: "com" does not find COM.
    const auto is = [&k](const char* nazwa) { return k == QLatin1String(nazwa); };
    if (is("ID_LOGGER"))
        p.i32 = &r.ID_LOGGER;
    else if (is("CAPTION_LOGGER"))
        p.tekst = &r.CAPTION_LOGGER;
    else if (is("COM"))
        p.u8 = &r.COM;
    else if (is("BAUDRATE"))
        p.i32 = &r.BAUDRATE;
    else if (is("ADDRESS485"))
        p.u8 = &r.ADDRESS485;
    else if (is("PROTOCOL"))
        p.i32 = &r.PROTOCOL;
    else if (is("READ_ADDRESSPREVREG"))
        p.i32 = &r.READ_ADDRESSPREVREG;
    else if (is("READ_ADDRESSLASTREG"))
        p.i32 = &r.READ_ADDRESSLASTREG;
    else if (is("DEVICETYPEINT"))
        p.i32 = &r.DEVICETYPEINT;
    else if (is("DEVICETYPE"))
        p.tekst = &r.DEVICETYPE;
    else if (is("DEVICECODE"))
        p.tekst = &r.DEVICECODE;
    else if (is("ERASEBUFFER"))
        p.i32 = &r.ERASEBUFFER;
    else if (is("POS_X"))
        p.i32 = &r.POS_X;
    else if (is("POS_Y"))
        p.i32 = &r.POS_Y;
    else if (is("POS_PAGE"))
        p.i32 = &r.POS_PAGE;
    else if (is("ACTIVE_STATUS"))
        p.i32 = &r.ACTIVE_STATUS;
    else if (is("FORMAT_TEMPERATURE"))
        p.tekst = &r.FORMAT_TEMPERATURE;
    else if (is("READ_MAX_PAGE_NUM_KEV120"))
        p.i16 = &r.READ_MAX_PAGE_NUM_KEV120;
    else if (is("PODZIEL_ID_WYROBU"))
        p.b = &r.PODZIEL_ID_WYROBU;
    else if (is("HLS_IDENT_STARY"))
        p.b = &r.HLS_IDENT_STARY;
    else if (is("HLS_IDENT_PREFIX"))
        p.b = &r.HLS_IDENT_PREFIX;
    else if (is("HLS_IDENT_PREFIX_DL"))
        p.i32 = &r.HLS_IDENT_PREFIX_DL;
    else if (is("AUTO_SYNCHR_TIME"))
        p.b = &r.AUTO_SYNCHR_TIME;
    else if (is("LD_CONTROL"))
        p.b = &r.LD_CONTROL;
    else if (is("TYP_PRODUKTU"))
        p.i32 = &r.TYP_PRODUKTU;
    else if (is("NUMER_PRODUKTU"))
        p.i32 = &r.NUMER_PRODUKTU;
    else if (is("FTP_ID"))
        p.i32 = &r.FTP_ID;
    else if (is("FTP_DIR")) {
        // Of the texts, only this one and LAN_IP carry a length limit.
        p.tekst = &r.FTP_DIR;
        p.dlugosc = TSterownikUstawienia::kDlugoscFtpDir;
    } else if (is("NUMER_SERYJNY"))
        p.i32 = &r.NUMER_SERYJNY;
    else if (is("LAN_ACTIVE"))
        p.i32 = &r.LAN_ACTIVE;
    else if (is("LAN_IP")) {
        p.tekst = &r.LAN_IP;
        p.dlugosc = TSterownikUstawienia::kDlugoscLanIp;
    } else if (is("TKS026"))
        p.b = &r.TKS026;
    else if (is("STRONA_KODOWA"))
        p.i32 = &r.STRONA_KODOWA;
    else if (is("STRONA_WYBRANA"))
        p.i32 = &r.STRONA_WYBRANA;
    else if (int n = numer(k, QLatin1String("DLUGOSC_PODZIAL_"), TSterownikUstawienia::kLiczbaPodzialow))
        p.i32 = &r.DLUGOSC_PODZIAL[n - 1];
    else if (int n = numer(k, QLatin1String("ID_NAGLOWEK"), TSterownikUstawienia::kLiczbaIdentyfikatorow))
        p.i32 = &r.ID_NAGLOWEK[n - 1];
    else if (int n = numer(k, QLatin1String("KANAL"), TSterownikUstawienia::kLiczbaKanalow, QLatin1String("_NAZWA")))
        p.tekst = &r.KANAL_NAZWA[n - 1];
    else if (int n = numer(k, QLatin1String("KANAL"), TSterownikUstawienia::kLiczbaKanalow, QLatin1String("_JEDN")))
        p.tekst = &r.KANAL_JEDN[n - 1];
    else if (int n = numer(k, QLatin1String("MAXK"), TSterownikUstawienia::kLiczbaProgow))
        p.prog = &r.MAXK[n - 1];
    else if (int n = numer(k, QLatin1String("MINK"), TSterownikUstawienia::kLiczbaProgow))
        p.prog = &r.MINK[n - 1];
    else if (int n = numer(k, QLatin1String("TYP_WARTOSCI"), TSterownikUstawienia::kLiczbaProgow))
        p.i32 = &r.TYP_WARTOSCI[n - 1];
    else if (int n = numer(k, QLatin1String("IKONAP"), TSterownikUstawienia::kLiczbaIkon))
        p.i32 = &r.IKONAP[n - 1];
    else
        nieznana(k);
    return p;
}

}  // namespace

QVariant WartoscDoKolumny(const TSterownikUstawienia& r, const QString& kolumna)
{
    // The cast lets the reader share pole() with the writer; the pointers are only read from here,
    // so the record stays unchanged.
    const Pole p = pole(const_cast<TSterownikUstawienia&>(r), kolumna);
    if (p.i32)
        return *p.i32;
    // The small integer fields go out as int, so the variant holds an ordinary integer type.
    if (p.u8)
        return int(*p.u8);
    if (p.i16)
        return int(*p.i16);
    // Flags are stored as 1 and 0, the form UstawZKolumny reads back.
    if (p.b)
        return *p.b ? 1 : 0;
    if (p.prog)
        return ProgDoKolumny(*p.prog);
    // With all the other kinds ruled out, the text pointer is the one set. The text goes out
    // whole: the length limit applies only on reading.
    return *p.tekst;
}

void UstawZKolumny(TSterownikUstawienia& r, const QString& kolumna, const QVariant& wartosc)
{
    const Pole p = pole(r, kolumna);
    // Texts are dealt with first, since everything below needs a number. A NULL column leaves the
    // text empty.
    if (p.tekst) {
        const QString t = wartosc.toString();
        *p.tekst = p.dlugosc >= 0 ? t.left(p.dlugosc) : t;
        return;
    }
    // NULL counts as 0, and so does a value that does not convert to a number, because
    // toLongLong() then returns 0.
    const qint64 liczba = wartosc.isNull() ? 0 : wartosc.toLongLong();
    // The field's type picks the conversion. A flag is true for exactly 1, so 0, 2 and NULL all
    // read as false; a threshold is first narrowed to 32 bits and then converted by ProgZKolumny.
    if (p.i32)
        *p.i32 = qint32(liczba);
    else if (p.u8)
        *p.u8 = quint8(liczba);
    else if (p.i16)
        *p.i16 = qint16(liczba);
    else if (p.b)
        *p.b = liczba == 1;
    else if (p.prog)
        *p.prog = ProgZKolumny(qint32(liczba));
}

}  // namespace vyx
