#pragma once

#include <memory>

#include "vyx/core/store/ProcessStore.h"

namespace db {
class Connection;
class Transaction;
}  // namespace db
class TDataModule1;

// A terminal page's rows in one transaction of the process store's connection: every
// read and change of the page runs in it (zacznij), and the page is committed alone
// (zatwierdz) before the next one is read, or rolled back alone (wycofaj).
class MagazynStronTerminala {
public:
    MagazynStronTerminala(db::Connection& polaczenie, ProcessStore store);
    // A worker thread's process store.
    explicit MagazynStronTerminala(TDataModule1& modul);
    ~MagazynStronTerminala();

    ProcessStore& store() { return store_; }

    void zacznij();  // throws db::Error
    // Commits the page; false (and rolled back) when one of its statements or the
    // commit failed.
    bool zatwierdz() noexcept;
    void wycofaj() noexcept;

private:
    db::Connection& polaczenie_;
    ProcessStore store_;
    std::unique_ptr<db::Transaction> strona_;
};
