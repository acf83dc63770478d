#pragma once

#include <functional>

#include <QString>

namespace db {
class Transaction;
}

namespace vyx {

// Runs the statements of one dictionary write in `t` (started when inactive) and commits
// them together. `praca` returns a refusal (for example from db::ColumnTextCheck) or an
// empty text; a refusal or any error rolls everything back. True when committed; otherwise
// `blad` (when given) gets the refusal or the database's message. Never throws.
bool zapiszWTransakcji(db::Transaction& t, const std::function<QString(db::Transaction&)>& praca,
                       QString* blad = nullptr);

}  // namespace vyx
