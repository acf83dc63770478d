#pragma once

#include <array>

#include <QDialog>
#include <QMap>

#include "common/text/Charsets.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/menu/MenuEditing.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace setup {

// "Menu językowe": the window on the display menu texts, opened modally.
void EdytujMenu(const EditorContext& context);

// The display menu texts: one row per menu entry with its Polish text, the texts of
// language 1 ("English") and of the two languages picked in the choosers ("Cust 1",
// "Cust 2"). "Polski" and "English" are edited only after F10 (service); the "Cust"
// columns always.
class Tfmenu : public QDialog {
    Q_OBJECT
public:
    enum Column { ColumnNr, ColumnPolish, ColumnEnglish, ColumnCust1, ColumnCust2 };

    Tfmenu(const EditorContext& context, const QString& folder, QWidget* parent = nullptr);

    MenuEditing& editing() { return editing_; }
    QTableWidget* grid() const { return grid_; }
    QComboBox* chooser(int which) const { return choosers_[std::size_t(which)]; }
    QToolButton* readButton() const { return read_; }
    QToolButton* sendButton() const { return send_; }
    QToolButton* loadButton() const { return load_; }
    QToolButton* saveButton() const { return save_; }
    QPushButton* addLanguageButton() const { return addLanguage_; }
    bool serviceMode() const { return service_; }
    // The page the column's texts are shown in (Windows-1250 or Windows-1251).
    text::CodePage columnPage(int column) const;

    void readFromController();
    void sendToController();
    void loadFromDisk();
    void saveToDisk();
    void addLanguage();
    // F10: the service flag, until the window closes.
    void enterServiceMode();
    // Double click or Enter on a cell: the entry dialog where the column may be edited.
    void editCell(int row, int column);
    void refill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillChoosers(bool selectDefaults);
    void chooserPicked(int which);
    void resetFonts();
    void refreshButtons();
    int fieldOf(int column) const;
    QMap<int, QString> chooserNames() const;

    const EditorContext& context_;
    MenuEditing editing_;
    bool service_ = false;
    std::array<text::CodePage, 2> custPages_{text::CodePage::Windows1250, text::CodePage::Windows1250};
    QTableWidget* grid_ = nullptr;
    std::array<QComboBox*, 2> choosers_{};
    QToolButton* read_ = nullptr;
    QToolButton* send_ = nullptr;
    QToolButton* load_ = nullptr;
    QToolButton* save_ = nullptr;
    QPushButton* addLanguage_ = nullptr;
    QPushButton* hidden_ = nullptr;
};

// "Wpis": one entry, at most 20 characters, upper-cased as typed.
class Tfzmianawpisu : public QDialog {
    Q_OBJECT
public:
    Tfzmianawpisu(const QString& text, QWidget* parent = nullptr);
    QLineEdit* edit() const { return edit_; }
    QString text() const;

    // Shows the dialog on `text` (bytes of `page`); true and the new bytes on OK.
    static bool edytujWpis(QWidget* parent, text::CodePage page, const QByteArray& text, QByteArray& result);

private:
    QLineEdit* edit_ = nullptr;
};

// "Ustawienia wersji językowej": the name and code page of a new language.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    QLineEdit* nameEdit() const { return name_; }
    QString name() const;
    int codePage() const;
    void setCodePage(int page);

    // Shows the dialog; true with the name and the code page index on OK.
    static bool nowyJezyk(QWidget* parent, QString& name, int& codePage);

private:
    QLineEdit* name_ = nullptr;
    std::array<QRadioButton*, 4> pages_{};
};

}  // namespace setup
