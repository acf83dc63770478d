#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/relays/RelayListing.h"
#include "setup/editors/shared/SectionListWindow.h"

namespace setup {

// "Lista przekaźników": the 32 relays in the twelve columns of the relay record;
// editing opens the relay window on a copy (with the relay's icon in the first build).
class Tflistaprzekaznikow : public ListingWindow<RelayListing> {
    Q_OBJECT
public:
    explicit Tflistaprzekaznikow(const EditorContext& context, QWidget* parent = nullptr);

    static QStringList columnTitles();
    static QString printTitle();

protected:
    void editRow(int row) override;
    void print() override;
};

}  // namespace setup
