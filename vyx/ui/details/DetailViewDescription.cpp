#include "vyx/ui/details/DetailViewDescription.h"

#include <QHash>

#include "vyx/ui/details/Hls500DetailValues.h"
#include "vyx/ui/details/HlsDetailValues.h"
#include "vyx/ui/details/Prek50DetailValues.h"
#include "vyx/ui/details/Qvex700DetailValues.h"
#include "vyx/ui/details/TkrDetailValues.h"
#include "vyx/ui/details/Tks026DetailValues.h"

namespace vyx {

namespace {

using Opis = DetailViewDescription;

const QRect kObraz(10, 36, 120, 90);
const QRect kKanalyPrzyObrazie(10, 36, 124, 92);
const QStringList kCzteryRzedy
    = {QStringLiteral("1-8"), QStringLiteral("9-16"), QStringLiteral("17-24"), QStringLiteral("25-32")};

// The chamber views (HLS 2000, the HLS 500 line, Qvex 700): 648 x 493, value table,
// identifiers on the left and 32 switches in rows of eight on the right, the chart copy.
Opis komora(const QString& klasa)
{
    Opis o;
    o.klasa = klasa;
    o.alarm = QRect(10, 32, 560, 44);
    o.blad = QRect(580, 32, 54, 50);
    o.licznik = QRect(10, 140, 310, 16);
    o.wersja = QRect(10, 462, 250, 24);
    o.data = QRect(262, 462, 180, 24);
    o.panelOdczytu = QRect(446, 464, 196, 20);
    o.siatka = QRect(10, 314, 300, 142);
    o.szerokoscRodzaju = 110;
    o.uklad.grupa = QRect(320, 296, 318, 160);
    o.uklad.naglowki = kCzteryRzedy;
    o.ikonySzablonu = true;
    return o;
}

// The HLS 500 line: no picture, program and product further apart, no operator, the
// channels panel beside the table.
Opis hls500(const QString& klasa)
{
    Opis o = komora(klasa);
    o.linie = {10, 84, 22, 120, 470, false};
    o.serwis = Opis::Serwis::Kanaly;
    o.obszarSerwisu = QRect(480, 140, 150, 92);
    o.szerokoscKanalu = 146;
    o.f11 = Opis::F11::OperatorActions;
    o.logika = [klasa](TileModel& k, UslugiWidoku u, bool tylkoPodglad, bool trybMas) {
        OdmianaHls500 odmiana = trybMas ? OdmianaHls500::Ziz500 : OdmianaHls500::Hls500;
        if (klasa == QLatin1String("TFszczegolyHlsmas"))
            odmiana = OdmianaHls500::Hlsmas;
        else if (klasa == QLatin1String("Tfszczegolymiesiarka"))
            odmiana = OdmianaHls500::Mieszarka;
        return std::make_unique<Hls500DetailValues>(k, std::move(u), odmiana, tylkoPodglad);
    };
    return o;
}

// The views of the value-table design with the picture at the top left: the alarm line
// beside it, the bottom line `wysokosc` - 30 with the buffer gauge.
Opis wartosci(const QString& klasa, QSize rozmiar, Opis::Obraz obraz)
{
    const int w = rozmiar.width();
    const int dol = rozmiar.height() - 30;
    Opis o;
    o.klasa = klasa;
    o.rozmiar = rozmiar;
    o.obrazy = {std::move(obraz)};
    o.alarm = QRect(140, 32, w - 230, 44);
    o.blad = QRect(w - 80, 32, 54, 50);
    o.linie = {140, 80, 19, 110, w - 260, false};
    o.licznik = QRect(140, 120, 300, 16);
    o.wersja = QRect(10, dol, 210, 24);
    o.data = QRect(222, dol, 160, 24);
    o.gaugeBufora = QRect(386, dol + 5, 56, 14);
    o.panelOdczytu = QRect(w - 202, dol + 2, 196, 20);
    o.podpowiedzOdczytu = true;
    return o;
}

template <class Logika>
std::function<std::unique_ptr<DetailFrame>(TileModel&, UslugiWidoku, bool, bool)> logikaRodziny()
{
    return [](TileModel& k, UslugiWidoku u, bool tylkoPodglad, bool) {
        return std::make_unique<Logika>(k, std::move(u), tylkoPodglad);
    };
}

Opis tks(CzlonTks czlon, const QString& nazwa)
{
    const bool belora = czlon == CzlonTks::Belora;
    const bool t2100 = czlon == CzlonTks::Tks2100;
    // The Belora has no grid and keeps its relays hidden: the window ends below the table.
    Opis o = wartosci(KlasaWidokuTks(czlon), QSize(648, belora ? 330 : 500), {nazwa, QColor(210, 215, 220)});
    o.gaugeBuforaPoLogice = !belora;
    if (t2100 || belora) {
        // The device picture by the TKS 100/050 option; the channels 3 to 10 panel and
        // the level line on F10 (and "Детали").
        o.obrazy
            = {{nazwa, QColor(210, 215, 220), "Image3"}, {QStringLiteral("TKS 100"), QColor(235, 205, 160), "Image1"}};
        o.serwis = Opis::Serwis::Kanaly;
        o.obszarSerwisu = kKanalyPrzyObrazie;
    }
    o.f10 = t2100 || belora;
    if (czlon == CzlonTks::Tks150)
        o.ukryte = QStringList{QStringLiteral("Label9"), QStringLiteral("Label_krok")};
    if (!belora) {
        o.siatka = QRect(10, 314, 300, 150);
        o.szerokoscRodzaju = 110;
    }
    o.uklad.grupa = QRect(320, 296, 318, 168);
    for (int n = 1; n <= LiczbaPrzekaznikowTks(czlon); ++n)
        o.uklad.miejsca.push_back(MiejscePrzekaznikaTks(czlon, n));
    o.uklad.x0 = 10;
    o.uklad.dx = t2100 ? 33 : 37;
    o.uklad.y0 = 22;
    o.uklad.dy = 48;
    if (belora)
        // The Belora's relays and buffer gauge stay hidden.
        o.ukryte << QStringLiteral("GroupBox13") << QStringLiteral("Gauge1");
    if (t2100) {
        o.przyciskDetali = true;
        // Only the read panel shows, without its gauge and label.
        o.ukryte << QStringLiteral("Gauge_Odczyt") << QStringLiteral("L_odczyt");
    }
    o.wykres = false;
    o.logika = [czlon](TileModel& k, UslugiWidoku u, bool tylkoPodglad, bool) {
        return std::make_unique<TksDetailValues>(k, std::move(u), czlon, tylkoPodglad);
    };
    return o;
}

QHash<QString, Opis> opisy()
{
    QHash<QString, Opis> r;
    const auto dodaj = [&r](Opis o) { r.insert(o.klasa, std::move(o)); };

    {
        // HLS 2000 and Qvex 1000: picture, operator, the channels panel over the picture,
        // operator actions on F11.
        Opis o = komora(QStringLiteral("TFszczegolyHls"));
        o.obrazy = {{QStringLiteral("HLS 2000"), QColor(210, 215, 220), "Imagehls"},
                    {QStringLiteral("Qvex 1000"), QColor(235, 205, 160), "Imageqvex"}};
        o.alarm = QRect(140, 32, 420, 44);
        o.blad = QRect(570, 32, 54, 50);
        o.linie = {140, 80, 19, 110, 380, true};
        o.licznik = QRect(140, 140, 190, 16);
        o.podpowiedzOdczytu = true;
        o.serwis = Opis::Serwis::Kanaly;
        o.obszarSerwisu = kKanalyPrzyObrazie;
        o.f11 = Opis::F11::OperatorActions;
        o.logika = logikaRodziny<HlsDetailValues>();
        dodaj(o);
    }
    {
        // hls-500, kon-vq-q500 and ziz-500: relay switches 1 to 14.
        Opis o = hls500(QStringLiteral("Tfszczegolyhls500"));
        o.uklad.naglowki = kCzteryRzedy.mid(0, 2);
        o.uklad.widoczne = 14;
        dodaj(o);
    }
    {
        // The tumbler: all 32 switches, no chart, its own row captions.
        Opis o = hls500(QStringLiteral("TFszczegolyHlsmas"));
        o.podpisy = {{"L_tempTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Температура")},
                     {"Label4", QT_TRANSLATE_NOOP("vyx::DetailWindow", "ОБОРОТЫ")},
                     {"L_wilotnoscTxt", ""}};
        o.wykres = false;
        dodaj(o);
    }
    {
        // The vrl-500 mixer: no switches, identifiers or step name; the mixer panel (its
        // captions stay Polish); no F11.
        Opis o = hls500(QStringLiteral("Tfszczegolymiesiarka"));
        o.ukryte = {QStringLiteral("GroupBox13"), QStringLiteral("Image10"), QStringLiteral("RxDBGrid1"),
                    QStringLiteral("Label17"),    QStringLiteral("Label9"),  QStringLiteral("Label_krok")};
        o.panel = {{"Label21", "Label27"}, {"Label22", "Label28"}, {"Label23", "Label29"},
                   {"Label24", "Label30"}, {"Label25", "Label31"}, {"Label20", "Label26"}};
        o.podpisy = {{"Label21", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Ilość wody zadana")},
                     {"Label22", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Stan dzieży")},
                     {"Label23", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Stan mieszadła")},
                     {"Label24", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Stan wodomierza")},
                     {"Label25", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Temperatura wody")},
                     {"Label20", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Warunek końca:")}};
        o.f11 = Opis::F11::Brak;
        dodaj(o);
    }
    {
        // Qvex 700: operator, the service grid of six analog inputs and the humidity over
        // the table, the event history on F11.
        Opis o = komora(QStringLiteral("Tfszczegolyqvex700"));
        o.tytul = QStringLiteral("Qvex 700");
        o.linie = {10, 80, 19, 120, 470, true};
        o.serwis = Opis::Serwis::Siatka;
        o.obszarSerwisu = QRect(330, 140, 254, 151);
        o.f11 = Opis::F11::Historia;
        o.fokusNaOknie = true;
        o.logika = logikaRodziny<Qvex700DetailValues>();
        dodaj(o);
    }
    {
        // Prek-50: the design's Polish captions, the write address in the read panel, no
        // step labels, no relays; only the close button closes it.
        Opis o = wartosci(QStringLiteral("Tfszczegolyprek50"), QSize(648, 330),
                          {QStringLiteral("PREK-50"), QColor(225, 215, 200)});
        o.podpisy = {{"Label3", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Program:")},
                     {"Label1", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Produkt:")},
                     {"L_ZadaneTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "ZADANE")},
                     {"L_OdczytaneTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "ODCZYTANE")},
                     {"L_CzasTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Czas cyklu")},
                     {"L_odczyt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Odczyt rejestracji")},
                     {"L_tempTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Temp. komory")},
                     {"Label4", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Temp. batonu")},
                     {"L_wilotnoscTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Wilgotność")}};
        o.ukryte = {QStringLiteral("L_FazaTxt"),  QStringLiteral("L_faza"), QStringLiteral("Label9"),
                    QStringLiteral("Label_krok"), QStringLiteral("Gauge1"), QStringLiteral("Gauge_Odczyt")};
        o.etykietaOdczytu = QRect(0, 0, 196, 20);
        o.przekazniki = false;
        o.klawisze = false;
        o.logika = logikaRodziny<Prek50DetailValues>();
        dodaj(o);
    }
    {
        // TKR 023: ten relays in one row with their numbers, the unread part of the record
        // ring in the read gauge; the identification grid and the current humidity go
        // after the first refresh.
        Opis o = wartosci(QStringLiteral("Tfszczegolytkr023"), QSize(648, 420),
                          {QStringLiteral("TKR 023"), QColor(205, 225, 200)});
        o.podpisy = {{"L_FazaTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Фаза")},
                     {"Label9", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Фаза")}};
        o.ukryte = {QStringLiteral("Gauge1")};
        o.odczytPoLogice = true;
        o.siatka = QRect(10, 314, 300, 150);
        o.ukryjPoPierwszym = {QStringLiteral("Label17"), QStringLiteral("RxDBGrid1"), QStringLiteral("L_wilgotnosc")};
        o.uklad.grupa = QRect(10, 300, 628, 80);
        for (int n = 1; n <= 10; ++n)
            o.uklad.miejsca.push_back({1, n});
        o.uklad.x0 = 16;
        o.uklad.dx = 60;
        o.uklad.y0 = 22;
        o.uklad.dyPrzelacznika = 14;
        o.logika = logikaRodziny<TkrDetailValues>();
        dodaj(o);
    }
    dodaj(tks(CzlonTks::Tks050n, QStringLiteral("TKS 050")));
    dodaj(tks(CzlonTks::Tks051n, QStringLiteral("TKS 051")));
    dodaj(tks(CzlonTks::Tks106n, QStringLiteral("TKS 106")));
    dodaj(tks(CzlonTks::Tks150, QStringLiteral("TKS 150")));
    dodaj(tks(CzlonTks::Tks2100, QStringLiteral("TKS 2100")));
    dodaj(tks(CzlonTks::Belora, QStringLiteral("BELORA")));
    {
        // TKS 026 / VQ-026 (refreshed every 1200 ms): rows of chamber temperature,
        // humidity, step time and phase, six step pictures, eight relay pictures.
        Opis o = wartosci(QStringLiteral("TForm0026"), QSize(650, 418),
                          {QStringLiteral("TKS 026"), QColor(220, 210, 235)});
        o.odswiezanie = 1200;
        o.ukryte = {QStringLiteral("Label4"), QStringLiteral("Label2"), QStringLiteral("Label5"),
                    QStringLiteral("Label9"), QStringLiteral("Label_krok")};
        o.podpisy = {{"L_FazaTxt", QT_TRANSLATE_NOOP("vyx::DetailWindow", "Фаза")}};
        o.fazaZadana = true;
        o.wiersze = {{"L_tempTxt", "L_tempZad", "L_temp"},
                     {"L_wilotnoscTxt", "L_wilgotnoscZad", "L_wilgotnosc"},
                     {"L_CzasTxt", "L_CzasCykluZad", "L_czascyklu"},
                     {"L_FazaTxt", "L_FazaZad", "L_faza"}};
        o.gaugeBuforaPoLogice = true;
        o.przekazniki = false;
        o.wykres = false;
        for (int i = 0; i < 6; ++i)
            o.obrazki.push_back(
                {QStringLiteral("ImStep%1").arg(i + 1), QRect(20 + (i % 3) * 22, 270 + (i / 3) * 24, 17, 19)});
        for (int i = 0; i < 8; ++i)
            o.obrazki.push_back(
                {QStringLiteral("IM_REL_%1").arg(i + 1, 2, 10, QLatin1Char('0')), QRect(120 + i * 40, 274, 32, 32)});
        o.logika = [](TileModel& k, UslugiWidoku u, bool, bool) {
            return std::make_unique<Tks026DetailValues>(k, std::move(u));
        };
        dodaj(o);
    }
    {
        // The terminal monitor's frame (refreshed every 1200 ms): its own window places
        // the values and the identifier boxes.
        Opis o;
        o.klasa = QStringLiteral("TFormKev120");
        o.rozmiar = QSize(654, 472);
        o.odswiezanie = 1200;
        o.wartosci = false;
        o.alarm = QRect(300, 32, 270, 60);
        o.blad = QRect(580, 36, 54, 50);
        o.data = QRect(10, 262, 250, 22);
        o.licznik = QRect(10, 288, 300, 16);
        o.ukryte = {QStringLiteral("L_Wersja")};
        o.przekazniki = false;
        o.wykres = false;
        dodaj(o);
    }
    return r;
}

const QHash<QString, Opis>& wszystkie()
{
    static const QHash<QString, Opis> r = opisy();
    return r;
}

}  // namespace

const DetailViewDescription* OpisWidoku(const QString& klasa)
{
    const auto it = wszystkie().constFind(klasa);
    return it == wszystkie().constEnd() ? nullptr : &*it;
}

QStringList KlasyWidokow()
{
    QStringList r;
    for (auto it = wszystkie().cbegin(); it != wszystkie().cend(); ++it)
        if (it->logika)
            r << it.key();
    r.sort();
    return r;
}

}  // namespace vyx
