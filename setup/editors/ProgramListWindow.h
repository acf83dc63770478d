#pragma once

#include "setup/editors/EditorContext.h"
#include "setup/editors/ProgramListing.h"
#include "setup/editors/SectionListWindow.h"

namespace setup {

// "Lista programów": number and name of every listed program; editing opens the
// program editor on a copy of the program.
class Tflistaprojektow : public SectionListWindow {
    Q_OBJECT
public:
    explicit Tflistaprojektow(const EditorContext& context, QWidget* parent = nullptr);

    ProgramListing& listing() { return listing_; }
    QString printTitle() const;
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
    ProgramListing listing_;
};

}  // namespace setup
