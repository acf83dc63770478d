#pragma once

#include <functional>
#include <memory>

#include <QDateTime>

#include "common/platform/Timing.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/workers/TThreadVYX.h"
#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

Q_DECLARE_METATYPE(vyx::TDaneBiezace)

namespace vyx {

// What the measurement needs from the database, through a connection of its own
// (the process store of this thread, or one kept between runs): taken at the start of
// the work routine and given up at its end. Errors may be thrown; the poll then ends
// with status 200, or kWynikBazaNiedostepna for a database error (db::Error): a failed
// store is the database's failure, not the controller's link.
class MagazynPomiaru {
public:
    virtual ~MagazynPomiaru() = default;
    // The controller's settings by its LOGGERS key; false when there is no such row.
    virtual bool CzytajUstawienia(int idLoggera, vyx::TSterownikUstawienia& u) = 0;
    // The number of a step name of this controller, registering a name not known yet.
    virtual int NumerKrokuPoNazwie(int idLoggera, const QString& nazwa) = 0;
    // The run failed with an exception: a store kept between runs is closed, not kept.
    virtual void odrzuc() { }
};
using FabrykaMagazynuPomiaru = std::function<std::unique_ptr<MagazynPomiaru>()>;

// Tuning of a measurement thread.
struct OpcjePomiaru {
    // The PC's present time (the clock correction compares with it and writes it).
    std::function<QDateTime()> zegarPC = [] { return QDateTime::currentDateTime(); };
    // The clock of the thread's pauses (the 100 ms before the family read, the module
    // conversation's); none: the real one. Tests give a manual clock.
    platform::Timing* timing = nullptr;
    // The panel-answer wait of the module link (identifiers, clock write).
    int limitPaneluMs = kCzekanieNaPanelMs;
    // The VQ-02 converter probe for controllers behind one (DEVICECODE "VQ"):
    // 0 when a converter answered and identified itself, else its result code
    // (200 for a reply that is not a converter's). None set: not probed. The thread
    // factory of the program gives SondaKonwerteraVQ (KomendyVq02.h).
    std::function<int(TFkomunikacja&, quint8 adres, const TParamTrans&)> sondaKonwertera;
};

// One online readout of one controller: corrects its clock when asked to, reads its
// current values with its family's commands, turns them into the live-state record
// and hands that record to the main thread (signal pomiarZakonczony, queued).
// Families read here: the HLS family (isHlsFamily), kTypeTkr023, kTypePrek50,
// kTypeVq026 (its own values, program number + 1) and kTypeQvex700 on the serial bus or,
// with PrzezLan 1, through its LAN adapter (TFormLan::instance()), the terminals
// (isTerminal) and, by MODBUS, the TKS types and every code no family claims.
class TThreadVYXMeasure : public TThreadVYX {
    Q_OBJECT
public:
    using Opcje = OpcjePomiaru;

    // `dane`: the main window's record with the connection part filled in; the
    // thread works on a copy and delivers the result in pomiarZakonczony.
    TThreadVYXMeasure(const Polaczenie& polaczenie, TFkomunikacja& port, const vyx::TDaneBiezace& dane,
                      FabrykaMagazynuPomiaru fabrykaMagazynu, Opcje opcje = {}, QObject* parent = nullptr);

    // The result record (valid once the thread has finished).
    vyx::TDaneBiezace Dane() const { return dane_; }

    // The allowed clock difference in seconds before the poll sets the clock.
    static int DozwolonaRoznicaCzasu(const QString& typ);

signals:
    void pomiarZakonczony(const vyx::TDaneBiezace& dane, int wynik);

protected:
    void RunDevice(int& Wynik) override;
    void oddajWynik(int wynik) override;

private:
    void synchronizujZegar(const vyx::TDaneBiezace& d0, const vyx::TSterownikUstawienia& u);
    int CzytajBiezaceHls2000(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u, const TParamTrans& p,
                             MagazynPomiaru* baza);
    int CzytajBiezaceTkr(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u, const TParamTrans& p);
    int CzytajBiezacePrek(vyx::TDaneBiezace& d, const TParamTrans& p);
    int CzytajBiezaceQvex700Pomiar(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u, const TParamTrans& p);
    void CzytajIdentyfikatoryPomiaru(vyx::TDaneBiezace& d, const TParamTrans& p);
    void zamknijPort(const QString& tekstDebug);
    platform::Timing& czas() const { return opcje_.timing ? *opcje_.timing : platform::Timing::real(); }

    vyx::TDaneBiezace dane_;
    FabrykaMagazynuPomiaru fabryka_;
    Opcje opcje_;
};

}  // namespace vyx
