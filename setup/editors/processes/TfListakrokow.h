#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/processes/ProcessListing.h"
#include "setup/editors/shared/SectionListWindow.h"

namespace setup {

// "Lista procesów" (" MYCIE" for the washing table): number, name and, in the first
// build, the end condition + 1 of every process; editing opens the process window on
// a copy.
class TfListakrokow : public ListingWindow<ProcessListing> {
    Q_OBJECT
public:
    TfListakrokow(const EditorContext& context, int rodzaj, QWidget* parent = nullptr);

    QStringList columnTitles() const;

protected:
    void editRow(int row) override;
    void print() override;
};

}  // namespace setup
