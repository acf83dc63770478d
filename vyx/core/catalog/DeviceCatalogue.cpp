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
    {"TKS - 100", "tks150", 60, 0},
    {"TKS - 2100", "tks2100", 56, 0},
    {"TKS - 3021", "tks3021", 0, 0},
    {"P 401", "zel401", 0, 0},
    {"R 2348", "vuv2348", 0, 0},
    {"TKS - 051", "tks051n", 60, 0},
    {"TKS - 106", "tks106n", 57, 0},
    {"TKS - 700S", "tk700sab", 0, 0},
    {"TKS - 500", "tks050n", 60, 0},
    {"QVEX 500 VOD", "tkr023", 0, 0},
    {"TKS - 026", "tks026", 22, 0},
    {"KEV - 120", "kev120", 0, 0},
    {"HLS 2000", "hls2000", 97, 0},
    {"HLS 200 VOD", "hlsmas", 97, 0},
    {"VQ-01", "belora", 60, 0},
    {"KEV - 120 Autoklaw", "rav120", 0, 0},
    {"KEV - 120 Uniwersalny", "fyn120", 0, 0},
    {"HLS 500", "hls-500", 100, 0},
    {"HLS 500 VOD", "ziz-500", 100, 0},
    {"HLS 500 VORL", "vrl-500", 100, 0},
    {"PREK-50", "prek-50", 87, 0},
    {"VQ-02", "kon-vq", 60, 0},
    {"LICZ", "licz--", 60, 0},
    {"Qvex 1000", "qvx1000", 97, 0},
    {"Qvex 700", "qvex700", 97, 131071},
    {"VQ-02/qVex500", "kon-vq-q500", 100, 0},
    {"VQ-02/TKS 026", "vq-026", 22, 0},
};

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
    for (int r = 0; r < kLiczbaUrzadzen; ++r) {
        if (kod.compare(QLatin1String(kUrzadzenia[r].kod), Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

QString NazwaTypuSterownika(const QString& kod, bool przezKonwerter)
{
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
    if (kod == QLatin1String("kon-vq") || kod == QLatin1String("kon-vq-q500"))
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
    const int wiersz = IndeksUrzadzenia(TypZastepczyVQ(kod, QStringLiteral("hls-500")));
    if (wiersz < 0)
        return 1;
    return kUrzadzenia[wiersz].liczbaSetup;
}

}  // namespace vyx
