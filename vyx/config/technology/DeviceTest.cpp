#include "vyx/config/technology/DeviceTest.h"

#include <exception>

#include <QCoreApplication>

#include "common/bus/Frame.h"
#include "common/bus/TOdczyty.h"
#include "common/platform/WorkerThread.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/RozpoznanieTypu.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

constexpr int kProbyTestu = 3;
constexpr int kCzasOdczytuMs = 1000;
constexpr int kProbyLan = 2;
// Identification and terminal reads are asked for the texts of protocol 1; a record's 0
// would read nothing.
constexpr int kProtokolTestu = 1;
constexpr quint8 kRodzinaKev120 = 31;
constexpr quint8 kRodzinaRav120 = 32;
constexpr quint8 kRodzinaFyn120 = 33;
constexpr int kDlugoscWersjiTerminala = 28;

struct TekstyTestu {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

// The terminal families: true when a terminal answered (its family, version and page limit
// in `o`).
bool terminal(TFkomunikacja& kom, const PolaczenieTestu& p, OdpowiedzUrzadzenia& o)
{
    const TSterownikUstawienia& u = p.u;
    TDaneTerminala dane;
    if (CzytajDaneTerminala(kom, u.COM, u.ADDRESS485, dane, QString(kTypeKev120), kProtokolTestu, u.BAUDRATE,
                            kStronaTerminali)
        == 0) {
        switch (dane.UstawienieB) {
        case kRodzinaKev120:
            o.typ = QString(kTypeKev120);
            break;
        case kRodzinaRav120:
            o.typ = QString(kTypeRav120);
            break;
        case kRodzinaFyn120:
            o.typ = QString(kTypeFyn120);
            break;
        default:
            break;  // another family byte leaves the type as it was
        }
        o.wynik = 0;
        o.jestTerminal = true;
        o.wersjaTerminala = dane.Wersja.left(kDlugoscWersjiTerminala);
        o.limitStron = dane.Licznik;
        return true;
    }
    return false;
}

// The terminal families, then the Prek-50, when nothing of the bus families answered.
void innaRodzina(TFkomunikacja& kom, const PolaczenieTestu& p, OdpowiedzUrzadzenia& o)
{
    if (terminal(kom, p, o))
        return;
    const int adres = p.u.ADDRESS485;
    QByteArray odpowiedz;
    TParamTrans param = p.param;
    // A second at most; less when the test's own time-out is shorter.
    if (param.ReadTotalTimeoutConstant <= 0 || param.ReadTotalTimeoutConstant > kCzasOdczytuMs)
        param.ReadTotalTimeoutConstant = kCzasOdczytuMs;
    o.wynik = kTestNicNieOdpowiada;
    if (CzytajIdentyfikacjePREK50(kom, odpowiedz, static_cast<std::uint8_t>(adres), param) == 0 && odpowiedz.size() > 5
        && odpowiedz.at(5) == '2') {
        o.typ = QString(kTypePrek50);
        o.wynik = 0;
    }
}

// Hands the test's cancel check to the bus master for the calling thread while it lives.
class PrzerwanieTestu {
public:
    explicit PrzerwanieTestu(const std::function<bool()>& przerwano) { TFkomunikacja::ustawPrzerwanieWatku(przerwano); }
    ~PrzerwanieTestu() { TFkomunikacja::ustawPrzerwanieWatku({}); }
    PrzerwanieTestu(const PrzerwanieTestu&) = delete;
    PrzerwanieTestu& operator=(const PrzerwanieTestu&) = delete;
};

}  // namespace

TParamTrans ParametryTestu(int indeksPortu, const QString& tekstPredkosci, int czasOdczytuMs)
{
    TParamTrans p;
    p.port = indeksPortu + 1;
    p.predkosc = WezIndeksBaudRate(tekstPredkosci, 6);
    p.IlePowtorzen = kProbyTestu;
    p.ReadTotalTimeoutConstant = czasOdczytuMs;
    return p;
}

OdpowiedzUrzadzenia RozpoznajUrzadzenie(TFkomunikacja& kom, TFormLan& lan, const PolaczenieTestu& p,
                                        const QString& typPrzedTestem, const std::function<void(int)>& postep)
{
    OdpowiedzUrzadzenia o;
    o.typ = typPrzedTestem;
    const PrzerwanieTestu przerwanie(p.przerwano);
    const auto przerwano = [&] {
        if (p.przerwano && p.przerwano()) {
            o.przerwany = true;
            o.wynik = bus::ResultWorkEnding;
            o.typ = typPrzedTestem;
        }
        return o.przerwany;
    };
    const TSterownikUstawienia& u = p.u;
    const bool przezLan = u.LAN_ACTIVE != 0;
    const auto adres = static_cast<std::uint8_t>(u.ADDRESS485);
    try {
        // A controller already known as a terminal is asked as one first: a terminal does
        // not answer the bus families' identification, whose tries would only wait out
        // their time-outs before the terminal read.
        if (!przezLan && isTerminal(typPrzedTestem)) {
            if (terminal(kom, p, o) && !przerwano()) {
                if (postep)
                    postep(15);
                o.znaleziony = true;
                return o;
            }
        }
        if (!przezLan) {
            RozpoznajTypSterownika(kom, u.COM, u.ADDRESS485, u.BAUDRATE, kProtokolTestu, o.typ, o.wynik, o.konwerter,
                                   p.param.ReadTotalTimeoutConstant);
            o.wynikRozpoznania = o.wynik;
        } else {
            QString typLan;
            o.wynik = lan.CzytajTypSterownika(u, kProbyLan, typLan);
            o.wynikRozpoznania = o.wynik;
            if (o.wynik == 0)
                o.typ = QString(kTypeQvex700);  // the only type reached over the LAN
        }
        if (przerwano())
            return o;
        if (postep)
            postep(15);
        // The probe gives its own code when nothing answers: every failure on the bus
        // tries the other families.
        if (!przezLan && o.wynik != 0)
            innaRodzina(kom, p, o);
    } catch (const std::exception&) {
    }
    if (przerwano() || o.wynik != 0)
        return o;
    o.znaleziony = true;

    try {
        if (o.typ == kTypeQvex700) {
            bus::TOdczyty status;
            o.wynik = CzytajStatusQVEX700Multi(kom, lan, u, status);
            if (postep)
                postep(30);
            if (o.wynik == 0) {
                qint32 numer = u.NUMER_SERYJNY;
                if (!przezLan)
                    o.wynik = CzytajNumerSeryjnyQVEX700(kom, numer, adres, p.param);
                if (o.wynik == 0) {
                    o.jestNumerSeryjny = true;
                    o.numerSeryjny = numer;
                    o.wersjaQvex700 = status.wersja;
                }
            }
        } else if (o.typ == kTypeKonVq && !o.konwerter) {
            TVQ_info info;
            if (CzytajVQ_info(kom, info, adres, p.param) == 0) {
                o.jestInfoVq = true;
                o.softVq = info.soft;
                o.buildVq = info.build;
            }
        }
    } catch (const std::exception&) {
    }
    return o;
}

QString OpisNieudanegoTestu(const OdpowiedzUrzadzenia& o, const QString& typ, bool lan)
{
    const int kod = o.wynik == kTestNicNieOdpowiada ? o.wynikRozpoznania : o.wynik;
    return OpisNieudanegoKroku(kod, typ,
                               lan ? TekstyTestu::tr("чтение типа контроллера по LAN")
                                   : TekstyTestu::tr("распознавание типа контроллера"));
}

QString TekstWersji(const OdpowiedzUrzadzenia& o)
{
    const QString naglowek = TekstyTestu::tr("Версия программы: ");
    if (o.jestNumerSeryjny)
        return naglowek + WezOpisWersji(o.wersjaQvex700);
    if (o.jestInfoVq)
        return naglowek + QString::asprintf("%3.2f (%d)", o.softVq / 100.0, int(o.buildVq));
    if (o.jestTerminal)
        return naglowek + o.wersjaTerminala;
    return {};
}

QString TekstNumeruSeryjnego(const OdpowiedzUrzadzenia& o)
{
    return o.jestNumerSeryjny ? QStringLiteral("S/N: %1").arg(o.numerSeryjny) : QString();
}

}  // namespace vyx
