#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include <QVariantMap>

#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/CycleThreadFactory.h"

// The active-controller list over rows held in memory; `wiersze` may change
// between openings, as the database would.
class ListaWPamieci final : public vyx::ActiveControllerList {
public:
    void otworz() override
    {
        if (bladOtwarcia)
            throw std::runtime_error("list cannot be opened");
        otwarte_ = wiersze;
        biezacy_ = 0;
        otwarta_ = true;
        ++otwarcia;
    }
    void zamknij() override { otwarta_ = false; }
    bool otwarta() const override { return otwarta_; }
    bool pusta() const override { return otwarte_.empty(); }
    bool koniec() const override { return !otwarta_ || biezacy_ >= int(otwarte_.size()); }
    void nastepny() override
    {
        if (biezacy_ < int(otwarte_.size()))
            ++biezacy_;
    }
    bool naPierwszym() const override { return otwarta_ && !otwarte_.empty() && biezacy_ == 0; }
    QVariant pole(const QString& nazwa) const override
    {
        if (!otwarta_ || otwarte_.empty())
            return {};
        const int w = biezacy_ >= int(otwarte_.size()) ? int(otwarte_.size()) - 1 : biezacy_;
        return otwarte_[w].value(nazwa);
    }

    static QVariantMap wiersz(int id, const QString& typ, const QString& nazwa = {})
    {
        return {{"ID_LOGGER", id},
                {"DEVICETYPE", typ},
                {"CAPTION_LOGGER", nazwa.isEmpty() ? QStringLiteral("S%1").arg(id, 3, 10, QChar('0')) : nazwa},
                {"COM", 1},
                {"ADDRESS485", id},
                {"PROTOCOL", 0},
                {"BAUDRATE", 9600}};
    }

    std::vector<QVariantMap> wiersze;
    bool bladOtwarcia = false;
    int otwarcia = 0;

private:
    std::vector<QVariantMap> otwarte_;
    bool otwarta_ = false;
    int biezacy_ = 0;
};

// Thread factory that starts nothing: it keeps the completions for the test to
// call and counts the workers that run at once.
class FabrykaReczna final : public vyx::CycleThreadFactory {
public:
    struct Pomiar {
        vyx::TDaneBiezace dane;
        KoniecPomiaru koniec;
    };
    struct Odczyt {
        vyx::TRekordOdczytu rekord;
        vyx::TDaneBiezace dane;
        PostepOdczytu postep;
        KoniecOdczytu koniec;
    };

    void uruchomPomiar(const vyx::TDaneBiezace& dane, KoniecPomiaru koniec) override
    {
        wizyty.push_back(dane.IdLoggera);
        pomiary.push_back({dane, std::move(koniec)});
        zacznij();
    }
    void uruchomOdczyt(const vyx::TRekordOdczytu& rekord, const vyx::TDaneBiezace& dane, PostepOdczytu postep,
                       KoniecOdczytu koniec) override
    {
        odczyty.push_back({rekord, dane, std::move(postep), std::move(koniec)});
        zacznij();
    }

    // Ends the oldest running measurement with the given result (the record as
    // started, changed by `zmien`).
    void zakonczPomiar(int status = 0, const std::function<void(vyx::TDaneBiezace&)>& zmien = {})
    {
        Pomiar p = std::move(pomiary.front());
        pomiary.erase(pomiary.begin());
        p.dane.StatusTransmisji = status;
        if (zmien)
            zmien(p.dane);
        --dzialajace;
        p.koniec(p.dane, status);
    }
    // Ends the oldest running read; `zapisano`: the reader stored what it read; `bladZapisu`:
    // what it read but could not store.
    void zakonczOdczyt(bool zapisano = true, const QString& bladZapisu = QString())
    {
        Odczyt o = std::move(odczyty.front());
        odczyty.erase(odczyty.begin());
        --dzialajace;
        o.koniec(zapisano, bladZapisu);
    }

    std::vector<int> wizyty;
    std::vector<Pomiar> pomiary;
    std::vector<Odczyt> odczyty;
    int dzialajace = 0;
    int najwiecejNaraz = 0;

private:
    void zacznij()
    {
        ++dzialajace;
        najwiecejNaraz = std::max(najwiecejNaraz, dzialajace);
    }
};
