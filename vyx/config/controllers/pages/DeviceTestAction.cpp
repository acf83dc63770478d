#include "vyx/config/controllers/pages/DeviceTestAction.h"

#include <QCoreApplication>

#include "common/platform/WorkerThread.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/settings/ChannelDefaults.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/technology/DeviceTest.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

// The texts are the settings window's.
struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

constexpr int kZdarzenieZmianaTypu = 60;

}  // namespace

bool TestujSterownik(SettingsPageHost& okno, bool lan)
{
    const UslugiStron& k = okno.uslugi();
    if (!k.kom)
        return false;
    // 1. The descriptor and the record of the operation.
    PolaczenieTestu p;
    p.param = okno.ParametryTestu();
    if (!okno.UstawieniaDoTransmisji(p.u, lan))
        return false;
    p.param.ReadTotalTimeoutConstant = k.czasOdczytuTestuMs;
    // 2. The bus needs its port and baud.
    if (p.u.LAN_ACTIVE == 0) {
        const PolaRs485 pola = okno.polaRs485();
        for (PoleRs485 pole : {PoleRs485::Port, PoleRs485::Predkosc}) {
            const bool port = pole == PoleRs485::Port;
            if ((port ? pola.indeksPortu : pola.indeksPredkosci) < 0) {
                okno.zaznaczPole(pole);
                ui::PokazKomunikat(Teksty::tr("Поля не могут быть пустыми ").trimmed() + QStringLiteral(": ")
                                   + (port ? Teksty::tr("Порт COM") : Teksty::tr("Скорость передачи")));
                return false;
            }
        }
    }
    // 3. to 5. and 7., 8.: the device, on a worker.
    okno.ZablokujPrzyciski(true);
    const QString stary = okno.typ();
    const QString etykietaPrzed = okno.tekstTypu();
    ui::TpasekPostepu& pasek = ui::pasekPostepu();
    const QString zdanie = Teksty::tr("Жди ...");
    // The progress window's cancel button ends the test between two tries.
    pasek.wyczyscPrzerwanie();
    p.przerwano = [&pasek] { return pasek.przerwano(); };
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

    // Cancelled: the type stays and nothing is reported; the user asked for it.
    if (o.przerwany) {
        pasek.wyczyscPrzerwanie();
        okno.ustawTyp(stary);
        okno.ZablokujPrzyciski(false);
        return false;
    }
    // 6. Failure: the type stays.
    if (!o.znaleziony) {
        okno.ustawTyp(stary);
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), OpisNieudanegoTestu(o, stary, p.u.LAN_ACTIVE != 0));
        okno.ZablokujPrzyciski(false);
        return false;
    }
    okno.ustawTyp(o.typ);
    if (o.jestTerminal)
        okno.ustawLimitStronTerminala(o.limitStron);
    // The type field shows the type found at once, while the report is read.
    okno.ustawTekstTypu(Teksty::tr("Tип: ") + NazwaTypuSterownika(o.typ, o.konwerter));

    // 9. The report.
    const QString crlf = QStringLiteral("\r\n");
    ui::PokazInformacje(Teksty::tr("Сообщение"),
                        OpisBleduTransmisji(o.wynik, o.typ) + crlf + Teksty::tr("Tип") + QStringLiteral(": ")
                            + NazwaTypuSterownika(o.typ, o.konwerter) + crlf + TekstWersji(o) + crlf
                            + TekstNumeruSeryjnego(o));

    // 10. A known type that changed is confirmed and logged.
    if (!stary.isEmpty() && stary != o.typ) {
        const QChar cr = QLatin1Char('\r');
        const QString pytanie = Teksty::tr("Предупреждение!!!") + cr + Teksty::tr("Тип контроллера изменился!") + cr
            + Teksty::tr("Ранее: ") + NazwaTypuSterownika(stary, o.konwerter) + cr + Teksty::tr("Теперь")
            + QStringLiteral(": ") + NazwaTypuSterownika(o.typ, o.konwerter) + cr
            + Teksty::tr("Вы принимаете изменение?");
        if (!ui::PytanieTakNie(Teksty::tr("Подтверждение"), pytanie)) {
            okno.ustawTyp(stary);
            okno.ustawTekstTypu(etykietaPrzed);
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
    okno.ustawAktywnosc(AktywnoscPoKliknieciu(o.typ, true));
    okno.ZablokujPrzyciski(false);
    return true;
}

}  // namespace vyx
