/*
 * Takes one controller program through fetch, edit, send and read-back, and decides where its
 * image is stored. OtworzProgramQvex700 runs the sequence on the window's thread and hands device
 * calls to a worker through naLaczu. The variable r carries the mode: 2 means working from the
 * database, with no transmission to end, while 0 after the fetch means a session that must be
 * closed at the bottom. ZapiszObrazSterownika is the shared store step and compares connection
 * generations, so an image from an earlier connection is not kept.
 */
#include "vyx/config/controllers/pages/Qvex700ProgramOpening.h"

#include <QCoreApplication>
#include <QTableWidget>

#include "common/platform/Timing.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/programs/TFormPorownaj.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/TLockedTransmissionPrg.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/events/ProgramQvex700Store.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

namespace {

// The texts are the settings window's.
struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

constexpr int kWynikWProcesie = 2;  // offline, or the controller runs a process
constexpr int kProbyOdczytuZwrotnego = 6;
constexpr int kCzasOdczytuZwrotnegoMs = 2500;
constexpr int kPrzerwaPoEdycjiMs = 500;
constexpr int kPrzerwaPoWysylceMs = 2500;  // twice, online
constexpr int kPrzerwaPoZakonczeniuMs = 100;

QStringList nazwySiatki(const QTableWidget* s)
{
    QStringList l;
    for (int r = 0; r < s->rowCount(); ++r) {
        const QTableWidgetItem* i = s->item(r, 1);
        // A missing cell still adds an empty string, so entry n keeps matching row n.
        l << (i ? i->text() : QString());
    }
    return l;
}

void ostrzez(int r)
{
    // Only positive codes are shown. The -1 that naLaczu gives without a link object passes
    // silently.
    if (r > 0)
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), OpisBleduTransmisji(r, kTypeQvex700));
}

}  // namespace

bool TrybOfflineQvex700(Tdm1& dm)
{
    schema::Tdm1SchemaSession session(dm);
    return schema::SettingsRows(session).CzytajUstawienie(QLatin1String(kKluczOfflineQvex700)) == QLatin1String("1");
}

bool ZapiszObrazSterownika(SettingsPageHost& okno, int y, const TProgramQvex700& program, int pokolenie, QString* blad)
{
    Tdm1* dm = okno.uslugi().dm;
    if (!dm)
        return false;
    const qint32 id = okno.kopia().ID_LOGGER;
    ControllerKnowledge& wiedza = okno.wiedza();
    // Generations are compared before anything is stored: if the transfer began at generation 3
    // and the form is now at 4, the image is dropped on both paths below.
    if (wiedza.pokolenie() != pokolenie) {
        if (blad)
            *blad = Teksty::tr("Подключение изменилось во время передачи: прочитанная программа не сохранена.");
        return false;
    }
    if (wiedza.polaczenieWiersza())
        return ZapiszProgramQvex700(*dm, id, y, program, blad);
    // Only held in memory for now, so true here means accepted, not yet written to the database.
    wiedza.zapisz(ZapisObrazuQvex700{id, y, program});
    return true;
}

void NazwyKrokowZSiatek(const QStringList& kroki, const QStringList& krokiMycia, TProgramQvex700& program)
{
    for (int n = 1; n <= TProgramQvex700::kLiczbaKrokow; ++n) {
        // QStringList::value gives an empty string past the end, so shorter lists are allowed and
        // old names in those slots are cleared. Step 1 goes to index 0.
        program.nazwy_krokow[size_t(n - 1)] = kroki.value(n - 1);
        program.nazwy_krokow_mycia[size_t(n - 1)] = krokiMycia.value(n - 1);
    }
}

void OtworzProgramQvex700(SettingsPageHost& okno, NamesPage& strona, int y)
{
    const UslugiStron& k = okno.uslugi();
    Tdm1* dm = k.dm;
    if (!dm || okno.laczeZajete() || y < 1 || y > 100)
        return;
    TFormLan& lan = k.lan ? *k.lan : TFormLan::instance();
    platform::Timing& czas = okno.timing();
    const qint32 id = okno.kopia().ID_LOGGER;
    const int pokolenie = okno.wiedza().pokolenie();
    // A device call of the opening: on a worker, the window's other device commands wait.
    const auto naLaczu = [&](const std::function<int(TFkomunikacja&)>& wywolanie) {
        // -1 marks a call that never reached a device. The busy flag is set and cleared around
        // each call, not for the whole opening, so it is down while the editor is waiting for the
        // user.
        if (!k.kom)
            return -1;
        okno.ustawLaczeZajete(true);
        const int r = NaWatkuLacza([&] { return wywolanie(*k.kom); });
        okno.ustawLaczeZajete(false);
        return r;
    };

    TParamTrans port;
    const PolaRs485 pola = okno.polaRs485();
    // The combo index is zero-based and the port number is not: index 0 gives port 1.
    port.port = pola.indeksPortu + 1;
    port.predkosc = WezIndeksBaudRate(pola.predkosc, 6);
    const bool offline = TrybOfflineQvex700(*dm);

    ui::TpasekPostepu& postep = ui::pasekPostepu();
    // Shared by the early exits and the normal end. Clearing the interruption as well keeps a
    // cancel from carrying over to the next use of the common progress bar.
    const auto koniec = [&] {
        postep.hide();
        postep.wyczyscPrzerwanie();
    };
    ui::PokazPostep(0, 100, Teksty::tr("Жди ..."));
    TSterownikUstawienia u;
    if (!okno.UstawieniaDoTransmisji(u, okno.stronaLanAktywna()))
        return koniec();
    int r = offline ? kWynikWProcesie : okno.SprawdzPrzedTransmisja(u, true);
    // Result 1 is let through like 0 and leads to a fetch from the device; 2 leads to the
    // database; anything else ends the opening.
    if (r != 0 && r != 1 && r != kWynikWProcesie) {
        ostrzez(r);
        return koniec();
    }

    // The program as it is now: the database's copy, or the controller's.
    TProgramQvex700 pc;
    // Programs are numbered from 0 inside the image and from 1 in the window, so y = 1 gives
    // nr_prog 0.
    pc.nr_prog = y - 1;
    if (r == kWynikWProcesie) {
        try {
            CzytajProgramQvex700(*dm, id, y, pc);
        } catch (const std::exception& e) {
            ui::PokazOstrzezenie(Teksty::tr("Предупреждение"),
                                 db::failureText(Teksty::tr("Не удалось прочитать программу."), e));
            return koniec();
        }
    } else {
        r = naLaczu([&](TFkomunikacja& kom) {
            return PobierzProgramQVEX700Multi(kom, lan, u, y, pc, okno.blokada().LocalCheck);
        });
        // A failed fetch also resets the lock, so the next attempt does not build on its state.
        if (r != 0)
            okno.blokada().Reset();
    }
    ui::PokazPostep(50, 100, Teksty::tr("Жди ..."));
    if (r != 0 && r != kWynikWProcesie) {
        ostrzez(r);
        return koniec();
    }
    // The step names come from the page's grids and overwrite whatever the fetch or the database
    // put in pc. From here on r is either 0 or 2.
    NazwyKrokowZSiatek(nazwySiatki(strona.siatkaKrokow()), nazwySiatki(strona.siatkaMycia()), pc);

    postep.hide();
    // These callbacks capture locals of this function by reference, so the editor must not keep
    // them after it returns.
    LaczeEdytoraQvex700 lacze;
    lacze.sprawdz = [&okno](const TSterownikUstawienia& v) { return okno.SprawdzPrzedTransmisja(v, true); };
    lacze.pobierz = [&](const TSterownikUstawienia& v, int numer, TProgramQvex700& p) {
        return naLaczu([&](TFkomunikacja& kom) {
            return PobierzProgramQVEX700Multi(kom, lan, v, numer, p, okno.blokada().LocalCheck);
        });
    };
    lacze.wyslij = [&](const TSterownikUstawienia& v, TProgramQvex700& p) {
        return naLaczu([&](TFkomunikacja& kom) {
            return WyslijProgramQVEX700Multi(kom, lan, v, p, false, okno.blokada().LocalCheck);
        });
    };
    lacze.resetuj = [&okno] { okno.blokada().Reset(); };
    const bool ok = EdytujProgramQvex700(pc, port, u, offline, std::move(lacze), okno.widget(), k.pokazOkno);

    if (ok) {
        // With offline mode off, the pauses add up to 500 + 2500 + 2500 = 5500 ms before the
        // read-back. They test offline and not r, so a controller running a process waits just as
        // long.
        czas.waitMs(kPrzerwaPoEdycjiMs);
        ui::PokazPostep(80, 100, Teksty::tr("Жди ..."));
        QTableWidget* programy = strona.siatkaProgramow();
        // The table takes ownership of the new item and deletes the one it replaces. Program y is
        // on row y - 1.
        programy->setItem(y - 1, 1, new QTableWidgetItem(pc.nazwa));
        if (!offline)
            czas.waitMs(kPrzerwaPoWysylceMs);
        ui::PokazPostep(85, 100, Teksty::tr("Жди ..."));
        if (!offline)
            czas.waitMs(kPrzerwaPoWysylceMs);
        ui::PokazPostep(90, 100, Teksty::tr("Жди ..."));
        // The changed retry count and timeout serve the read-back and also the end of the
        // transmission below, which uses the same record.
        u.LiczbaProb = kProbyOdczytuZwrotnego;
        u.TimeoutOdczytu = kCzasOdczytuZwrotnegoMs;
        if (r == kWynikWProcesie) {
            // Nothing was sent: the program goes to the database without a check.
            QString blad;
            if (!ZapiszProgramQvex700(*dm, id, y, pc, &blad))
                ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), blad);
            else
                ui::PokazUwage(Teksty::tr("Офлайн режим  Сохранение в базу данных без проверки "));
            return koniec();
        }
        TProgramQvex700 sterownik;
        // Read into a separate object, so that what the editor left in pc can be compared with
        // what the device now holds.
        r = naLaczu([&](TFkomunikacja& kom) {
            return PobierzProgramQVEX700Multi(kom, lan, u, y, sterownik, okno.blokada().LocalCheck);
        });
        if (r != 0) {
            // Nothing is stored; the transmission is ended below all the same, so the
            // controller does not stay in its transmission session.
            ostrzez(r);
        } else {
            TFormPorownaj porownanie(okno.widget());
            porownanie.pokaz = k.pokazOkno;
            porownanie.WyczyscPorownanie(Teksty::tr("Результат сравнения Настройки ПРОГРАММЫ "));
            // True means differences were found. The controller's image is then stored, not the
            // edited one, because it is what the device actually uses.
            if (porownanie.PorownajProgramy(false, pc, sterownik)) {
                ui::PokazUwage(Teksty::tr("Обнаружены различия в параметрах программы ") + QLatin1Char('\r')
                               + Teksty::tr("Причиной могут быть ограничения  наложенные в настройках контроллера "));
                QString blad;
                // pokolenie dates from the start of the opening, so a connection change while the
                // editor was open also makes this store refuse.
                if (!ZapiszObrazSterownika(okno, y, sterownik, pokolenie, &blad))
                    ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), blad);
                porownanie.PokazPorownanie();
            } else {
                ui::PokazInfo(Teksty::tr("Настройки успешно отправлены"));
            }
        }
    } else if (r == kWynikWProcesie) {
        // Offline, or the controller in a process: no transmission was opened.
        return koniec();
    }

    // Reached after an online OK, whatever the read-back gave, and after an online cancel. The
    // result is ignored, and the lock's timer is reset only after the session has been ended.
    naLaczu([&](TFkomunikacja& kom) { return ZakonczTransmisjeMulti(kom, lan, u); });
    okno.blokada().ResetTimer();
    czas.waitMs(kPrzerwaPoZakonczeniuMs);
    ui::PokazPostep(95, 100, Teksty::tr("Жди ... "));
    koniec();
}

}  // namespace vyx
