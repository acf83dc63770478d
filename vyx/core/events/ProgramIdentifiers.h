#pragma once

#include <QString>

namespace vyx {

// One program identifier (a row of IDENTY_PROG) as the product-list window edits it.
struct TProgramUstawienia {
    qint32 ID_PROGRAM = 0;
    QString CAPTION_PROGRAM;

    bool operator==(const TProgramUstawienia&) const = default;
};

}  // namespace vyx
