#include <QtTest>

#include "tests/vyx/core/events/TestDatabase.h"

#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/ZapisPrzyOk.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/TksProgramNameRows.h"
#include "vyx/core/events/ProgramQvex700Store.h"

using namespace vyx;

namespace {

using R = MiejsceZapisu::Rodzaj;

// The kinds a kept value has, in the order the test keeps them.
const QList<R> kRodzaje{R::NazwyStrony, R::NazwyAlarmow, R::ObrazQvex700, R::NazwaProgramuTks, R::ProgramyTks2100};

constexpr int kMiejsceQvex700 = 7;
constexpr int kProgramTks = 4;

PolaczenieSterownika polaczenie(int adres)
{
    PolaczenieSterownika p;
    p.port = 3;
    p.adres = adres;
    p.typ = QStringLiteral("hls2000");
    return p;
}

}  // namespace

// What the controller settings window keeps for OK, on an embedded database: a value of each
// kind is stored by OK in one transaction, all or nothing; kept values stay for the next OK.
class TestControllerKnowledge : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    int nextController_ = 2000;

    // One controller row per kind, so each row shows whether its value was stored.
    struct Wiersze {
        qint32 nazwy, alarmy, qvex, tks;
    };
    Wiersze freshRows()
    {
        const qint32 b = nextController_;
        nextController_ += 10;
        return {b + 1, b + 2, b + 3, b + 4};
    }

    // A value of `rodzaj`; `zly`: one its store refuses (a name too long for its column) or,
    // for the alarm names, one the database fails on.
    static ZapisCzekajacy value(R rodzaj, const Wiersze& w, bool zly)
    {
        const QString zaDluga(1000, u'x');
        switch (rodzaj) {
        case R::NazwyStrony: {
            ZapisNazwStrony z{w.nazwy, false, {}};
            z.dane.programy[0]
                = {zly ? zaDluga : QStringLiteral("Program A"), QStringLiteral("1:30"), QStringLiteral("5")};
            z.dane.kroki = QStringList{QStringLiteral("Krok A")};
            z.dane.krokiMycia = QStringList{QStringLiteral("Mycie A")};
            return z;
        }
        case R::NazwyAlarmow: {
            ZapisNazwAlarmow z{w.alarmy, DomyslneNazwyAlarmow()};
            z.nazwy[0] = zly ? zaDluga : QStringLiteral("Alarm A");
            return z;
        }
        case R::ObrazQvex700: {
            ZapisObrazuQvex700 z{w.qvex, kMiejsceQvex700, {}};
            z.program.nazwa = zly ? zaDluga : QStringLiteral("Qvex A");
            z.program.nr_prog = kMiejsceQvex700 - 1;
            return z;
        }
        case R::NazwaProgramuTks:
            return ZapisNazwyProgramuTks{w.tks, kProgramTks, zly ? zaDluga : QStringLiteral("Tks A")};
        case R::ProgramyTks2100:
            break;
        }
        return ZapisProgramowTks2100{};
    }

    // What the rows hold of each kind: the stored name, empty when none is stored.
    QStringList stored(const Wiersze& w)
    {
        QStringList l;
        l << CzytajNazwyStrony(*dm_, w.nazwy, 1, 1).programy[0].nazwa;
        const QString alarm = ZaladujNazwyAlarmow(*dm_, w.alarmy)[0];
        l << (alarm == DomyslneNazwyAlarmow()[0] ? QString() : alarm);
        TProgramQvex700 p;
        l << (CzytajProgramQvex700(*dm_, w.qvex, kMiejsceQvex700, p) ? p.nazwa : QString());
        l << (NazwyProgramowTks::jestProgram(*dm_, w.tks, kProgramTks) ? QStringLiteral("Tks A") : QString());
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
    }

    // A value of each kind kept on another connection than the row's is stored by OK in
    // OK's one transaction; a refusal or a database error of any one of them stores none,
    // names what failed and leaves all of them kept.
    void okStoresEveryKeptValueOrNone_data()
    {
        QTest::addColumn<int>("failing");  // index in kRodzaje, -1: none fails
        QTest::newRow("every kind stored") << -1;
        QTest::newRow("names page refused") << int(kRodzaje.indexOf(R::NazwyStrony));
        QTest::newRow("alarm names failed by the database") << int(kRodzaje.indexOf(R::NazwyAlarmow));
        QTest::newRow("Qvex 700 image refused") << int(kRodzaje.indexOf(R::ObrazQvex700));
        QTest::newRow("TKS program name refused") << int(kRodzaje.indexOf(R::NazwaProgramuTks));
    }
    void okStoresEveryKeptValueOrNone()
    {
        QFETCH(int, failing);
        const Wiersze w = freshRows();
        ControllerKnowledge wiedza(0, polaczenie(1));
        int storedAtOnce = 0;
        wiedza.zapiszOdrazu = [&](const ZapisCzekajacy&) {
            ++storedAtOnce;
            return QString();
        };
        wiedza.ustawPolaczenie(polaczenie(2));
        // A failing TKS name first: the later store of the same program replaces it.
        wiedza.zapisz(value(R::NazwaProgramuTks, w, true));
        for (int i = 0; i < kRodzaje.size(); ++i)
            QVERIFY(!wiedza.zapisz(value(kRodzaje[i], w, i == failing)));
        QCOMPARE(storedAtOnce, 0);
        const auto places = [&] {
            QList<MiejsceZapisu> l;
            for (const ZapisCzekajacy& z : wiedza.czekajace())
                l << Miejsce(z);
            return l;
        };
        const QList<MiejsceZapisu> kept{{R::NazwaProgramuTks, kProgramTks},
                                        {R::NazwyStrony},
                                        {R::NazwyAlarmow},
                                        {R::ObrazQvex700, kMiejsceQvex700},
                                        {R::ProgramyTks2100}};
        QCOMPARE(places(), kept);

        ZapisPrzyOk ok;
        ok.dodaj([&](db::Transaction& t) { return wiedza.zapiszCzekajace(t, *dm_); });
        QString blad;
        QCOMPARE(ok.wykonaj(&dm_->IBTransactionSet, &blad), failing < 0);
        QCOMPARE(blad.isEmpty(), failing < 0);
        const QStringList all{"Program A", "Alarm A", "Qvex A", "Tks A"};
        QCOMPARE(stored(w), (failing < 0 ? all : QStringList{QString(), QString(), QString(), QString()}));
        QCOMPARE(places(), kept);
    }

    // On the row's own connection a value is stored at once and nothing is kept; a change of
    // the connection drops what was kept and tells each page.
    void keptOnlyAwayFromTheRowsConnection()
    {
        const Wiersze w = freshRows();
        ControllerKnowledge wiedza(0, polaczenie(1));
        wiedza.zapiszOdrazu = [this](const ZapisCzekajacy& z) { return ZapiszCzekajacyOdrazu(*dm_, z); };
        QString blad = QStringLiteral("not set");
        QVERIFY(wiedza.zapisz(value(R::NazwyAlarmow, w, false), {}, &blad));
        QCOMPARE(blad, QString());
        QVERIFY(wiedza.czekajace().isEmpty());
        QCOMPARE(stored(w), (QStringList{QString(), "Alarm A", QString(), QString()}));

        wiedza.ustawPolaczenie(polaczenie(2));
        int dropped = 0;
        for (R r : kRodzaje)
            QVERIFY(!wiedza.zapisz(value(r, w, false), [&dropped] { ++dropped; }));
        QVERIFY(wiedza.czeka({R::ObrazQvex700, kMiejsceQvex700}));
        QVERIFY(!wiedza.czeka({R::ObrazQvex700, kMiejsceQvex700 + 1}));
        wiedza.ustawPolaczenie(polaczenie(3));
        QCOMPARE(dropped, int(kRodzaje.size()));
        QVERIFY(wiedza.czekajace().isEmpty());
        QCOMPARE(stored(w), (QStringList{QString(), "Alarm A", QString(), QString()}));
    }
};

QTEST_GUILESS_MAIN(TestControllerKnowledge)
#include "tst_controller_knowledge.moc"
