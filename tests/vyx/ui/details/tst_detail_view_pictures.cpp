// Pictures of every family's detail view against fixed values: running, with the service
// panel (F10), with the chart copy and in the error state. They go to the folder
// "detail_view_pictures" beside the test program, to be looked at after a change of the
// views; the test checks only that each view paints at its size and that the states differ.

#include <QtTest>

#include <memory>

#include <QDir>
#include <QToolButton>

#include "tests/vyx/ui/details/DetailTileFixture.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/ui/details/DetailViewChoice.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/TFormKev120.h"

using namespace vyx;

namespace {

// A tile of the given type with every value a view shows set to a fixed number.
struct Kafelek {
    TileModel model;

    // The hooks are filled in first because TileModel takes them at construction; type, state and
    // values are set on the finished model. Everything is a constant, so pictures from two runs
    // can be compared.
    explicit Kafelek(const QString& typ)
    {
        KafelekUslugi u;
        detailtest::ustawUslugiOpisow(u);
        u.czytajSterownik = [](int id) {
            TSterownikUstawienia s;
            s.ID_LOGGER = id;
            s.KANAL_NAZWA[0] = QStringLiteral("Komora");
            s.KANAL_NAZWA[1] = QStringLiteral("Baton");
            s.KANAL_NAZWA[2] = QStringLiteral("Wilgoć");
            s.KANAL_NAZWA[3] = QStringLiteral("Ciśnienie");
            s.KANAL_NAZWA[4] = QStringLiteral("Dym");
            s.KANAL_NAZWA[5] = QStringLiteral("Woda");
            s.KANAL_NAZWA[6] = QStringLiteral("Para");
            s.KANAL_JEDN[0] = QStringLiteral("°C");
            s.KANAL_JEDN[1] = QStringLiteral("°C");
            s.KANAL_JEDN[2] = QStringLiteral("%");
            s.IKONAP[0] = 7;
            s.TYP_PRODUKTU = 1;
            s.ERASEBUFFER = 0;
            return s;
        };
        u.tekstAlarmu = [](int kod, int id, const QString& typ) {
            return QStringLiteral("alarm %1/%2/%3").arg(kod).arg(id).arg(typ);
        };
        u.nazwaProgramuKrotko = [](int, int program) { return QStringLiteral("Parzenie %1").arg(program); };
        u.nazwaOperatoraKEV = [](const QString& kod) { return QStringLiteral("operator ") + kod; };
        model = TileModel(u);
        detailtest::ustawSterownik(model, typ);
        detailtest::ustawPrace(model, typ == QLatin1String("prek-50") ? 4 : 10);
        model.setDataCzasSterownika(46000.5);
        model.TempBatonu = 61.2f;
        model.WersjaProgramu = QStringLiteral("v2.1");
        model.ZapelnienieBufora = 30;
        model.ReadlogProcent = 42;
        // The set bits fall in all four bytes of the word. In the HLS values bit 24 is switch 1
        // and bit 0 is switch 25, so lit switches are spread over the panel.
        model.Przekazniki = (1u << 24) | (1u << 26) | (1u << 17) | (1u << 0) | (1u << 2) | (1u << 9);
        model.Faza = 3;
        // Minutes: the HLS view shows 75 as 01:15 and 130 as 02:10.
        model.FazaMin = 75;
        model.FazaMinZad = 130;
        model.NumerKroku = 3;
        model.AdresOstatniRej = 0x1A;
        model.AdresPoprzedniRej = 0x0F;
        model.Operator = QStringLiteral("07");
        // 0x05 has bits 0 and 2 set, the same two indexes at which Identyfikator is filled below.
        model.WybranyId = 0x05;
        // Two codes of 16 characters joined into one string of 32. The first ends in 11, which the
        // terminal hook below names "Szynka" when asked for list 1.
        model.Identyfikator[0] = QStringLiteral("0000000000000011") + QStringLiteral("0000000000000099");
        model.Identyfikator[2] = QStringLiteral("0000000000000031");
        TDaneBiezace& d = model.DaneBiezace;
        d.Kanaly[0] = 72.5f;
        d.Kanaly[1] = 61.2f;
        d.Kanaly[2] = 20.5f;
        d.Kanaly[3] = 1;
        d.Kanaly[4] = 4;
        d.Kanaly[5] = 15;
        d.TempZadanaBatonu = 68;
        d.NumerCyklu = 4;
        d.Faza = 2;
        d.NumerProgramu = 3;
        d.CzasCyklu = 75;
        d.SekundyCyklu = 7;
        d.CzasZadany = 130;
        d.IloscWodyZadana = 250;
        d.Operator = QStringLiteral("12");
        d.Identyfikatory[0] = QStringLiteral("A1");
        d.Identyfikatory[2] = QStringLiteral("X9");
        model.serie[0].punkty = {{46000.5, 70}, {46000.51, 71}, {46000.52, 73}};
        model.serie[2].punkty = {{46000.5, 40}, {46000.52, 42}};
        // Series 2 is drawn against the right axis, so the fixed range 10 to 90 below concerns
        // only the left one. Series 1 stays empty.
        model.serie[2].os = OsWykresu::Prawa;
        model.osLewa = {10, 90};
    }

    UslugiWidoku uslugi() const
    {
        UslugiWidoku u;
        // Only number 12 has a name; it matches the operator "12" set in DaneBiezace, so the views
        // that use this hook have a name to show.
        u.nazwaOperatora = [](int, int nr) { return nr == 12 ? QStringLiteral("Jan Nowak") : QString(); };
        u.identyfikator = [](int, int n, const QString& ident) {
            if (ident == QLatin1String("A1"))
                return WpisIdentyfikatora{QStringLiteral("Partia"), QStringLiteral("Partia 1")};
            return WpisIdentyfikatora{QStringLiteral("Rodzaj %1").arg(n), ident};
        };
        return u;
    }

    static UslugiTerminala terminal()
    {
        UslugiTerminala t;
        // Takes the tenth character of the setting's name, so the caption shows which setting was
        // asked for. A name of nine characters or fewer leaves just "Lista ".
        t.czytajUstawienie = [](const QString& n) { return QStringLiteral("Lista ") + n.mid(9, 1); };
        t.nazwaIdKev = [](int lista, const QString& kod) {
            return lista == 1 && kod.endsWith(QLatin1String("11")) ? QStringLiteral("Szynka") : kod;
        };
        return t;
    }
};

// The view the main window opens for the tile's type.
std::unique_ptr<DetailWindow> otworz(Kafelek& k)
{
    // A type without a view gives a null pointer, which the caller has to check. The window works
    // on k's model, so k must outlive it; obrazy declares the tile before the window for that
    // reason.
    const std::optional<WidokSzczegolow> w = WidokDlaTypu(k.model.typSterownika(), false);
    if (!w)
        return nullptr;
    // This class is built directly because it takes the terminal services and the RAV and FYN
    // modes, which the general path below does not pass on.
    if (w->klasa == QLatin1String("TFormKev120"))
        return std::make_unique<TFormKev120>(k.model, k.uslugi(), Kafelek::terminal(), w->trybRav, w->trybFyn);
    OpcjeWidoku o;
    o.trybMas = w->trybMas;
    return UtworzWidok(k.model, w->klasa, k.uslugi(), o);
}

// A device type of every view.
const char* const kTypy[]
    = {"hls2000", "qvx1000", "hls-500", "ziz-500", "hlsmas", "vrl-500", "qvex700", "prek-50", "tkr023", "tks050n",
       "tks051n", "tks106n", "tks150",  "tks2100", "belora", "tks026",  "kev120",  "rav120",  "fyn120"};

QString folderObrazow()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/detail_view_pictures");
}

}  // namespace

class TestDetailViewPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The C locale keeps number formats the same on every machine, so pictures do not differ
        // by regional settings.
        QLocale::setDefault(QLocale::c());
        // mkpath also succeeds when the folder exists, so a repeated run writes over the earlier
        // pictures.
        QVERIFY(QDir().mkpath(folderObrazow()));
    }

    // Every described view has its pictures here.
    void kazdyWidok()
    {
        // Collects the classes that kTypy leads to and compares them with the full list. A view
        // class added without a device type in kTypy fails here, with its name as the message.
        QStringList klasy;
        for (const char* typ : kTypy)
            klasy << WidokDlaTypu(QString::fromLatin1(typ), false)->klasa;
        for (const QString& klasa : KlasyWidokow())
            QVERIFY2(klasy.contains(klasa), qPrintable(klasa));
    }

    void obrazy_data()
    {
        QTest::addColumn<QString>("typ");
        for (const char* typ : kTypy)
            QTest::newRow(typ) << QString::fromLatin1(typ);
    }

    void obrazy()
    {
        QFETCH(QString, typ);
        Kafelek k(typ);
        std::unique_ptr<DetailWindow> okno = otworz(k);
        QVERIFY(okno);
        const QString plik = folderObrazow() + QLatin1Char('/') + typ + QLatin1Char('_');
        okno->show();
        okno->OdswiezWidok();
        // Kept until the end as the reference for the error picture. grab renders the widget
        // itself, so other windows on the screen do not matter.
        const QImage dzialajacy = okno->grab().toImage();
        QCOMPARE(dzialajacy.size(), okno->size());
        QVERIFY(dzialajacy.save(plik + QStringLiteral("running.png")));

        QTest::keyClick(okno.get(), Qt::Key_F10);
        QVERIFY(okno->grab().save(plik + QStringLiteral("f10.png")));
        // The second F10 closes the service panel again; left open, it would appear in the chart
        // and error pictures and make the last comparison pass for the wrong reason.
        QTest::keyClick(okno.get(), Qt::Key_F10);

        // Views without this button, or with it hidden, get no chart picture. isVisible is true
        // only in a shown window, so show must come first. Image8 closes the chart again before
        // the error picture.
        auto* wykres = okno->findChild<QToolButton*>(QStringLiteral("Image10"));
        if (wykres && wykres->isVisible()) {
            wykres->click();
            QVERIFY(okno->grab().save(plik + QStringLiteral("chart.png")));
            okno->findChild<QToolButton*>(QStringLiteral("Image8"))->click();
        }

        // The model alone is changed; the window takes the error over in the refresh that follows.
        k.model.setTransmitStatus(200);
        okno->OdswiezWidok();
        const QImage blad = okno->grab().toImage();
        QVERIFY(blad != dzialajacy);
        QVERIFY(blad.save(plik + QStringLiteral("error.png")));
    }
};

QTEST_MAIN(TestDetailViewPictures)
#include "tst_detail_view_pictures.moc"
