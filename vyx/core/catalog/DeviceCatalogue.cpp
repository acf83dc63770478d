/*
 * Holds the fixed table of device models and answers questions about a model by row number or
 * device code. The raw table is compiled in; on the first row request katalog() builds from it the
 * QString rows with translated SETUP names and keeps them for the rest of the run. A code becomes
 * a row number through IndeksUrzadzenia(), which ignores case, while the family tests further down
 * compare exactly. Nothing is written after the build, so callers share the returned rows by
 * reference.
 */
#include "vyx/core/catalog/DeviceCatalogue.h"

#include <array>

#include <QCoreApplication>

#include "vyx/core/catalog/SetupParameterNames.h"

namespace vyx {

namespace {

struct Urzadzenie {
    const char* nazwa;
    const char* kod;
    int liczbaSetup;
    int ostatniIndeksLogu;
};

// Fixed order: the row number is stored in LOGGERS.DEVICETYPEINT.
const Urzadzenie kUrzadzenia[kLiczbaUrzadzen] = {
    {"TKS - 100", kTypeTks150.data(), 60, 0},
    {"TKS - 2100", kTypeTks2100.data(), 56, 0},
    {"TKS - 3021", kTypeTks3021.data(), 0, 0},
    {"P 401", kTypeZel401.data(), 0, 0},
    {"R 2348", kTypeVuv2348.data(), 0, 0},
    {"TKS - 051", kTypeTks051n.data(), 60, 0},
    {"TKS - 106", kTypeTks106n.data(), 57, 0},
    {"TKS - 700S", kTypeTk700sab.data(), 0, 0},
    {"TKS - 500", kTypeTks050n.data(), 60, 0},
    {"QVEX 500 VOD", kTypeTkr023.data(), 0, 0},
    {"TKS - 026", kTypeTks026.data(), 22, 0},
    {"KEV - 120", kTypeKev120.data(), 0, 0},
    {"HLS 2000", kTypeHls2000.data(), 97, 0},
    {"HLS 200 VOD", kTypeHlsmas.data(), 97, 0},
    {"VQ-01", kTypeBelora.data(), 60, 0},
    {"KEV - 120 Autoklaw", kTypeRav120.data(), 0, 0},
    {"KEV - 120 Uniwersalny", kTypeFyn120.data(), 0, 0},
    {"HLS 500", kTypeHls500.data(), 100, 0},
    {"HLS 500 VOD", kTypeZiz500.data(), 100, 0},
    {"HLS 500 VORL", kTypeVrl500.data(), 100, 0},
    {"PREK-50", kTypePrek50.data(), 87, 0},
    {"VQ-02", kTypeKonVq.data(), 60, 0},
    {"LICZ", kTypeLicz.data(), 60, 0},
    {"Qvex 1000", kTypeQvx1000.data(), 97, 0},
    {"Qvex 700", kTypeQvex700.data(), 97, 131071},
    {"VQ-02/qVex500", kTypeKonVqQ500.data(), 100, 0},
    {"VQ-02/TKS 026", kTypeVq026.data(), 22, 0},
};

// Fills the list with 100 empty names so that an index 0..99 can be assigned or read at once;
// without them the indexed write in Katalog and the at() in NazwaParametruSetup() would go out of
// range.
WierszKatalogu pustyWiersz()
{
    WierszKatalogu w;
    for (int i = 0; i < kLiczbaParametrowSetup; ++i)
        w.nazwySetup << QString();
    return w;
}

struct Katalog {
    std::array<WierszKatalogu, kLiczbaUrzadzen> wiersze;
    WierszKatalogu pusty = pustyWiersz();

    Katalog()
    {
        for (int r = 0; r < kLiczbaUrzadzen; ++r) {
            WierszKatalogu& w = wiersze[r];
            w = pustyWiersz();
            w.nazwa = QString::fromUtf8(kUrzadzenia[r].nazwa);
            w.kod = QString::fromUtf8(kUrzadzenia[r].kod);
            w.liczbaSetup = kUrzadzenia[r].liczbaSetup;
            w.ostatniIndeksLogu = kUrzadzenia[r].ostatniIndeksLogu;
            // The translation is looked up now, not at display, so a language installed after the
            // first row request does not change these names. n.index must lie within 0..99.
            for (const SetupName& n : setupNamesOfRow(r))
                w.nazwySetup[n.index] = QCoreApplication::translate("vyx::SetupParameterNames", n.name);
        }
    }
};

const Katalog& katalog()
{
    static const Katalog k;
    return k;
}

}  // namespace

const WierszKatalogu& WierszUrzadzenia(int wiersz)
{
    const Katalog& k = katalog();
    // Rows 0 to 26 pass. The -1 that IndeksUrzadzenia() gives for an unknown code ends here too,
    // so callers get a usable row instead of a bad index.
    if (wiersz < 0 || wiersz >= kLiczbaUrzadzen)
        return k.pusty;
    return k.wiersze[wiersz];
}

const WierszKatalogu& WierszUrzadzenia(const QString& kod)
{
    return WierszUrzadzenia(IndeksUrzadzenia(kod));
}

int IndeksUrzadzenia(const QString& kod)
{
    // Searches the raw table rather than katalog(), so a lookup neither builds the rows nor fixes
    // the language of the SETUP names.
    for (int r = 0; r < kLiczbaUrzadzen; ++r) {
        if (kod.compare(QLatin1String(kUrzadzenia[r].kod), Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

QString NazwaTypuSterownika(const QString& kod, bool przezKonwerter)
{
    // Only a capital X cuts: "tks026X5" becomes "TKS026" and gives "TKS - 026", while "qvx1000"
    // stays whole. The cut has to come before toUpper(), which would turn the small x into a
    // capital one.
    const qsizetype x = kod.indexOf(QLatin1Char('X'));
    const QString szukany = (x < 0 ? kod : kod.left(x)).toUpper();
    QString nazwa;
    for (int r = 0; r < kLiczbaUrzadzen; ++r) {
        if (QString::fromLatin1(kUrzadzenia[r].kod).toUpper() == szukany) {
            nazwa = QString::fromUtf8(kUrzadzenia[r].nazwa);
            break;
        }
    }
    if (!nazwa.isEmpty() && przezKonwerter)
        nazwa += QStringLiteral(" (VQ-02)");
    return nazwa;
}

bool isOneOf(QStringView code, std::initializer_list<QLatin1StringView> codes)
{
    for (QLatin1StringView c : codes)
        if (code == c)
            return true;
    return false;
}

bool isTerminal(QStringView code)
{
    return isOneOf(code, {kTypeFyn120, kTypeKev120, kTypeRav120});
}

bool isHlsFamily(QStringView code)
{
    return isOneOf(code,
                   {kTypeHls2000, kTypeHlsmas, kTypeBelora, kTypeHls500, kTypeZiz500, kTypeVrl500, kTypeQvx1000,
                    kTypeKonVq, kTypeKonVqQ500});
}

bool isHlsDirect(QStringView code)
{
    return isHlsFamily(code) && !isBehindVq02(code);
}

bool isBehindVq02(QStringView code)
{
    return isOneOf(code, {kTypeKonVq, kTypeKonVqQ500, kTypeVq026});
}

bool readsHlsLogPages(QStringView code)
{
    return isHlsFamily(code) || code == kTypeVq026;
}

bool numbersSetupFromF01(QStringView code)
{
    return isOneOf(
        code,
        {kTypeQvex700, kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeHls2000, kTypeQvx1000, kTypeHlsmas, kTypeVq026});
}

// Not the same set as numbersSetupFromF01(): qvex700 and vq-026 are only there, kon-vq-q500 only
// here, so a new type must be weighed for each list separately.
bool setupRowsFromPositionOne(QStringView code)
{
    return isOneOf(code,
                   {kTypeHls500, kTypeHls2000, kTypeQvx1000, kTypeHlsmas, kTypeZiz500, kTypeVrl500, kTypeKonVqQ500});
}

bool isTks026(QStringView code)
{
    return isOneOf(code, {kTypeTks026, kTypeVq026});
}

bool isTks2100Family(QStringView code)
{
    return isOneOf(code, {kTypeTks2100, kTypeTks106n, kTypeTks150});
}

bool isTks050Family(QStringView code)
{
    return isOneOf(code, {kTypeTks050n, kTypeTks051n});
}

namespace {

// The prefix of a TKS controller's identification answer.
constexpr QLatin1StringView kTksAnswerPrefix{"TYP: "};

bool isCodeOrAnswer(QStringView code, QLatin1StringView type)
{
    // The prefix is 5 characters with its space, so "TYP: tk700sab" is compared from position 5
    // on; what follows must be the code and nothing more.
    return code == type || (code.startsWith(kTksAnswerPrefix) && code.mid(kTksAnswerPrefix.size()) == type);
}

}  // namespace

bool isTk700sab(QStringView code)
{
    return isCodeOrAnswer(code, kTypeTk700sab);
}

bool isVuv2348(QStringView code)
{
    return isCodeOrAnswer(code, kTypeVuv2348);
}

bool hasTksRegisterClock(QStringView code)
{
    // tk700sab goes through isTk700sab(), so its "TYP: " form counts as well; the other eight
    // match by bare code only.
    return isOneOf(code,
                   {kTypeTks150, kTypeTks3021, kTypeTks2100, kTypeTks051n, kTypeTks050n, kTypeTks106n, kTypeTks026,
                    kTypeZel401})
        || isTk700sab(code);
}

bool JestStanemPracy(quint8 stan)
{
    switch (stan) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        return true;
    default:
        return false;
    }
}

QString TypZastepczyVQ(const QString& kod, const QString& zastepczy)
{
    if (kod == kTypeKonVq || kod == kTypeKonVqQ500)
        return zastepczy;
    return kod;
}

QString NazwaParametruSetup(int wiersz, int indeks)
{
    if (indeks < 0 || indeks >= kLiczbaParametrowSetup)
        return QString();
    return WierszUrzadzenia(wiersz).nazwySetup.at(indeks);
}

int LiczbaNazwSetup(int wiersz)
{
    if (wiersz < 0 || wiersz >= kLiczbaUrzadzen)
        return 0;
    return int(setupNamesOfRow(wiersz).size());
}

int LiczbaWierszySiatkiSetup(const QString& kod)
{
    // "kon-vq" is looked up as "hls-500" and gives 100 rows, not the 60 of its own table row. A
    // known model with count 0, such as "kev120", gives 0; only an unknown code gives 1.
    const int wiersz = IndeksUrzadzenia(TypZastepczyVQ(kod, kTypeHls500));
    if (wiersz < 0)
        return 1;
    return kUrzadzenia[wiersz].liczbaSetup;
}

}  // namespace vyx
