#pragma once

#include <array>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/editors/menu/MenuTexts.h"
#include "setup/link/SetupCodePages.h"

// The menu editor's data and work without its window: the rows, the defined languages
// ("MenuSettings.ini"), the layout of the last read, the block size and structure image,
// the languages the two choosers picked; reading the menu from the controller, sending it,
// and the menu files.
namespace setup {

struct MenuLanguage {
    QString name;
    int codePage = Standard;  // 0 Standard, 1 Cyrylica, 2 Polska, 3 PC852
};

class MenuEditing {
public:
    // `folder` is the program folder: "MenuSettings.ini" is read from it, "StrKod.bin"
    // and "jezyki.bin" are written into it.
    MenuEditing(const EditorContext& context, const QString& folder);

    static QString settingsFileName() { return QStringLiteral("MenuSettings.ini"); }
    static QString fileFilter() { return QStringLiteral("Menu (*.mpl)"); }

    // --- languages ---
    const QList<MenuLanguage>& languages() const { return languages_; }
    int languageCount() const { return int(languages_.size()); }
    int codePageOf(int language) const;
    void setCodePage(int language, int codePage);
    // Reads [Settings] of the file: "LanguagesCount" (3, 1..16), "PageCode_n" (0, 0..3),
    // "CodeName_n" ("LANGUAGE n"). A missing file gives the defaults.
    void loadSettings(const QString& path);
    // Writes the settings with `names` (language number -> name; a language without one
    // keeps its own name). False (reported) when the file cannot be written.
    bool saveSettings(const QString& path, const QMap<int, QString>& names);
    // "Dodaj język": false with the message when 16 languages are defined.
    bool canAddLanguage();
    // Appends language N + 1; its number.
    int addLanguage(const QString& name, int codePage);

    // --- the choosers and columns ---
    // The language each chooser picked (0: none).
    int chosenLanguage(int chooser) const { return chosen_[std::size_t(chooser)]; }
    // A chooser's pick also points its column at the language's field.
    void choose(int chooser, int language);
    // The field the "Cust 1" / "Cust 2" column shows (the "English" column shows field 1).
    int columnField(int chooser) const { return columns_[std::size_t(chooser)]; }
    // A send takes the choosers' languages: both must be picked.
    bool languagesChosen() const { return chosen_[0] > 0 && chosen_[1] > 0; }

    // --- rows and layout ---
    const QList<MenuRow>& rows() const { return rows_; }
    QList<MenuRow>& rows() { return rows_; }
    MenuLayout layout() const { return layout_; }
    int blockSize() const { return blockSize_; }
    const QByteArray& structureImage() const { return structure_; }
    // Something was read from the controller or a structure file: saving and sending
    // are possible.
    bool loaded() const { return loaded_; }

    // --- the controller ---
    // "Odczyt danych ze sterownika". A failure or Cancel leaves everything as it was.
    SectionTransferResult readFromController();
    // "Wysłanie danych do sterownika"; says how it ended (TransferReport.h).
    SectionTransferResult sendToController();
    // Whether the rows hold a text changed since they were last read, sent, loaded or saved.
    bool holdsEdits() const { return loaded_ && rows_ != kept_; }
    // The image a send writes: four-block Polish, language 1, "Cust 1", "Cust 2" blocks
    // and 0xFE 0x00; three-block language 1, "Cust 1", "Cust 2". Empty (and `tooLong`)
    // when a block is longer than S.
    QByteArray sendImage(bool* tooLong = nullptr) const;

    // --- files ---
    // "Zapis danych na dysk" to `path` (base + ".mpl").
    bool saveFiles(const QString& path, const QMap<int, QString>& names);
    // "Odczyt danych z dysku" from `path`. True when something was loaded; `settingsRead`
    // tells whether "MenuSettings.ini" refilled the languages.
    bool loadFiles(const QString& path, bool* settingsRead = nullptr);

    // The structure file: the size as a 32-bit big-endian number, then the image.
    static QByteArray structureFile(const QByteArray& image);
    // The image of a structure file; false when the file is short or its size does not
    // match the bytes that follow.
    static bool parseStructureFile(const QByteArray& file, QByteArray& image);

private:
    struct ReadResult;
    bool readFourBlock(TransferStep& step, ReadResult& out);
    bool readThreeBlock(TransferStep& step, ReadResult& out);
    // Pages at 0, 264, ... of the area chosen by `selector`; false (after the message)
    // when a page fails, false when Cancel was pressed. `last` ends the read after a page.
    bool readPages(TransferStep& step, int count, int selector, const QString& text, QByteArray& into,
                   const std::function<bool(const QByteArray&)>& last = {});
    bool readDescriptor(TransferStep& step, setuplink::MenuInfo& info, bool quiet);
    void fillTexts(QList<MenuRow>& rows, int field, const QByteArray& block, int size,
                   const MenuTextCodec& codec) const;
    void ownMessage(const QString& text) const;
    QString programFile(const char* name) const;

    const EditorContext& context_;
    QString folder_;
    QList<MenuLanguage> languages_;
    std::array<int, 2> chosen_{2, 3};
    std::array<int, 2> columns_{2, 3};
    QList<MenuRow> rows_;
    MenuLayout layout_ = MenuLayout::FourBlock;
    int blockSize_ = 0;
    QByteArray structure_;
    bool loaded_ = false;
    QList<MenuRow> kept_;  // the rows as last read, sent, loaded or saved
};

}  // namespace setup
