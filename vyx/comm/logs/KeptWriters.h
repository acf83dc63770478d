#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "vyx/comm/logs/LogStore.h"

class TDataModule1;

namespace vyx::logread {

// The log writers kept on a reader's connection from one run to the next: each made on first
// use and kept with the connection, so the statements its process store prepared stay
// prepared and a page costs its own rows and commit only. Each time a run asks for a writer
// a new job of it starts (LogStore::startJob).
class KeptWriters {
public:
    explicit KeptWriters(TDataModule1& modul)
        : modul_(modul)
    {
    }

    TDataModule1& modul() { return modul_; }

    template <class Writer>
    Writer& writer()
    {
        std::unique_ptr<LogStore>& kept = writers_[std::type_index(typeid(Writer))];
        if (!kept)
            kept = std::make_unique<Writer>(modul_);
        kept->startJob();
        return static_cast<Writer&>(*kept);
    }

private:
    TDataModule1& modul_;
    std::map<std::type_index, std::unique_ptr<LogStore>> writers_;
};

}  // namespace vyx::logread
