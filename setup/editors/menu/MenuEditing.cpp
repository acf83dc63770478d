/*
 * Reads, sends, saves and loads the controller's menu, held as rows with a Polish field and one
 * field per language. A controller read or a structure file supplies the layout, the block size
 * and the rows, and sets loaded_, without which sending and saving refuse to run. A controller
 * read gathers into a ReadResult and replaces the members only at its end; a file load changes
 * them once its checks have passed. kept_ takes a copy of the rows after each successful read,
 * send, save or load.
 */
#include "setup/editors/menu/MenuEditing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/bus/ByteToolkit.h"
#include "common/ini/IniFile.h"
#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/link/bus/ControllerSetupRead.h"

namespace setup {

namespace {

// Used when the settings give no language count.
constexpr int kDefaultLanguages = 3;
// Selects the pages read first: the structure image in the four-block layout, the Polish texts in
// the three-block one.
constexpr int kStructureSelector = 7;
// Page offsets travel as 16 bits: the pages at 0 .. 248 x 264.
constexpr int kMaxPages = 0xFFFF / setuplink::kFlashPageSize + 1;
const char* const kSettings = "Settings";

QString tr(const char* text)
{
    return QCoreApplication::translate("setup::MenuEditing", text);
}

// Rounds up to whole pages: with pages of 264 bytes, 265 bytes give (265 + 263) / 264 = 2, and 0
// bytes give 0. Beyond kMaxPages the result stops growing, so a caller must check for itself that
// everything fits, as sendImage does.
int pagesFor(int bytes)
{
    return std::min(kMaxPages, (bytes + setuplink::kFlashPageSize - 1) / setuplink::kFlashPageSize);
}

// Returns the lines undecoded. `exists` really tells whether the file could be opened. Only the
// empty piece after a final newline is dropped; empty lines in between stay, because a line's
// index is the index of its row. An empty file gives an empty list.
QList<QByteArray> fileLines(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line that is too long is cut, not refused.
        line.truncate(kMenuFieldLength);
    }
    return lines;
}

// Languages count from 1, so language n sits at index n - 1. The 0 of an empty choice falls
// outside and gives Standard.
int pageIn(const QList<MenuLanguage>& languages, int language)
{
    return language >= 1 && language <= languages.size() ? languages.at(language - 1).codePage : int(Standard);
}

// Works on the list passed in, not on languages_, so a read can adjust code pages in its own copy.
// A number out of range is ignored, so callers may pass an empty choice.
void setCodePageIn(QList<MenuLanguage>& languages, int language, int codePage)
{
    if (language >= 1 && language <= languages.size())
        languages[language - 1].codePage = codePage;
}

// Written to a temporary name and renamed: the old file stays when anything fails.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    // An empty return means success; otherwise it is the reason to show.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        // Taken first because cancelWriting replaces the error text with its own.
        const QString reason = f.errorString();
        f.cancelWriting();
        return reason;
    }
    return f.commit() ? QString() : f.errorString();
}

}  // namespace

// Holds a read until it has fully succeeded, so that a failed or cancelled one leaves the members
// alone. The structure stays empty in the three-block layout.
struct MenuEditing::ReadResult {
    QList<MenuRow> rows;
    MenuLayout layout = MenuLayout::FourBlock;
    int size = 0;
    QByteArray structure;
    QList<MenuLanguage> languages;
};

MenuEditing::MenuEditing(const EditorContext& context, const QString& folder)
    : context_(context)
    , folder_(folder)
{
    // Must come first, since languageCount() below depends on the list it fills.
    loadSettings(QDir(folder_).filePath(settingsFileName()));
    // The two choosable languages start as 2 and 3, with 0 for none: two languages give {2, 0}, a
    // single one {0, 0}.
    chosen_ = {languageCount() >= 2 ? 2 : 0, languageCount() >= 3 ? 3 : 0};
}

QString MenuEditing::programFile(const char* name) const
{
    return QDir(folder_).filePath(QString::fromLatin1(name));
}

void MenuEditing::ownMessage(const QString& text) const
{
    context_.prompt.ownMessage(text);
}

int MenuEditing::codePageOf(int language) const
{
    return language >= 1 && language <= languageCount() ? languages_.at(language - 1).codePage : Standard;
}

void MenuEditing::setCodePage(int language, int codePage)
{
    if (language >= 1 && language <= languageCount())
        languages_[language - 1].codePage = codePage;
}

// Replaces the whole language list. The count is forced into 1..kMenuLanguageCount, so the list
// has at least one language whatever the file says.
void MenuEditing::loadSettings(const QString& path)
{
    const ini::IniFile file(path, text::CodePage::Windows1250);
    const int count
        = std::clamp(file.ReadInteger(kSettings, "LanguagesCount", kDefaultLanguages), 1, kMenuLanguageCount);
    languages_.clear();
    for (int n = 1; n <= count; ++n) {
        MenuLanguage l;
        l.codePage = file.ReadInteger(kSettings, QStringLiteral("PageCode_%1").arg(n), Standard);
        // A code page outside Standard..PC852 becomes Standard, so the list holds only pages in
        // that range.
        if (l.codePage < Standard || l.codePage > PC852)
            l.codePage = Standard;
        l.name = file.ReadString(kSettings, QStringLiteral("CodeName_%1").arg(n), QStringLiteral("LANGUAGE %1").arg(n));
        languages_.append(l);
    }
}

// `names` maps language numbers to names for the file; a language missing from it is written with
// its stored name. languages_ itself is not changed.
bool MenuEditing::saveSettings(const QString& path, const QMap<int, QString>& names)
{
    ini::IniFile file(path, text::CodePage::Windows1250);
    file.setAutoSave(false);
    // Removes keys of languages that are gone: a file that held five would otherwise keep
    // PageCode_4 and PageCode_5 after three are written.
    file.EraseSection(kSettings);
    file.WriteInteger(kSettings, "LanguagesCount", languageCount());
    for (int n = 1; n <= languageCount(); ++n) {
        file.WriteInteger(kSettings, QStringLiteral("PageCode_%1").arg(n), codePageOf(n));
        file.WriteString(kSettings, QStringLiteral("CodeName_%1").arg(n), names.value(n, languages_.at(n - 1).name));
    }
    if (!file.UpdateFile()) {
        reportFileError(context_, true, path, file.errorString());
        return false;
    }
    return true;
}

// Tells the user when the list is full; addLanguage repeats the test without a message.
bool MenuEditing::canAddLanguage()
{
    if (languageCount() < kMenuLanguageCount)
        return true;
    ownMessage(tr("Maksymalna ilość języków to 16. Nie można dodać więcej"));
    return false;
}

// Returns the new language's number, counted from 1, or 0 when the list is full. A long name is
// cut and a code page out of range is clamped.
int MenuEditing::addLanguage(const QString& name, int codePage)
{
    if (languageCount() >= kMenuLanguageCount)
        return 0;
    languages_.append(MenuLanguage{name.left(100), std::clamp(codePage, int(Standard), int(PC852))});
    return languageCount();
}

// `chooser` is 0 or 1 and is not checked. Language 0 clears the choice, while columns_ keeps its
// last real language.
void MenuEditing::choose(int chooser, int language)
{
    chosen_[std::size_t(chooser)] = language;
    if (language > 0)
        columns_[std::size_t(chooser)] = language;
}

// --- the controller ---

bool MenuEditing::readDescriptor(TransferStep& step, setuplink::MenuInfo& info, bool quiet)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // The block carries both ways to the controller: one direct call, or a request handed to the
    // module and its answer collected afterwards.
    TransferStep::Block b;
    b.direct = [&] { return setuplink::CzytajInfoMenu(cmds, info, adres, param); };
    b.handOver = [&] { return setuplink::ModulCzytajInfoMenu(cmds, adres, param); };
    b.collect = [&] { return setuplink::ModulOdbierzInfoMenu(cmds, info, adres, param); };
    // A quiet read is for the send, which announces the end of the transfer itself.
    return (quiet ? step.quietBlock(b) : step.block(b)) == TransferStep::Result::Ok;
}

// Appends up to `count` pages to `into`. `last`, when given, looks at each page and can end the
// reading early. On false, `into` may hold some of the pages, so the caller must drop it.
bool MenuEditing::readPages(TransferStep& step, int count, int selector, const QString& text, QByteArray& into,
                            const std::function<bool(const QByteArray&)>& last)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    for (int p = 0; p < count; ++p) {
        step.show(p, count, text);
        if (step.cancelled())
            return false;
        // Counts from pagesFor keep the offset within 16 bits: the highest page, 248, starts at
        // 65472.
        const auto offset = std::uint16_t(p * setuplink::kFlashPageSize);
        QByteArray page;
        TransferStep::Block b;
        b.direct = [&] { return setuplink::CzytajStroneMenu(cmds, page, offset, selector, adres, param); };
        b.handOver = [&] { return setuplink::ModulCzytajStroneMenu(cmds, offset, selector, adres, param); };
        b.collect = [&] { return setuplink::ModulOdbierzStroneMenu(cmds, page, adres, param); };
        // The second cancel check keeps a page that arrived during a cancel out of the result.
        if (step.block(b) != TransferStep::Result::Ok || step.cancelled())
            return false;
        // Appended before `last` is asked, so the page that ends the reading is part of the
        // result.
        into.append(page);
        if (last && last(page))
            break;
    }
    step.show(count, count, text);
    return !step.cancelled();
}

// Matches texts to rows by position. Surplus texts are dropped, and rows without a text keep what
// they had. The length limit is applied after decoding.
void MenuEditing::fillTexts(QList<MenuRow>& rows, int field, const QByteArray& block, int size,
                            const MenuTextCodec& codec) const
{
    const QList<QByteArray> texts = menuBlockTexts(block, size);
    for (qsizetype i = 0; i < texts.size() && i < rows.size(); ++i)
        rows[i].field(field) = codec.decode(texts.at(i)).left(kMenuFieldLength);
}

// The structure comes first, because the rows and the block size are worked out from it, and the
// block size is needed to find the texts.
bool MenuEditing::readFourBlock(TransferStep& step, ReadResult& out)
{
    // The content of this first answer is not used; the descriptor is read again below. A failure
    // here ends the read before any page is requested.
    setuplink::MenuInfo info;
    if (!readDescriptor(step, info, false))
        return false;
    QByteArray image;
    if (!readPages(step, kMenuStructurePages, kStructureSelector, tr("Menu predefiniowane"), image,
                   menuStructurePageEnds))
        return false;
    // Reading may stop at an early page, so the image is brought to exactly kMenuStructureSize,
    // with zero bytes filling the rest.
    image = image.left(kMenuStructureSize).leftJustified(kMenuStructureSize, '\0');
    const QList<MenuGroup> groups = menuStructureGroups(image);
    out.layout = MenuLayout::FourBlock;
    out.structure = image;
    out.rows = menuRowsOfGroups(groups);
    out.size = menuBlockSize(groups);

    if (!readDescriptor(step, info, false))
        return false;
    const int first = chosen_[0];
    const int second = chosen_[1];
    // The code pages must be settled before the texts are decoded below. They change only in the
    // read's own copy, and an empty choice changes nothing.
    setCodePageIn(out.languages, first, menuCodePageOfDescriptor(out.layout, info.d[1], pageIn(out.languages, first)));
    setCodePageIn(out.languages, second,
                  menuCodePageOfDescriptor(out.layout, info.d[3], pageIn(out.languages, second)));
    const int s = out.size;
    QByteArray texts;
    // Four blocks of s bytes lie end to end: Polish, language 1, and the two chosen languages.
    // With s = 1000 that is 4000 bytes in 16 pages, and the third block starts at 2000. sendImage
    // builds the same order.
    if (!readPages(step, pagesFor(4 * s), setuplink::kMenuTextSelector, tr("Menu użytkownika"), texts))
        return false;
    fillTexts(out.rows, 0, texts.mid(0, s), s, polishCodec(out.layout));
    fillTexts(out.rows, 1, texts.mid(s, s), s, languageCodec(out.layout, pageIn(out.languages, 1)));
    fillTexts(out.rows, 2, texts.mid(2 * s, s), s, languageCodec(out.layout, pageIn(out.languages, first)));
    fillTexts(out.rows, 3, texts.mid(3 * s, s), s, languageCodec(out.layout, pageIn(out.languages, second)));
    return true;
}

bool MenuEditing::readThreeBlock(TransferStep& step, ReadResult& out)
{
    setuplink::MenuInfo info;
    if (!readDescriptor(step, info, false))
        return false;
    // Here the controller states the block size, whereas the four-block layout derives it from the
    // structure.
    const int s = info.value;
    QByteArray polish;
    if (!readPages(step, pagesFor(s), kStructureSelector, tr("Menu predefiniowane"), polish))
        return false;
    out.layout = MenuLayout::ThreeBlock;
    out.size = s;
    // The Polish block makes the rows themselves, so it must be read before the other texts have
    // anything to go into.
    out.rows = menuRowsOfBlock(polish.left(s), s);
    const int first = chosen_[0];
    const int second = chosen_[1];
    setCodePageIn(out.languages, first, menuCodePageOfDescriptor(out.layout, info.d[1], pageIn(out.languages, first)));
    setCodePageIn(out.languages, second,
                  menuCodePageOfDescriptor(out.layout, info.d[3], pageIn(out.languages, second)));
    QByteArray texts;
    // The Polish texts were read separately, so language 1 starts at 0 here and the whole is three
    // blocks long.
    if (!readPages(step, pagesFor(3 * s), setuplink::kMenuTextSelector, tr("Menu użytkownika"), texts))
        return false;
    fillTexts(out.rows, 1, texts.mid(0, s), s, languageCodec(out.layout, pageIn(out.languages, 1)));
    fillTexts(out.rows, 2, texts.mid(s, s), s, languageCodec(out.layout, pageIn(out.languages, first)));
    fillTexts(out.rows, 3, texts.mid(2 * s, s), s, languageCodec(out.layout, pageIn(out.languages, second)));
    return true;
}

SectionTransferResult MenuEditing::readFromController()
{
    TransferStep step(context_);
    step.prepare();
    // The layout: setup word 98; an unreadable setup block (reported) leaves the
    // four-block layout.
    setuplink::SetupBlock setupWords{};
    bool four = true;
    if (setuplink::CzytajSetupSterownika(context_.commands, context_.prompt, step.connection(), setupWords,
                                         [&step] { return step.cancelled(); }))
        four = std::uint16_t(setupWords[98]) == kFourBlockMark;
    ReadResult r;
    // Starts from the current list, so names survive and the read changes only the code pages of
    // the chosen languages.
    r.languages = languages_;
    const bool ok = four ? readFourBlock(step, r) : readThreeBlock(step, r);
    // Noted before the step ends, since it decides below between Cancelled and Failed.
    const bool cancelled = step.cancelled();
    step.end();
    if (!ok)
        return cancelled ? SectionTransferResult::Cancelled : SectionTransferResult::Failed;
    // No step that can fail follows, so the members change together and describe one and the same
    // menu.
    rows_ = r.rows;
    layout_ = r.layout;
    blockSize_ = r.size;
    structure_ = r.structure;
    languages_ = r.languages;
    loaded_ = true;
    kept_ = rows_;
    return SectionTransferResult::Completed;
}

// Builds the bytes to send, each block filled with spaces up to blockSize_ so that the next one
// starts at a fixed place. If something does not fit, the result is empty and `tooLong`, which may
// be null, is set.
QByteArray MenuEditing::sendImage(bool* tooLong) const
{
    const bool four = layout_ == MenuLayout::FourBlock;
    QList<QByteArray> blocks;
    // Only the four-block layout sends the Polish texts.
    if (four)
        blocks << buildMenuBlock(rows_, 0, layout_, polishCodec(layout_));
    for (const int language : {1, chosen_[0], chosen_[1]})
        blocks << buildMenuBlock(rows_, language, layout_, languageCodec(layout_, codePageOf(language)));
    QByteArray image;
    bool longer = false;
    for (const QByteArray& b : blocks) {
        // leftJustified does not shorten, so a block that is too long would push all later blocks
        // out of place; the flag prevents such an image from being used.
        longer = longer || b.size() > blockSize_;
        image.append(b.leftJustified(blockSize_, ' '));
    }
    // The length is given explicitly because the second byte is zero and would otherwise end the
    // string.
    if (four)
        image.append("\xFE\x00", 2);
    // pagesFor stops at 249 pages, or 65736 bytes; a larger image would not be covered and counts
    // as too long.
    longer = longer || pagesFor(int(image.size())) * setuplink::kFlashPageSize < image.size();
    if (tooLong)
        *tooLong = longer;
    return longer ? QByteArray() : image;
}

SectionTransferResult MenuEditing::sendToController()
{
    if (!loaded_ || !languagesChosen())
        return SectionTransferResult::Failed;
    bool tooLong = false;
    // Built before the controller is contacted, so a menu that does not fit costs no transfer.
    const QByteArray image = sendImage(&tooLong);
    if (tooLong) {
        ownMessage(tr("Menu nie mieści się w bloku sterownika (%1 bajtów). Nic nie zostało wysłane.").arg(blockSize_));
        return SectionTransferResult::Failed;
    }
    setuplink::SetupCommands& cmds = context_.commands;
    TransferStep step(context_);
    step.prepare();
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // The descriptor read checks the link: without an answer nothing is sent, and the send
    // ends with its closing words only.
    setuplink::MenuInfo info;
    if (!readDescriptor(step, info, true)) {
        const bool cancelled = step.cancelled();
        step.end();
        // This path goes round afterEditorSend, because nothing has been written to the
        // controller.
        sayTransferEnd(context_, TransferKind::Send,
                       cancelled ? SectionTransferResult::Cancelled : SectionTransferResult::FailedUnsaid,
                       subjectText(TransferSubject::Menu));
        return cancelled ? SectionTransferResult::Cancelled : SectionTransferResult::FailedUnsaid;
    }

    const bool four = layout_ == MenuLayout::FourBlock;
    const setuplink::MenuInfoBytes descriptor
        = menuDescriptorBytes(layout_, codePageOf(chosen_[0]), codePageOf(chosen_[1]));
    // The result is ignored: failing to write this file does not stop the send.
    if (four)
        writeFile(programFile("StrKod.bin"), QByteArray(reinterpret_cast<const char*>(descriptor.data()), 4));
    TransferStep::Block d;
    // The descriptor is written before the pages. If that fails, `ok` is false and the page loop
    // does not start.
    d.direct = [&] { return setuplink::ZapiszInfoMenu(cmds, descriptor, adres, param); };
    d.handOver = [&] { return setuplink::ModulZapiszInfoMenu(cmds, descriptor, adres, param); };
    d.collect = [&] { return cmds.ModulOdbierzOdpowiedz(4, adres, param); };
    bool ok = step.block(d) == TransferStep::Result::Ok;

    QByteArray sentPages;
    const int total = int(image.size());
    // The offset is both the position in the image and the page's address. `total` is not rounded:
    // 4002 bytes give 16 pages, the last at 3960 with 42 bytes of image and 222 spaces.
    for (int offset = 0; ok && offset < total; offset += setuplink::kFlashPageSize) {
        step.show(offset, total, tr("Zapis menu"));
        if (step.cancelled()) {
            ok = false;
            break;
        }
        const QByteArray page
            = image.mid(offset, setuplink::kFlashPageSize).leftJustified(setuplink::kFlashPageSize, ' ');
        // Collected before the write, so the page at which a send fails is included too.
        sentPages.append(page);
        const auto at = std::uint16_t(offset);
        TransferStep::Block b;
        b.direct = [&] { return setuplink::ZapiszStroneMenu(cmds, page, at, adres, param); };
        b.handOver = [&] { return setuplink::ModulZapiszStroneMenu(cmds, page, at, adres, param); };
        b.collect = [&] { return cmds.ModulOdbierzOdpowiedz(6, adres, param); };
        ok = step.block(b) == TransferStep::Result::Ok;
    }
    if (ok)
        step.show(total, total, tr("Zapis menu"));
    const SectionTransferResult result = ok ? SectionTransferResult::Completed
        : step.cancelled()                  ? SectionTransferResult::Cancelled
                                            : SectionTransferResult::Failed;
    step.end();
    // Also written after a failed or cancelled send, provided at least one page was attempted.
    if (four && !sentPages.isEmpty())
        writeFile(programFile("jezyki.bin"), sentPages);
    // Only a complete send makes the current rows the kept ones.
    if (ok)
        kept_ = rows_;
    afterEditorSend(context_, result, subjectText(TransferSubject::Menu));
    return result;
}

// --- files ---

QByteArray MenuEditing::structureFile(const QByteArray& image)
{
    // The file is the image's length in four bytes, highest byte first, followed by the image: 300
    // bytes start with 00 00 01 2C.
    QByteArray file;
    bus::appendU32Be(file, quint32(image.size()));
    return file + image;
}

bool MenuEditing::parseStructureFile(const QByteArray& file, QByteArray& image)
{
    // The stored length must equal the number of bytes after it, so a cut or extended file is
    // refused and `image` stays as it was. Four zero bytes alone pass and give an empty image.
    if (file.size() < 4)
        return false;
    const quint32 size = bus::getU32Be(file, 0);
    if (size != quint32(file.size() - 4))
        return false;
    image = file.mid(4);
    return true;
}

// Writes the settings, one file per language and, for the four-block layout, the Polish texts and
// the structure. The first failure ends the save; files written before it stay.
bool MenuEditing::saveFiles(const QString& path, const QMap<int, QString>& names)
{
    if (!loaded_ || path.size() <= 4)
        return false;
    // Cuts the last four characters as the extension, whatever they are: "menu.txt" gives "menu".
    const QString base = path.left(path.size() - 4);
    if (!saveSettings(QFileInfo(path).absoluteDir().filePath(settingsFileName()), names))
        return false;
    // Writes one row per line, empty fields included, because loading matches lines to rows by
    // position.
    const auto save = [&](const QString& file, int field) {
        QByteArray bytes;
        for (const MenuRow& row : rows_)
            bytes += row.field(field) + "\r\n";
        const QString reason = writeFile(file, bytes);
        if (!reason.isEmpty())
            reportFileError(context_, true, file, reason);
        return reason.isEmpty();
    };
    for (int n = 1; n <= languageCount(); ++n)
        if (!save(base + QLatin1Char('.') + QString::number(n), n))
            return false;
    if (layout_ == MenuLayout::FourBlock) {
        if (!save(base + QStringLiteral(".mpl"), 0))
            return false;
        const QString str = base + QStringLiteral(".str");
        if (const QString reason = writeFile(str, structureFile(structure_)); !reason.isEmpty()) {
            reportFileError(context_, true, str, reason);
            return false;
        }
    }
    // Reached only when every file has been written.
    kept_ = rows_;
    return true;
}

bool MenuEditing::loadFiles(const QString& path, bool* settingsRead)
{
    // Tells the caller whether the language list was replaced, which can be so only after the
    // checks below.
    if (settingsRead)
        *settingsRead = false;
    if (path.size() <= 4)
        return false;
    const QString base = path.left(path.size() - 4);
    // Everything is checked before anything changes.
    QByteArray image;
    QFile str(base + QStringLiteral(".str"));
    // A structure file that cannot be opened counts as absent. The texts then go into the rows
    // already loaded, which is why loaded_ is required below.
    const bool haveStructure = str.open(QIODevice::ReadOnly);
    if (haveStructure && !parseStructureFile(str.readAll(), image)) {
        ownMessage(tr("Plik struktury menu jest uszkodzony lub za krótki: %1").arg(str.fileName()));
        return false;
    }
    if (!haveStructure && !loaded_) {
        ownMessage(tr("Wybrany projekt nie posiada danych o strukturze danych. Proszę odczytać menu ze sterownika"));
        return false;
    }
    const QString settings = QFileInfo(path).absoluteDir().filePath(settingsFileName());
    if (QFile::exists(settings)) {
        // Must happen before the language files are read, since the number of languages decides
        // which files are looked for.
        loadSettings(settings);
        // The earlier choices were numbers in the replaced list, so both are cleared.
        chosen_ = {0, 0};
        if (settingsRead)
            *settingsRead = true;
    }
    if (haveStructure) {
        const QList<MenuGroup> groups = menuStructureGroups(image);
        layout_ = MenuLayout::FourBlock;
        structure_ = image;
        // New rows replace the old ones, so texts without a line in the files do not carry over
        // from the previous menu.
        rows_ = menuRowsOfGroups(groups);
        blockSize_ = menuBlockSize(groups);
        loaded_ = true;
    }
    bool havePolish = false;
    const QList<QByteArray> polish = fileLines(base + QStringLiteral(".mpl"), &havePolish);
    std::array<QList<QByteArray>, kMenuLanguageCount> languageLines;
    for (int n = 1; n <= languageCount(); ++n) {
        bool exists = false;
        // A file that cannot be opened gives no lines, which leaves that language's fields as they
        // are.
        languageLines[std::size_t(n - 1)] = fileLines(base + QLatin1Char('.') + QString::number(n), &exists);
    }
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (havePolish) {
            // A Polish file shorter than the menu ends the filling for all languages: with 10 rows
            // and 6 Polish lines, rows 6 to 9 stay untouched even if a language file has 10 lines.
            // Without a Polish file, only the language fields are filled.
            if (i >= polish.size())
                break;
            rows_[i].nazwa = polish.at(i);
        }
        for (int n = 1; n <= languageCount(); ++n) {
            const QList<QByteArray>& lines = languageLines[std::size_t(n - 1)];
            if (i < lines.size())
                rows_[i].field(n) = lines.at(i);
        }
    }
    // The columns go back to languages 2 and 3, even when no settings file was read.
    columns_ = {2, 3};
    kept_ = rows_;
    return true;
}

}  // namespace setup
