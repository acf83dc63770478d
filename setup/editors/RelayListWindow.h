#pragma once

#include "setup/editors/EditorContext.h"
#include "setup/editors/RelayListing.h"
#include "setup/editors/SectionListWindow.h"

namespace setup {

// "Lista przekaźników": the 32 relays in the twelve columns of the relay record;
// editing opens the relay window on a copy (with the relay's icon in the first build).
class Tflistaprzekaznikow : public SectionListWindow {
    Q_OBJECT
public:
    explicit Tflistaprzekaznikow(const EditorContext& context, QWidget* parent = nullptr);

    RelayListing& listing() { return listing_; }
    static QStringList columnTitles();
    static QString printTitle();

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
    RelayListing listing_;
};

}  // namespace setup
