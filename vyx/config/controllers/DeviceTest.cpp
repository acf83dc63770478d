#include "vyx/config/controllers/DeviceTest.h"

#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QSpinBox>

#include "common/bus/TOdczyty.h"
#include "common/platform/WorkerThread.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OneBarProgress.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/RozpoznanieTypu.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/config/controllers/ChannelDefaults.h"
#include "vyx/config/controllers/ControllerSettingsWindow.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

constexpr int kProbyTestu = 3;
constexpr int kCzasOdczytuMs = 1000;
constexpr int kCzasOdczytuTestuMs = 2000;
constexpr int kProbyLan = 2;
// Identification and terminal reads are asked for the texts of protocol 1; a record's 0
// would read nothing.
constexpr int kProtokolTestu = 1;
constexpr quint8 kRodzinaKev120 = 31;
constexpr quint8 kRodzinaRav120 = 32;
constexpr quint8 kRodzinaFyn120 = 33;
constexpr int kNicNieOdpowiada = 320;
constexpr int kDlugoscWersjiTerminala = 28;
constexpr int kZdarzenieZmianaTypu = 60;

struct TekstyTestu {
    Q_DECLARE_TR_FUNCTIONS(vyx::OknoUstawienSterownika)
};

// The terminal families: true when a terminal answered (its family, version and page limit
// in `o`).
bool terminal(TFkomunikacja& kom, const PolaczenieTestu& p, OdpowiedzUrzadzenia& o)
{
    const TSterownikUstawienia& u = p.u;
    TDaneTerminala dane;
    if (CzytajDaneTerminala(kom, u.COM, u.ADDRESS485, dane, QString(kTypeKev120), kProtokolTestu, u.BAUDRATE) == 0) {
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
    param.ReadTotalTimeoutConstant = kCzasOdczytuMs;
    o.wynik = kNicNieOdpowiada;
    if (CzytajIdentyfikacjePREK50(kom, odpowiedz, static_cast<std::uint8_t>(adres), param) == 0 && odpowiedz.size() > 5
        && odpowiedz.at(5) == '2') {
        o.typ = QString(kTypePrek50);
        o.wynik = 0;
    }
}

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
    const TSterownikUstawienia& u = p.u;
    const bool przezLan = u.LAN_ACTIVE != 0;
    const auto adres = static_cast<std::uint8_t>(u.ADDRESS485);
    try {
        // A controller already known as a terminal is asked as one first: a terminal does
        // not answer the bus families' identification, whose tries would only wait out
        // their time-outs before the terminal read.
        if (!przezLan && isTerminal(typPrzedTestem)) {
            if (terminal(kom, p, o)) {
                if (postep)
                    postep(15);
                o.znaleziony = true;
                return o;
            }
        }
        if (!przezLan) {
            RozpoznajTypSterownika(kom, u.COM, u.ADDRESS485, u.BAUDRATE, kProtokolTestu, o.typ, o.wynik, o.konwerter,
                                   p.param.ReadTotalTimeoutConstant);
        } else {
            QString typLan;
            o.wynik = lan.CzytajTypSterownika(u, kProbyLan, typLan);
            if (o.wynik == 0)
                o.typ = QString(kTypeQvex700);  // the only type reached over the LAN
        }
        if (postep)
            postep(15);
        // The probe gives its own code when nothing answers: every failure on the bus
        // tries the other families.
        if (!przezLan && o.wynik != 0)
            innaRodzina(kom, p, o);
    } catch (const std::exception&) {
    }
    if (o.wynik != 0)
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

bool TestujSterownik(OknoUstawienSterownika& okno, bool lan)
{
    const KontekstOknaSterownika& k = okno.kontekst();
    if (!k.kom)
        return false;
    // 1. The descriptor and the record of the operation.
    PolaczenieTestu p;
    p.param = ParametryTestu(okno.port()->currentIndex(), okno.predkosc()->currentText(), kCzasOdczytuMs);
    if (!okno.UstawieniaDoTransmisji(p.u, lan))
        return false;
    p.param.ReadTotalTimeoutConstant = kCzasOdczytuTestuMs;
    // 2. The bus needs its port and baud.
    if (p.u.LAN_ACTIVE == 0) {
        for (QComboBox* wybor : {okno.port(), okno.predkosc()}) {
            if (wybor->currentIndex() < 0) {
                wybor->setFocus();
                ui::PokazKomunikat(
                    TekstyTestu::tr("Поля не могут быть пустыми ").trimmed() + QStringLiteral(": ")
                    + (wybor == okno.port() ? TekstyTestu::tr("Порт COM") : TekstyTestu::tr("Скорость передачи")));
                return false;
            }
        }
    }
    // 3. to 5. and 7., 8.: the device, on a worker.
    okno.ZablokujPrzyciski(true);
    const QString stary = okno.typ();
    const QString etykietaPrzed = okno.etykietaTypu()->text();
    ui::TpasekPostepu& pasek = ui::pasekPostepu();
    const QString zdanie = TekstyTestu::tr("Жди ...");
    pasek.pokaz(5, 100, zdanie, false);
    OdpowiedzUrzadzenia o;
    TFkomunikacja& kom = *k.kom;
    TFormLan& lanRunner = k.lan ? *k.lan : TFormLan::instance();
    platform::runOnWorker([&] {
        o = RozpoznajUrzadzenie(kom, lanRunner, p, stary, [&pasek, zdanie](int pozycja) {
            platform::postToGuiThread([&pasek, zdanie, pozycja] { pasek.pokaz(pozycja, 100, zdanie, false); });
        });
    });
    QCoreApplication::processEvents();  // the progress the worker posted is shown before it is moved on
    // The answer is in: the progress window goes before any box opens.
    pasek.hide();

    // 6. Failure: the type stays.
    if (!o.znaleziony) {
        okno.ustawTyp(stary);
        ui::PokazOstrzezenie(TekstyTestu::tr("Предупреждение"), OpisBleduTransmisji(o.wynik, stary));
        okno.ZablokujPrzyciski(false);
        return false;
    }
    okno.ustawTyp(o.typ);
    if (o.jestTerminal)
        okno.ustawLimitStronTerminala(o.limitStron);
    // The type field shows the type found at once, while the report is read.
    okno.etykietaTypu()->setText(TekstyTestu::tr("Tип: ") + NazwaTypuSterownika(o.typ, o.konwerter));

    // 9. The report.
    const QString crlf = QStringLiteral("\r\n");
    ui::PokazInformacje(TekstyTestu::tr("Сообщение"),
                        OpisBleduTransmisji(o.wynik, o.typ) + crlf + TekstyTestu::tr("Tип") + QStringLiteral(": ")
                            + NazwaTypuSterownika(o.typ, o.konwerter) + crlf + TekstWersji(o) + crlf
                            + TekstNumeruSeryjnego(o));

    // 10. A known type that changed is confirmed and logged.
    if (!stary.isEmpty() && stary != o.typ) {
        const QChar cr = QLatin1Char('\r');
        const QString pytanie = TekstyTestu::tr("Предупреждение!!!") + cr
            + TekstyTestu::tr("Тип контроллера изменился!") + cr + TekstyTestu::tr("Ранее: ")
            + NazwaTypuSterownika(stary, o.konwerter) + cr + TekstyTestu::tr("Теперь") + QStringLiteral(": ")
            + NazwaTypuSterownika(o.typ, o.konwerter) + cr + TekstyTestu::tr("Вы принимаете изменение?");
        if (!ui::PytanieTakNie(TekstyTestu::tr("Подтверждение"), pytanie)) {
            okno.ustawTyp(stary);
            okno.etykietaTypu()->setText(etykietaPrzed);
            okno.ZablokujPrzyciski(false);
            return false;
        }
        if (k.zapiszZdarzenie)
            k.zapiszZdarzenie(kZdarzenieZmianaTypu, okno.kopia().ID_LOGGER);
    }
    // 11. The new type's channel names.
    if (o.typ != stary) {
        if (const std::optional<DomyslneKanaly> d = KanalyPoTescie(o.typ))
            okno.zastosujDomyslneKanaly(*d);
    }
    // 12. The converter mark, the pages of the type, the activity.
    okno.ustawKonwerter(o.konwerter);
    okno.ulozStrony(true);
    okno.aktywny()->setChecked(AktywnoscPoKliknieciu(o.typ, true));
    okno.odswiezCzcionkeNazwy();
    okno.ZablokujPrzyciski(false);
    return true;
}

}  // namespace vyx
