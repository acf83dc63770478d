#pragma once

#include <memory>
#include <mutex>

#include "vyx/comm/logs/KeptWriters.h"
#include "vyx/core/db/Connection.h"

class TDataModule1;

namespace vyx {

class ZapasBazCzytnikow;

// A log reader's process store with the writers made on it. The readers of a polling cycle
// keep it from one run to the next (ZapasBazCzytnikow): the connection stays attached and
// the writers keep the statements they prepared, so a page costs its own rows and commit
// only. A run that failed on the database drops it (odrzuc()); the next run attaches again.
class BazaCzytnika final {
public:
    explicit BazaCzytnika(std::unique_ptr<TDataModule1> modul);
    ~BazaCzytnika();
    BazaCzytnika(const BazaCzytnika&) = delete;
    BazaCzytnika& operator=(const BazaCzytnika&) = delete;

    TDataModule1& modul() { return *modul_; }
    // The writers over the connection, made on first use and kept with it.
    vyx::logread::KeptWriters& pisarze() { return *pisarze_; }

    // Not to be kept: the connection or a statement of it failed.
    void odrzuc() { zdatna_ = false; }
    bool zdatna() const { return zdatna_; }

private:
    std::unique_ptr<TDataModule1> modul_;
    std::unique_ptr<vyx::logread::KeptWriters> pisarze_;
    bool zdatna_ = true;
    friend class ZapasBazCzytnikow;
    unsigned pokolenie_ = 0;  // of the ZapasBazCzytnikow that attached it
};

// The store kept between the runs of the readers that share it (one polling cycle). Runs
// that overlap each get their own: wez() hands out the kept store or attaches a new one,
// oddaj() keeps the one given back (a second one is closed).
class ZapasBazCzytnikow {
public:
    explicit ZapasBazCzytnikow(db::ConnectionParams parametry);
    ~ZapasBazCzytnikow();

    // The kept store or a new one, connected; throws db::Error.
    std::unique_ptr<BazaCzytnika> wez();
    // Keeps the store for the next run unless it was rejected (it is then closed).
    void oddaj(std::unique_ptr<BazaCzytnika> baza);
    // Closes the kept store; a store handed out before is closed when it comes back (the
    // database file is about to be copied, or the connection was lost).
    void zamknij();

private:
    db::ConnectionParams parametry_;
    std::mutex mutex_;
    std::unique_ptr<BazaCzytnika> zachowana_;
    unsigned pokolenie_ = 0;
};

// A run's hold on its store: when it ends, the store goes back to its ZapasBazCzytnikow
// (none: it is closed).
struct ZwrotBazyCzytnika {
    std::shared_ptr<ZapasBazCzytnikow> zapas;
    void operator()(BazaCzytnika* baza) const;
};
using UchwytBazy = std::unique_ptr<BazaCzytnika, ZwrotBazyCzytnika>;

}  // namespace vyx
