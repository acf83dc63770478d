#pragma once

#include <functional>

#include <QList>
#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"

// What the section lists share: the printout of their rows, and the edit of one slot
// of a project table over a copy.
namespace setup {

// The grid of rows 0 .. rowCount-1 under `title` and `columnTitles`; `widths` as the
// sheet's relative column widths (none: equal).
report::SiatkaDoDruku listPrintout(const QString& title, const QStringList& columnTitles, int rowCount,
                                   const std::function<QStringList(int)>& rowTexts, const QList<int>& widths = {});

namespace detail {

template <bool StampNumber, typename Table, typename Opener>
bool editSlot(const EditorContext& context, Table& table, int nr, int count, const Opener& opener)
{
    if (nr <= 0 || nr > count || !opener)
        return false;
    auto copy = table[nr - 1];
    if constexpr (StampNumber)
        copy.number = nr;
    if (!opener(copy))
        return false;
    table[nr - 1] = copy;
    context.changed();
    return true;
}

}  // namespace detail

// Slot `nr` (1 .. `count`) of `table` edited over a copy, the copy as stored: only a
// copy the opener accepts goes back, and the main window is told the project changed.
// False for a slot out of range, no opener or a cancelled edit.
template <typename Table, typename Opener>
bool editSlotCopy(const EditorContext& context, Table& table, int nr, int count, const Opener& opener)
{
    return detail::editSlot<false>(context, table, nr, count, opener);
}

// The same for records that carry their number: the copy is given the slot's number.
template <typename Table, typename Opener>
bool editNumberedSlotCopy(const EditorContext& context, Table& table, int nr, int count, const Opener& opener)
{
    return detail::editSlot<true>(context, table, nr, count, opener);
}

}  // namespace setup
