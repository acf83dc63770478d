#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
        for (const ZapisCzekajacy& z : wiedza.czekajace())
            ok.dodaj(z);
        const WynikZapisuPrzyOk wynik = ok.wykonaj(&dm_->IBTransactionSet, dm_.get());
        QCOMPARE(wynik.zapisane, failing < 0);
        QCOMPARE(wynik.blad.isEmpty(), failing < 0);
        const QStringList all{"Program A", "Alarm A", "Qvex A", "Tks A"};
        QCOMPARE(stored(w), (failing < 0 ? all : QStringList{QString(), QString(), QString(), QString()}));
        QCOMPARE(places(), kept);
    }

    // The SETUP values apart by where they came from: a change of the connection takes back
    // to the row's only what a Read brought on another connection (and forgets what was
    // learned of the controller there); what was typed or sent stays, whichever way the
    // connection goes; a Compare leaves what is shown.
    void setupValuesKeepTheirOrigin()
    {
        using S = SetupKnowledge::Skad;
        SetupKnowledge::Wartosci wiersz{};
        wiersz[10] = 1;
        wiersz[59] = 11;
        ControllerKnowledge wiedza(TSterownikUstawienia{}, polaczenie(6));
        wiedza.setup() = SetupKnowledge(wiersz);
        SetupKnowledge& s = wiedza.setup();
        SetupKnowledge::Wartosci sterownik{};
        sterownik.fill(5);
        s.wpisz(59, 77);
        s.porownano(sterownik, polaczenie(6));
        QCOMPARE(s.wartosci()[59], 77);
        QCOMPARE(s.wartosci()[10], 1);
        QVERIFY(s.sterownika().has_value());
        QCOMPARE(wiedza.ustawPolaczenie(polaczenie(7)), QList<int>());
        QVERIFY(!s.sterownika().has_value());
        QCOMPARE(s.wartosci()[59], 77);

        // Read on 7, one value typed over it: back on 6 the rest goes back to the row's.
        s.odczytano(sterownik, polaczenie(7));
        s.wpisz(59, 1);
        QCOMPARE(s.wartosci()[10], 5);
        const QList<int> zmienione = wiedza.ustawPolaczenie(polaczenie(6));
        QCOMPARE(zmienione.size(), SetupKnowledge::kLiczba - 1);  // every value read but F59
        QVERIFY(!zmienione.contains(59));
        QCOMPARE(s.wartosci()[10], 1);
        QCOMPARE(s.skad(10), S::Wiersz);
        QCOMPARE(s.wartosci()[59], 1);
        QCOMPARE(s.skad(59), S::Wpisana);

        // Read and sent on 6: what went stays away and back, the values read back go.
        s.odczytano(sterownik, polaczenie(6));
        SetupKnowledge::Wartosci poszly = sterownik;
        poszly[59] = 2;
        poszly[98] = 900;
        s.wyslano(poszly, polaczenie(6), 98);
        QCOMPARE(s.skad(59), S::Wyslana);
        QCOMPARE(s.skad(98), S::Odczytana);
        QCOMPARE(wiedza.ustawPolaczenie(polaczenie(7)), (QList<int>{98, 99}));
        QCOMPARE(wiedza.ustawPolaczenie(polaczenie(6)), QList<int>());
        QCOMPARE(s.wartosci()[59], 2);
        QCOMPARE(s.wartosci()[10], 5);
        QCOMPARE(s.wartosci()[98], 0);
    }

    // OK's files are written beside their places before the commit and put in place after
    // it, each keeping the mode of the file it replaces: a refusal of the database or a file
    // that cannot be written stores nothing and leaves the file as it was; a file that cannot
    // be put in place, or was never read, is said while the rows are stored. No temporary file
    // stays behind.
    void okWritesFilesAroundTheCommit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("committed");   // the rows stored
        QTest::addColumn<QString>("content");  // the file's content afterwards
        QTest::addColumn<QString>("said");     // the start of what OK says (blad or the files not written)
        QTest::newRow("written") << "written" << true << "new"
                                 << "";
        QTest::newRow("refused by the database") << "refused" << false << "old"
                                                 << "refused";
        QTest::newRow("folder cannot be made") << "no folder" << false << ""
                                               << "Не удалось создать папку";
        QTest::newRow("a folder in its place") << "in the way" << false << ""
                                               << "Не удалось записать файл";
        QTest::newRow("not put in place") << "in the way after" << true << ""
                                          << "Не удалось записать файл";
        QTest::newRow("never read") << "unread" << true << "old"
                                    << "not read";
    }
    void okWritesFilesAroundTheCommit()
    {
        QFETCH(QString, kind);
        QFETCH(bool, committed);
        QFETCH(QString, content);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const Wiersze w = freshRows();
        QString target = folder.filePath(QStringLiteral("TechProg/%1.prg2").arg(w.nazwy));
        QDir().mkpath(QFileInfo(target).absolutePath());
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            // A mode neither a temporary file's nor a new file's.
            QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const QFile::Permissions mode = QFileInfo(target).permissions();
        // A folder with something in it where the file should be.
        const auto obstacle = [&target] {
            QFile::remove(target);
            return QDir().mkpath(target + QStringLiteral("/inside"));
        };
        if (kind == QLatin1String("no folder")) {
            // A file where the folder should be.
            QFile blocker(folder.filePath(QStringLiteral("plik")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            target = folder.filePath(QStringLiteral("plik/%1.prg2").arg(w.nazwy));
        } else if (kind == QLatin1String("in the way")) {
            QVERIFY(obstacle());
        }
        ZapisPrzyOk ok;
        ok.dodaj(value(R::NazwyAlarmow, w, false));
        ok.dodaj(value(R::NazwyStrony, w, kind == QLatin1String("refused")));
        PlikPrzyOk plik{target, QByteArray("new"), {}};
        if (kind == QLatin1String("unread")) {
            plik.tresc.clear();
            plik.odmowa = QStringLiteral("not read");
        }
        ok.plik(plik);
        // The row's store, last in the transaction: the obstacle comes after the file was
        // written beside its place.
        ok.wiersz(TSterownikUstawienia{});
        const WynikZapisuPrzyOk wynik
            = ok.wykonaj(&dm_->IBTransactionSet, dm_.get(), [&](db::Transaction&, const TSterownikUstawienia&) {
                  return kind == QLatin1String("in the way after") && !obstacle() ? QStringLiteral("no obstacle")
                                                                                  : QString();
              });
        QCOMPARE(wynik.zapisane, committed);
        const QString text = committed ? wynik.niezapisanePliki.join(QLatin1Char('\n')) : wynik.blad;
        if (said.isEmpty())
            QCOMPARE(text, QString());
        else if (said == QLatin1String("refused"))
            QVERIFY2(!text.isEmpty(), "the refusal");
        else
            QVERIFY2(text.startsWith(said), qPrintable(text));
        QCOMPARE(stored(w).value(1), committed ? QStringLiteral("Alarm A") : QString());
        QFile f(target);
        if (content.isEmpty()) {
            QVERIFY(!QFileInfo(target).isFile());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content.toUtf8());
            QCOMPARE(QFileInfo(target).permissions(), mode);
        }
        // Nothing but the file (or what stood in its way) in its folder.
        const QFileInfo place(target);
        if (place.dir().exists())
            QCOMPARE(place.dir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                     content.isEmpty() && !kind.startsWith(QLatin1String("in the way"))
                         ? QStringList()
                         : QStringList{place.fileName()});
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
