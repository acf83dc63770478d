/*
 * Checks tile detail views against a test database and a simulated device bus. The database is
 * created once in a temporary folder and filled with identifier lists and settings, which the
 * tests read back through the settings reader, through isql and through the terminal view's cells.
 * The polling test follows a longer path: a temperature set in a simulated device travels over an
 * in-memory port into the cycle, from there into a tile model, and ends as text in the open view.
 * All tests share the one database, so each polling run first deactivates the loggers already in
 * it.
 */
#include <QtTest>

#include <QLineEdit>

#include <atomic>

#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "sim/Tkr023Personality.h"
#include "sim/TksPersonality.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/ui/details/DbDetailViewServices.h"
#include "vyx/ui/details/DbTerminalServices.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/TFormKev120.h"
#include "vyx/ui/details/TileDetails.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

// The TKS-family, TKR 023 and terminal views on the embedded database: the terminal's
// list names and part lengths, and views that follow simulated controllers polled by the
// real cycle.
class TestTksDetailViewsDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

    // Runs one write statement, with the parameters bound in order to its question marks. A failed
    // check returns from this helper only: the test is marked as failed, but the caller carries on
    // with its next line.
    void wykonaj(const QString& sql, const QVariantList& parametry = {})
    {
        db::Query q(dm_->IBTransactionSet, {sql});
        q.setParams(parametry);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }

    void ustawienie(const QString& nazwa, const QString& wartosc)
    {
        schema::Tdm1SchemaSession session(*dm_);
        QVERIFY(schema::SettingsRows(session).ZapiszUstawienie(nazwa, wartosc));
    }

private slots:
    void initTestCase()
    {
        // The C locale gives a decimal point to whatever is formatted through the default locale;
        // the view test compares with "80.5" and "33.3".
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("data")));
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        Tdm1Kev kev(*dm_);
        // List 1 gets two 16-character codes and list 2 one 8-character code. The code ending in
        // 13 is left out on purpose, as the example of an unknown part. The apostrophes in the
        // last name must survive the way through SQL and back.
        QVERIFY(kev.DodajIdKEV(1, 1, true, QStringLiteral("Szynka gotowana"), QStringLiteral("0000000000000011")));
        QVERIFY(kev.DodajIdKEV(1, 2, true, QStringLiteral("Boczek"), QStringLiteral("0000000000000012")));
        QVERIFY(kev.DodajIdKEV(2, 1, true, QStringLiteral("Partia '7'"), QStringLiteral("00000021")));
        ustawienie(QStringLiteral("KEV120_ID1_NAME"), QStringLiteral("Produkt"));
        ustawienie(QStringLiteral("KEV120_ID2_NAME"), QStringLiteral("Partia"));
        // Four kinds of length setting: a plain number, text that is no number, zero, and a number
        // with blanks around it. Lists 1, 6, 7 and 8 get no length setting at all.
        ustawienie(QStringLiteral("KEV120_ID2_CHAR_COUNT"), QStringLiteral("8"));
        ustawienie(QStringLiteral("KEV120_ID3_CHAR_COUNT"), QStringLiteral("abc"));
        ustawienie(QStringLiteral("KEV120_ID4_CHAR_COUNT"), QStringLiteral("0"));
        ustawienie(QStringLiteral("KEV120_ID5_CHAR_COUNT"), QStringLiteral(" 12 "));
    }

    void cleanupTestCase() { dm_.reset(); }

    void ilosciZnakow()
    {
        const IlosciZnakow z = CzytajIlosciZnakowId(*dm_);
        // Entries are in list order, 1 to 8. "abc" falls back to 16, as does an absent setting,
        // while "0" is kept as 0 and " 12 " is read as 12.
        QCOMPARE(z, (IlosciZnakow{16, 8, 16, 0, 12, 16, 16, 16}));
    }

    // The monitor's part names are the rows isql-fb, an outside reader, finds in the lists.
    void nazwyJakWIsql()
    {
        // With "set list on" isql prints each column on its own line, the column name first and
        // the value after it, which is the form the loop below parses.
        const auto r = dbtest::isql(dir_.filePath(QStringLiteral("vyx3.gdb")),
                                    "set heading off;\nset list on;\nselect ID1_ID8, ID_CODE, ID_NAME from "
                                    "KEV120_ID1_ID8 order by ID1_ID8, ID_NUMBER;\n");
        QCOMPARE(r.exitCode, 0);
        QMap<QString, QString> isql;  // "list/code" -> name
        QString lista, kod;
        // The list and code are remembered until the ID_NAME line completes the row, so the column
        // order of the select matters. All three column names are 7 characters long, hence mid(7)
        // for the value; trimming removes the padding.
        for (const QString& linia : r.output.split(QLatin1Char('\n'))) {
            const QString t = linia.trimmed();
            if (t.startsWith(QLatin1String("ID1_ID8")))
                lista = t.mid(7).trimmed();
            else if (t.startsWith(QLatin1String("ID_CODE")))
                kod = t.mid(7).trimmed();
            else if (t.startsWith(QLatin1String("ID_NAME")))
                isql.insert(lista + QLatin1Char('/') + kod, t.mid(7).trimmed());
        }
        QCOMPARE(isql.size(), 3);

        TileModel kafelek;
        kafelek.Tag = 40;
        kafelek.setTypSterownika(QStringLiteral("kev120"));
        // Three codes of 16 characters, 48 in all: parts 1 and 2 are in the list, part 3 is not,
        // and nothing is left for a part 4.
        kafelek.Identyfikator[0] = QStringLiteral("0000000000000011") + QStringLiteral("0000000000000012")
            + QStringLiteral("0000000000000013");
        // The x characters fill positions 8 to 15. Part 2 must start at position 16; if parts were
        // cut back to back, every 8 characters, it would read as eight x's and find no name.
        kafelek.Identyfikator[1]
            = QStringLiteral("00000021") + QString(8, QLatin1Char('x')) + QStringLiteral("00000021");
        TFormKev120 okno(kafelek, {}, UslugiTerminalaZBazy(*dm_), false, false);
        okno.OdswiezWidok();
        // Row 0 of the cells holds the list headings, indented by two spaces. In the other rows
        // the first index is the list and the second the part, both counted from 1.
        QCOMPARE(okno.KomorkiId[0][1]->text(), QStringLiteral("  Produkt"));
        QCOMPARE(okno.KomorkiId[0][2]->text(), QStringLiteral("  Partia"));
        QCOMPARE(okno.KomorkiId[1][1]->text(), isql.value("1/0000000000000011"));
        QCOMPARE(okno.KomorkiId[1][2]->text(), isql.value("1/0000000000000012"));
        QCOMPARE(okno.KomorkiId[1][3]->text(), QStringLiteral("0000000000000013"));  // not in the list
        QCOMPARE(okno.KomorkiId[1][4]->text(), QString());
        // List 2 cuts 8 characters a part, every 16.
        QCOMPARE(okno.KomorkiId[2][1]->text(), isql.value("2/00000021"));
        QCOMPARE(okno.KomorkiId[2][2]->text(), isql.value("2/00000021"));
        QCOMPARE(okno.KomorkiId[2][1]->text(), QStringLiteral("Partia '7'"));
    }

    // A simulated controller polled by the cycle while its view is open: the view follows
    // its tile.
    void widokZaSterownikiem_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("klasa");
        // The type string drives the whole run: it is stored as DEVICETYPE, selects the simulated
        // personality and the way its temperature is set, and must lead to the view class in the
        // second column.
        QTest::newRow("tks2100") << "tks2100"
                                 << "Tfszczegoly2100";
        QTest::newRow("tkr023") << "tkr023"
                                << "Tfszczegolytkr023";
        QTest::newRow("kev120") << "kev120"
                                << "TFormKev120";
    }

    void widokZaSterownikiem()
    {
        QFETCH(QString, typ);
        QFETCH(QString, klasa);
        // The counter is static because this function runs once per data row; the rows get 21, 22
        // and 23. The same number serves as logger ID and bus address, so it has to fit in one
        // byte.
        static int kolejny = 20;
        const int id = ++kolejny;
        // The bus below holds only this run's device, so loggers from earlier rows must not stay
        // active.
        wykonaj("update LOGGERS set ACTIVE_STATUS = 0");
        wykonaj("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
                "ACTIVE_STATUS) values (?, ?, 1, ?, 9600, 1, ?, 1)",
                {id, QStringLiteral("Komora %1").arg(id), id, typ});
        sim::SimBus bus;
        const auto adres = static_cast<std::uint8_t>(id);
        bus.addDevice(adres, sim::createPersonality(typ));
        // Sets the chamber temperature in tenths.
        const auto ustawKomore = [&](int dziesiate) {
            if (typ == QLatin1String("tks2100"))
                bus.withDevice<sim::TksPersonality>(adres, [&](sim::TksPersonality& t) {
                    // The value is split into a low and a high byte: 805 is 0x0325, so byte 28
                    // gets 0x25 and byte 29 gets 0x03.
                    t.setByte(28, dziesiate & 0xFF);
                    t.setByte(29, (dziesiate >> 8) & 0xFF);
                });
            else if (typ == QLatin1String("tkr023"))
                bus.withDevice<sim::Tkr023Personality>(
                    adres, [&](sim::Tkr023Personality& t) { t.state().chamber = dziesiate; });
            else
                bus.withDevice<sim::TerminalPersonality>(
                    adres, [&](sim::TerminalPersonality& t) { t.state().channel1 = dziesiate; });
        };
        // Set before the cycle starts, so that the first poll already finds 80.5.
        ustawKomore(805);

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
        // Declared after the timer and the assembly, so it runs before they are destroyed, also
        // when a failed check returns early. It raises the stop flag, stops the timer, then keeps
        // processing events until tx is back at zero.
        auto koniec = qScopeGuard([&] {
            br = true;
            timer.stop();
            QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, helpers::testLimitMs());
        });

        TileDetails szczegoly;
        // Hands the view the very model that the cycle's tile holds, which is how polled values
        // reach it. The result is null when there is no such tile or it is of another type.
        szczegoly.znajdzKafelek = [&](int i) {
            auto* k = dynamic_cast<TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(i));
            return k ? &k->model() : nullptr;
        };
        szczegoly.ustawPriorytet = [&](int i) { zestaw.cykl().UstawSterownikPriorytetowy(i); };
        // A failed check inside the callback leaves only that callback. This flag, set on its last
        // line, lets the test notice that, and also a view that was never opened.
        bool sprawdzono = false;
        // The text is passed as a function because it has to be read afresh on each try while
        // waiting.
        const auto sprawdz = [&](DetailWindow& widok, const std::function<QString()>& temp) {
            QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), id);
            widok.OdswiezWidok();
            // From here on OdswiezWidok is not called again by the test, so the change from 80.5
            // to 33.3 must come from the view itself, with Timer1 running.
            widok.Timer1->start();
            widok.show();
            QTRY_VERIFY_WITH_TIMEOUT(temp().startsWith(QStringLiteral("80.5")), helpers::testLimitMs());
            QCOMPARE(widok.L_Sterownik->text(), QStringLiteral("Komora %1").arg(id));
            ustawKomore(333);
            QTRY_VERIFY_WITH_TIMEOUT(temp().startsWith(QStringLiteral("33.3")), helpers::testLimitMs());
            QVERIFY(widok.L_Alarm->isHidden());
            sprawdzono = true;
        };
        szczegoly.dodajWidok(QStringLiteral("Tfszczegoly2100"), [&](TileModel& m, const WidokSzczegolow&) {
            const auto okno = UtworzWidok(m, QStringLiteral("Tfszczegoly2100"), UslugiWidokuZBazy(*dm_), {});
            DetailWindow& widok = *okno;
            sprawdz(widok, [&] { return widok.L_temp->text(); });
        });
        szczegoly.dodajWidok(QStringLiteral("Tfszczegolytkr023"), [&](TileModel& m, const WidokSzczegolow&) {
            const auto okno = UtworzWidok(m, QStringLiteral("Tfszczegolytkr023"), UslugiWidokuZBazy(*dm_), {});
            DetailWindow& widok = *okno;
            sprawdz(widok, [&] { return widok.L_temp->text(); });
        });
        // The terminal view is built directly because it also takes the list services and the two
        // mode flags. As in the other callbacks, the view lives only until the callback returns.
        szczegoly.dodajWidok(QStringLiteral("TFormKev120"), [&](TileModel& m, const WidokSzczegolow& w) {
            TFormKev120 widok(m, UslugiWidokuZBazy(*dm_), UslugiTerminalaZBazy(*dm_), w.trybRav, w.trybFyn);
            sprawdz(widok, [&] { return widok.L_temp->text(); });
        });
        QVERIFY(szczegoly.maWidok(typ, false));
        QCOMPARE(WidokDlaTypu(typ, false)->klasa, klasa);
        // The callback has to run inside this call, since its flag is checked right after it. The
        // logger has priority while the view is open, and the priority is back to 0 once it
        // closes.
        szczegoly.PokazSzczegolyKafelka(id);
        QVERIFY(sprawdzono);
        QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), 0);
    }
};

QTEST_MAIN(TestTksDetailViewsDb)
#include "tst_tks_detail_views_db.moc"
