/*
 * Runs Qt tests of the detail views against one Firebird database that initTestCase creates in a
 * temporary folder and fills with two controllers, one identifier and one operator. The slots
 * share that database, the open data module and a scripted prompt that answers questions and
 * records each box, so the tests on operator actions empty their table before filling it. Results
 * are checked through the window's own list and again through isql-fb, so a window that shows the
 * wrong state cannot vouch for itself. The last test runs the polling cycle over an in-memory bus
 * and watches a view catch up with the simulated controller.
 */
#include <QtTest>

#include <QPdfWriter>
#include <QTableView>

#include <atomic>

#include "common/prompt/ScriptedPrompt.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/users/UserRights.h"
#include "vyx/ui/details/DbDetailViewServices.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/OperatorActions.h"
#include "vyx/ui/details/OperatorMenuNames.h"
#include "vyx/ui/details/TFDzialaniaOperatora.h"
#include "vyx/ui/details/TileDetails.h"

#include <qcustomplot.h>

using namespace vyx;

// The detail views on the embedded database: the identifier and operator lookups, the
// operator actions window (list, delete, printout) and an HLS view that follows a
// simulated controller polled by the real cycle.
class TestDetailViewsDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Opened in initTestCase and released in cleanupTestCase. It is declared after dir_, so even
    // without the explicit reset it would go before the folder that holds its database.
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;

    // Runs one write with bound parameters. QVERIFY2 returns from this helper alone: a failed
    // statement marks the test as failed, but the calling slot continues with its next line.
    void wykonaj(const QString& sql, const QVariantList& parametry = {})
    {
        db::Query q(dm_->IBTransactionSet, {sql});
        q.setParams(parametry);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }

    // Rows of DZIALANIA_OPER per controller as isql-fb, an outside reader, counts them.
    QMap<int, int> dzialaniaIsql()
    {
        // A controller without rows gets no line from the group by, so it is absent from the map
        // instead of being present with 0. Expected maps must leave it out as well.
        const auto r
            = dbtest::isql(dir_.filePath("vyx3.gdb"),
                           "set heading off;\nselect ID_LOGGER, count(*) from DZIALANIA_OPER group by ID_LOGGER;\n");
        QMap<int, int> m;
        if (r.exitCode != 0)
            return m;
        for (const QString& linia : r.output.split('\n')) {
            // simplified() strips the column padding, so a line such as "   1      8" splits into
            // "1" and "8" and gives m[1] = 8. Blank lines split into one empty part and are
            // skipped by the size check.
            const QStringList p = linia.simplified().split(' ');
            if (p.size() == 2)
                m[p[0].toInt()] = p[1].toInt();
        }
        return m;
    }

private slots:
    void initTestCase()
    {
        // Fixes the default locale, so text formatted through QLocale, such as a decimal point,
        // does not vary with the machine.
        QLocale::setDefault(QLocale::c());
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("data")));
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        // Controller 1 has heading kinds 4 and 5 in its first and third places and none in the
        // second; the cases in identyfikatory_data depend on that gap. Both controllers start
        // inactive, and widokZaSterownikiem switches the first one on.
        wykonaj("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
                "ACTIVE_STATUS, ID_NAGLOWEK1, ID_NAGLOWEK3) values (1, 'Komora 1', 1, 1, 9600, 1, 'hls2000', 0, 4, 5)");
        wykonaj("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
                "ACTIVE_STATUS) values (2, 'Komora 2', 1, 2, 9600, 1, 'qvx1000', 0)");
        wykonaj("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (4, 'Partia')");
        wykonaj("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (5, 'Klient')");
        // P-17 is registered under kind 4 alone, so asking for it under kind 5 must find nothing.
        wykonaj("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (1, 'P-17', 4, "
                "'Partia siedemnasta')");
        wykonaj("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (1, 12, 'Jan Nowak')");
    }

    void cleanupTestCase()
    {
        // The order matters: the data module closes while the scripted prompt is still in place,
        // and both go before dir_ removes the folder.
        dm_.reset();
        scoped_.reset();
    }
    // Qt Test calls this before each slot and each data row, so the counts of prompt_.calls()
    // below start from zero.
    void init() { prompt_.clear(); }

    void identyfikatory_data()
    {
        // n is the heading place: 1 leads to kind 4 "Partia", 3 to kind 5 "Klient", and 2 to no
        // kind. Where no registered name matches, the expected nazwa is the identifier itself.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("registered") << 1 << "P-17"
                                    << "Partia"
                                    << "Partia siedemnasta";
        QTest::newRow("not registered") << 1 << "P-18"
                                        << "Partia"
                                        << "P-18";
        QTest::newRow("registered under another kind") << 3 << "P-17"
                                                       << "Klient"
                                                       << "P-17";
        QTest::newRow("no kind") << 2 << "Z"
                                 << ""
                                 << "Z";
        // Pasted into the SQL between quotes, this text would make the condition true for every
        // row and bring back the name of P-17. Getting the text itself back shows that it was
        // handled as a value.
        QTest::newRow("quote stays a value") << 1 << "x' or '1'='1"
                                             << "Partia"
                                             << "x' or '1'='1";
        QTest::newRow("longer than the column") << 1 << QString(40, 'P') << "Partia" << QString(40, 'P');
    }

    void identyfikatory()
    {
        QFETCH(int, n);
        QFETCH(QString, ident);
        const WpisIdentyfikatora w = IdentyfikatorWidoku(*dm_, 1, n, ident);
        QTEST(w.rodzaj, "rodzaj");
        QTEST(w.nazwa, "nazwa");
    }

    // An operator number has meaning only together with its controller: 12 is known on controller
    // 1 and unknown on controller 2. An unknown pair gives an empty name, not an error.
    void operatorZBazy()
    {
        const UslugiWidoku u = UslugiWidokuZBazy(*dm_);
        QCOMPARE(u.nazwaOperatora(1, 12), QStringLiteral("Jan Nowak"));
        QCOMPARE(u.nazwaOperatora(1, 13), QString());
        QCOMPARE(u.nazwaOperatora(2, 12), QString());
    }

    // The list oldest first with the names of the controller's table; "Снятие " deletes
    // this controller's rows only; the printout holds the title and the rows.
    void dzialaniaOperatora_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("qvx");
        QTest::newRow("hls2000") << 1 << false;
        QTest::newRow("qvx1000") << 2 << true;
    }

    void dzialaniaOperatora()
    {
        QFETCH(int, id);
        QFETCH(bool, qvx);
        wykonaj("delete from DZIALANIA_OPER");
        // The index i ties a row together: menu number menu[i], operator 30 + i, time 08:00 plus i
        // minutes. Row 2, for example, is menu 10 by operator 32 at 08:02, and the loops below
        // check against the same index.
        const QList<int> menu = {0, 2, 10, 21, 78, 86, 87, -1};
        int nr = 1;
        // Three controllers with 8 rows each, 24 in all, and nr runs on across them. For
        // controller 1, NR 1 is the 08:07 row and NR 8 the 08:00 row, so sorting by NR would give
        // the reverse of the expected order. Controller 3 has no LOGGERS row and is there to show
        // that its actions survive the delete.
        for (int c : {1, 2, 3}) {
            // Stored newest first, so the order comes from the query.
            for (int i = int(menu.size()) - 1; i >= 0; --i)
                wykonaj("insert into DZIALANIA_OPER (NR, ID_LOGGER, DATA, NR_MENU, OPERATOR) values (?, ?, ?, ?, ?)",
                        {nr++, c, QDateTime(QDate(2026, 5, 4), QTime(8, 0)).addSecs(60 * i), menu[i], 30 + i});
        }
        TFDzialaniaOperatora okno(dm_->config(), id, qvx, kPoziomAdministrator);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Операции"));
        const DatabaseWorker::Outcome wczytane = okno.dzialania().otworz();
        QVERIFY2(wczytane.done, qPrintable(wczytane.error));
        // A reference into the window's own list, so the row counts read after the delete further
        // down show the new state.
        const OperatorActions& d = okno.dzialania();
        QCOMPARE(d.rowCount(), menu.size());
        for (int i = 0; i < menu.size(); ++i) {
            QCOMPARE(d.wiersze().at(i).nrMenu, menu[i]);
            QCOMPARE(d.wiersze().at(i).operatorNr, 30 + i);
            QCOMPARE(d.wiersze().at(i).nazwaMenu, NazwaMenuOperatora(menu[i], qvx));
            if (i > 0)
                QVERIFY(d.wiersze().at(i - 1).data < d.wiersze().at(i).data);
        }
        // Rows 1 and 2 hold menu numbers 2 and 10. The same number has a different name per
        // controller type, and 2 has none in the qvx table, where the cell stays empty.
        QCOMPARE(d.tekst(1, OperatorActions::NazwaMenu), qvx ? QString() : QStringLiteral("cm_Intro"));
        QCOMPARE(d.tekst(2, OperatorActions::NazwaMenu),
                 qvx ? QStringLiteral("Setup edit") : QStringLiteral("cm_TestyMenu       (10)"));
        QCOMPARE(okno.RxDBGrid1->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Наименование"));
        // Each date whole, the column as wide as its text.
        okno.show();
        // Column widths and cell sizes are measured only after the window is exposed and its
        // pending events have run.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCoreApplication::processEvents();
        QVERIFY(celltest::cutCells(okno.RxDBGrid1, OperatorActions::Data).isEmpty());
        okno.hide();
        QCOMPARE(okno.BitBtn1->text(), QStringLiteral("Drukuj"));
        QCOMPARE(okno.Button2->text(), QStringLiteral("Снятие "));

        // The printout, read back with pdftotext.
        const QString pdf = dir_.filePath(QStringLiteral("operacje%1.pdf").arg(id));
        {
            // The inner block ends the writer's life, which completes the file; pdftotext must not
            // open it earlier.
            QPdfWriter w(pdf);
            QVERIFY(okno.drukuj(w));
        }
        // The final "-" sends the text to standard output, and -layout keeps the cells of a row on
        // one line.
        const helpers::HelperRun pdftotext
            = helpers::run(helpers::program("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(pdftotext.ok, qPrintable(pdftotext.failure));
        const QString tekst = QString::fromUtf8(pdftotext.output);
        QVERIFY2(tekst.contains(QStringLiteral("Operacje")), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Оператор")));
        QVERIFY(tekst.contains(qvx ? QStringLiteral("Setup edit") : QStringLiteral("cm_ProgramNo")));
        for (int i = 0; i < menu.size(); ++i)
            QVERIFY2(tekst.contains(QString::number(30 + i)), qPrintable(tekst));

        if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty()) {
            okno.show();
            QVERIFY(okno.grab().save(folder + QStringLiteral("/operator_actions_%1.png").arg(id)));
            // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
            QFile::remove(folder + QStringLiteral("/operator_actions_%1.pdf").arg(id));
            QVERIFY(QFile::copy(pdf, folder + QStringLiteral("/operator_actions_%1.pdf").arg(id)));
        }

        // Delete, asked first: this controller's rows go, the others stay.
        prompt_.answerQuestion(true);
        okno.Button2->click();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(d.rowCount(), 0);
        // With id 1 the expected map becomes {2: 8, 3: 8}; the emptied controller drops out, in
        // line with how dzialaniaIsql reports it.
        QMap<int, int> zostalo = {{1, 8}, {2, 8}, {3, 8}};
        zostalo.remove(id);
        QCOMPARE(dzialaniaIsql(), zostalo);
        // Deleting an empty list deletes nothing and shows it empty again.
        prompt_.answerQuestion(true);
        okno.Button2->click();
        QCOMPARE(d.rowCount(), 0);
        QCOMPARE(dzialaniaIsql(), zostalo);
    }

    // "Снятие " needs the process list's delete level and asks before deleting; refused
    // or answered No, the database keeps every row.
    void dzialaniaUsuwanieZUprawnieniami_data()
    {
        QTest::addColumn<int>("poziom");
        QTest::addColumn<bool>("odpowiedz");
        QTest::addColumn<bool>("usuniete");
        QTest::newRow("nobody") << 0 << true << false;
        QTest::newRow("technologist") << kPoziomTechnolog << true << false;
        QTest::newRow("administrator, No") << kPoziomAdministrator << false << false;
        QTest::newRow("administrator, Yes") << kPoziomAdministrator << true << true;
    }
    void dzialaniaUsuwanieZUprawnieniami()
    {
        QFETCH(int, poziom);
        QFETCH(bool, odpowiedz);
        QFETCH(bool, usuniete);
        wykonaj("delete from DZIALANIA_OPER");
        for (int nr = 1; nr <= 3; ++nr)
            wykonaj("insert into DZIALANIA_OPER (NR, ID_LOGGER, DATA, NR_MENU, OPERATOR) values (?, 1, ?, 2, 7)",
                    {nr, QDateTime(QDate(2026, 5, 4), QTime(8, nr))});
        TFDzialaniaOperatora okno(dm_->config(), 1, false, poziom);
        QVERIFY(okno.dzialania().otworz().done);
        QCOMPARE(okno.Button2->isEnabled(), poziom >= kPoziomAdministrator);
        prompt_.answerQuestion(odpowiedz);
        // click() does nothing on a disabled button, so this covers the button and the direct call
        // below covers the command's own check. An administrator is therefore asked twice, and a
        // lower level not at all.
        okno.Button2->click();
        okno.Button2Click();  // the command itself holds the rule too
        const bool zapytano = poziom >= kPoziomAdministrator;
        QCOMPARE(prompt_.calls().size(), zapytano ? 2 : 0);
        if (zapytano)
            QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Удалить все операции оператора этого контроллера?"));
        // value(1) gives 0 when the controller is missing from the map, which is how a full delete
        // appears.
        QCOMPARE(dzialaniaIsql().value(1), usuniete ? 0 : 3);
        QCOMPARE(okno.dzialania().rowCount(), usuniete ? 0 : 3);
    }

    // The database's failures are shown in a box and end nothing: a list that cannot be read
    // opens no window; a delete the database refuses leaves every row, and the list as shown.
    void dzialaniaNiepowodzenia()
    {
        // Should a window open after all, its modal loop would block this test. The timer keeps
        // firing inside such a loop, counts the window and rejects it, so the test ends with a
        // failed count instead of hanging.
        int oknaOtwarte = 0;
        QTimer zamykanie;
        zamykanie.setInterval(20);
        QObject::connect(&zamykanie, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TFDzialaniaOperatora*>(w); d && d->isVisible()) {
                    ++oknaOtwarte;
                    d->reject();
                }
        });
        zamykanie.start();
        // A copy with one field changed; dm_ keeps its own settings and stays usable for the
        // second half.
        Tdm1Config brak = dm_->config();
        brak.databaseName = dir_.filePath(QStringLiteral("nie-ma.gdb"));
        QVERIFY(!PokazDzialaniaOperatora(brak, 1, false, kPoziomAdministrator));
        zamykanie.stop();
        QCOMPARE(oknaOtwarte, 0);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Error);
        QVERIFY2(prompt_.calls()[0].text.contains(QLatin1String("nie-ma.gdb")), qPrintable(prompt_.calls()[0].text));

        // Drops the error box of the first half, so the count of 2 below means one question and
        // one error.
        prompt_.clear();
        wykonaj("delete from DZIALANIA_OPER");
        for (int nr = 1; nr <= 3; ++nr)
            wykonaj("insert into DZIALANIA_OPER (NR, ID_LOGGER, DATA, NR_MENU, OPERATOR) values (?, 1, ?, 2, 7)",
                    {nr, QDateTime(QDate(2026, 5, 4), QTime(8, nr))});
        // The trigger refuses each delete on the table, so it can be created only after the table
        // has been emptied and refilled. The terminator is switched to ^ because the trigger body
        // itself contains semicolons.
        const dbtest::ToolResult ddl = dbtest::isql(
            dir_.filePath("vyx3.gdb"),
            QStringLiteral("create exception E_KEEP_ACTIONS 'actions kept';\nset term ^;\ncreate trigger "
                           "T_KEEP_ACTIONS for DZIALANIA_OPER before delete as begin exception E_KEEP_ACTIONS; "
                           "end^\nset term ;^\ncommit;\n"));
        QVERIFY2(ddl.exitCode == 0, qPrintable(ddl.output));
        // Runs on an early return too; a trigger left behind would make the delete at the start of
        // other tests fail. The trigger is dropped before the exception it uses. okno is declared
        // later and so is destroyed before this runs.
        auto bezWyzwalacza = qScopeGuard([&] {
            dbtest::isql(dir_.filePath("vyx3.gdb"),
                         QStringLiteral("drop trigger T_KEEP_ACTIONS;\ndrop exception E_KEEP_ACTIONS;\ncommit;\n"));
        });
        TFDzialaniaOperatora okno(dm_->config(), 1, false, kPoziomAdministrator);
        QVERIFY(okno.dzialania().otworz().done);
        prompt_.answerQuestion(true);
        QVERIFY(!okno.Button2Click());
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[1].icon, ui::MessageIcon::Error);
        QVERIFY2(prompt_.calls()[1].text.contains(QLatin1String("actions kept")), qPrintable(prompt_.calls()[1].text));
        QCOMPARE(okno.dzialania().rowCount(), 3);
        QCOMPARE(dzialaniaIsql().value(1), 3);
    }

    // A simulated HLS 2000 polled by the cycle while its view is open: the view follows
    // the controller within two of its polls, and its chart copy holds the tile's points.
    void widokZaSterownikiem()
    {
        // Must come before the cycle is assembled: it makes controller 1 active and moves it to
        // address 3, where the simulated device is added.
        wykonaj("update LOGGERS set ACTIVE_STATUS = 1, ADDRESS485 = 3 where ID_LOGGER = 1");
        sim::SimBus bus;
        bus.addDevice(3, sim::createPersonality("hls2000"));
        sim::HlsPersonality* hls = nullptr;
        bus.withDevice<sim::HlsPersonality>(3, [&](sim::HlsPersonality& d) { hls = &d; });
        QVERIFY(hls);
        // The chamber value is in tenths: 205 must appear in the view as "20.5", and 333 later as
        // "33.3".
        hls->state().chamber = 205;
        hls->state().state1 = 4;  // running

        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        std::atomic<bool> br{false};
        std::atomic<int> tx{0};
        OpcjeCyklu o;
        CycleAssembly zestaw(*dm_, kom, br, tx, o);
        OknoCyklu okno;
        okno.moznaZamknacBaze = [] { return false; };
        zestaw.cykl().setOkno(okno);
        QTimer timer;
        zestaw.uruchom(timer);
        // Ends the cycle on every way out of the test. It raises the stop flag, stops the timer
        // and waits for tx to reach 0 while the bus, the link and the assembly, all declared
        // earlier, still exist.
        auto koniec = qScopeGuard([&] {
            br = true;
            timer.stop();
            QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, helpers::testLimitMs());
        });
        auto* kafelek = dynamic_cast<TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(1));
        QVERIFY(kafelek);
        TileModel& model = kafelek->model();

        // The view as the details button opens it, shown without its modal loop.
        TileDetails szczegoly;
        // Looks the tile up anew at each call and gives null when the board has no such tile of
        // this type.
        szczegoly.znajdzKafelek = [&](int id) {
            auto* k = dynamic_cast<TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(id));
            return k ? &k->model() : nullptr;
        };
        szczegoly.ustawPriorytet = [&](int id) { zestaw.cykl().UstawSterownikPriorytetowy(id); };
        bool sprawdzono = false;
        // Registered here, but run only inside PokazSzczegolyKafelka below. A failed check returns
        // from this lambda alone, so sprawdzono, set on its last line, tells the test whether the
        // whole body ran.
        szczegoly.dodajWidok(QStringLiteral("TFszczegolyHls"), [&](TileModel& m, const WidokSzczegolow&) {
            QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), 1);
            // This okno is the detail window and hides the cycle's okno of the outer scope.
            const auto okno = UtworzWidok(m, QStringLiteral("TFszczegolyHls"), UslugiWidokuZBazy(*dm_), {});
            DetailWindow& widok = *okno;
            widok.OdswiezWidok();
            widok.Timer1->start();
            widok.show();
            // Waits for the first value, so that the change below is measured from a view already
            // in step with the controller.
            QTRY_COMPARE_WITH_TIMEOUT(widok.L_temp->text(), QStringLiteral("20.5"), helpers::testLimitMs());

            // Polls of the controller counted by its clock reading (a new one each poll).
            int polls = 0;
            double zegar = model.dataCzasSterownika();
            const auto liczPolls = [&] {
                if (model.dataCzasSterownika() != zegar) {
                    zegar = model.dataCzasSterownika();
                    ++polls;
                }
            };
            hls->state().chamber = 333;
            QElapsedTimer t;
            t.start();
            // qWait runs the event loop, which lets the cycle's timer and the view's Timer1 work
            // between looks. The time limit ends the wait if the value does not arrive, and the
            // comparison after the loop then reports the text shown.
            while (widok.L_temp->text() != QLatin1String("33.3") && t.elapsed() < helpers::testLimitMs()) {
                QTest::qWait(20);
                liczPolls();
            }
            QCOMPARE(widok.L_temp->text(), QStringLiteral("33.3"));
            // The poll under way at the change may still bring the old value.
            QVERIFY2(polls <= 3, qPrintable(QString::number(polls)));
            QCOMPARE(widok.L_Sterownik->text(), QStringLiteral("Komora 1"));
            // The chart copy holds the tile's points.
            QVERIFY(!model.serie[0].punkty.empty());
            // The check above rules out a match of 0 with 0. The cast is needed because QCOMPARE
            // wants both sides of the same type.
            QCOMPARE(widok.Chart1->graph(0)->data()->size(), int(model.serie[0].punkty.size()));
            sprawdzono = true;
        });
        szczegoly.PokazSzczegolyKafelka(1);
        QVERIFY(sprawdzono);
        // Opening the details gave controller 1 priority in the cycle, as checked inside the view;
        // closing them must return it to 0.
        QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), 0);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here.
QTEST_MAIN(TestDetailViewsDb)
#include "tst_detail_views_db.moc"
