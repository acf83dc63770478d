#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/programs/ProgramListing.h"
#include "setup/editors/shared/SectionListWindow.h"

namespace setup {

// "Lista programów": number and name of every listed program; editing opens the
// program editor on a copy of the program.
class Tflistaprojektow : public ListingWindow<ProgramListing> {
    Q_OBJECT
public:
    explicit Tflistaprojektow(const EditorContext& context, QWidget* parent = nullptr);

    QString printTitle() const;
    QStringList columnTitles() const;

protected:
    void editRow(int row) override;
    void print() override;
};

}  // namespace setup
