#include "vyx/comm/ZegarSterownika.h"

#include "common/bus/BaudRates.h"
#include "vyx/comm/KomendyBezposrednie.h"
#include "vyx/comm/KomendyModulu.h"
#include "vyx/comm/KomendyZegara.h"
#include "vyx/comm/TFkomunikacja.h"
#include "vyx/comm/TypUrzadzenia.h"

namespace {

QDateTime czasZOdczytow(const bus::TOdczyty& o, const QDateTime& poprzedni)
{
    const QDate data(o.rok, o.miesiac, o.dzien);
    if (!data.isValid() || !QTime::isValid(o.godzina, o.minuta, o.sekunda))
        return poprzedni;
    return QDateTime(data, QTime(o.godzina, o.minuta, o.sekunda));
}

}  // namespace

TParamTrans UstawParametryTransmisji(int numerCom, int predkosc)
{
    TParamTrans p;
    p.port = numerCom;
    p.predkosc = predkosc > 1000 ? WezKodBaudRate(predkosc, 1) : predkosc;
    p.IlePowtorzen = 2;
    p.ReadTotalTimeoutConstant = 2000;
    return p;
}

void CzytajCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int timeoutMs,
                          const QString& typ, QDateTime& czas, int& wynik, bool& pracuje)
{
    Q_UNUSED(protokol);
    Q_UNUSED(timeoutMs);
    pracuje = true;
    wynik = 200;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        if (TypJedenZ(typ, {"vq-026", "kon-vq", "kon-vq-q500", "vrl-500", "belora", "ziz-500", "hls-500", "qvx1000",
                            "hls2000", "hlsmas"})) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceHLS2000(kom, o, adres, p);
            if (wynik == 0) {
                czas = czasZOdczytow(o, czas);
                pracuje = (o.stan1 & 0x04) != 0;
            }
        } else if (typ == QLatin1String("tkr023")) {
            bus::TOdczyty o;
            wynik = CzytajBiezaceTKR023(kom, o, adres, p);
            if (wynik == 0) {
                czas = czasZOdczytow(o, czas);
                // The TKR decoder gives 10 while a process runs and 0 otherwise.
                pracuje = o.stan1 != 0;
            }
        } else {
            czas = QDateTime();
        }
    } catch (...) {
        wynik = 200;
    }
}

void ZapiszCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, const QDateTime& czas, const QString& typ,
                          int protokol, int dodatkowyCzasMs, int predkosc, int& wynik, int limitPaneluMs)
{
    Q_UNUSED(protokol);
    Q_UNUSED(dodatkowyCzasMs);
    PolaCzasu pola = PolaCzasuZ(czas);
    const int rok = czas.date().year();
    pola.rok = rok >= 2000 ? rok - 2000 : 0;
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        if (TypJedenZ(typ, {"belora", "qvx1000", "hls2000", "hlsmas"})) {
            wynik = 200;
            if (ModulZapiszCzas(kom, pola, adres, p) == 0 && CzekajNaOdpowiedzPanela(kom, adres, p, limitPaneluMs)
                && ModulOdbierzOdpowiedz(kom, 4, adres, p) == 0)
                wynik = 0;
        } else if (TypJedenZ(typ, {"kon-vq", "kon-vq-q500", "vrl-500", "hls-500", "ziz-500", "vq-026"})) {
            wynik = ZapiszCzas(kom, pola, adres, p) == 0 ? 0 : 200;
        } else if (typ == QLatin1String("qvex700")) {
            wynik = ZapiszCzasQvex700(kom, pola, adres, p) == 0 ? 0 : 200;
        } else if (typ == QLatin1String("tkr023")) {
            wynik = ZapiszCzasTKR023(kom, pola, adres, p);
        }
    } catch (...) {
        wynik = 200;
    }
}
