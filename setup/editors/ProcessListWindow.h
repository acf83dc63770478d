#pragma once

#include "setup/editors/EditorContext.h"
#include "setup/editors/ProcessListing.h"
#include "setup/editors/SectionListWindow.h"

namespace setup {

// "Lista procesów" (" MYCIE" for the washing table): number, name and, in the first
// build, the end condition + 1 of every process; editing opens the process window on
// a copy.
class TfListakrokow : public SectionListWindow {
    Q_OBJECT
public:
    TfListakrokow(const EditorContext& context, int rodzaj, QWidget* parent = nullptr);

    ProcessListing& listing() { return listing_; }
    QStringList columnTitles() const;

protected:
    int rowCount() const override;
    QStringList rowTexts(int row) const override;
    void editRow(int row) override;
    void readFromController() override;
    void sendToController() override;
    void loadFromDisk() override;
    void saveToDisk() override;
    void print() override;

private:
    const EditorContext& context_;
    ProcessListing listing_;
};

}  // namespace setup
