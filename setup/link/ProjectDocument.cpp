/*
 * Loads, creates and saves a project made of one main record and its side files. New and Open read
 * everything into local variables and touch the document only when all reads have succeeded; Save
 * changes the name and flags only after the files are written. Each of the three ends by copying
 * the held members into onDisk_, the state later changes are compared with. Failures pass through
 * fail or failWrite, which keep the text and details for the window.
 */
#include "setup/link/ProjectDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace setup {

QString projectResultText(ProjectResult result)
{
    switch (result) {
    case ProjectResult::Ok:
        return QStringLiteral("OK");
    case ProjectResult::NeedsName:
        return QStringLiteral("the project needs a file name");
    case ProjectResult::NoProject:
        return QStringLiteral("no project is loaded");
    case ProjectResult::FileMissing:
        return QStringLiteral("file not found");
    case ProjectResult::FileTooShort:
        return QStringLiteral("file shorter than one record");
    case ProjectResult::FileTooLong:
        return QStringLiteral("file longer than one record");
    case ProjectResult::ReadError:
        return QStringLiteral("read error");
    case ProjectResult::WriteError:
        return QStringLiteral("write error");
    }
    // Reached only when result holds none of the enumerators.
    return QString();
}

// out is assigned only on Ok, so a caller's bytes survive a failure. The failure record is reset
// first, so one reused for several files carries nothing over from the last.
ProjectResult readRecordFile(const QString& path, int recordSize, QByteArray& out, FileFailure* failure)
{
    FileFailure local;
    FileFailure& f = failure ? *failure : local;
    f = FileFailure{};
    f.file = path;
    f.expected = recordSize;
    const QFileInfo info(path);
    if (!info.exists()) {
        f.result = ProjectResult::FileMissing;
        return f.result;
    }
    // Stands as the result for the next three exits: a folder, a failed open and a failed read.
    f.result = ProjectResult::ReadError;
    if (info.isDir()) {
        f.isFolder = true;
        return f.result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        f.detail = file.errorString();
        return f.result;
    }
    // One byte more than the record tells a longer file apart without reading it whole.
    QByteArray bytes = file.read(qint64(recordSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        f.detail = file.errorString();
        return f.result;
    }
    if (bytes.size() != recordSize) {
        f.result = bytes.size() < recordSize ? ProjectResult::FileTooShort : ProjectResult::FileTooLong;
        // A short file was read whole, so the bytes give its length. A long one was cut off: with
        // a record of 100 and a file of 250, 101 bytes were read and the length must come from the
        // file.
        f.size = bytes.size() < recordSize ? bytes.size() : file.size();
        return f.result;
    }
    out = std::move(bytes);
    f.result = ProjectResult::Ok;
    return f.result;
}

ProjectResult CzytajPlikProjektu(const BuildProfile& build, const QString& path, const TProjekt& base, TProjekt& out,
                                 FileFailure* failure)
{
    // The plan decides which layout the file must have, and so its exact length, and whether the
    // record is then converted.
    const ProjectReadPlan plan = projectReadPlan(build, path);
    QByteArray bytes;
    if (const ProjectResult r = readRecordFile(path, plan.layout->size, bytes, failure); r != ProjectResult::Ok)
        return r;
    const TProjekt read = TProjekt::unpack(bytes, *plan.layout);
    out = convertProject(read, plan.conversion, base);
    // Done after the conversion, so the names are also set in a project that came from an older
    // layout.
    projectrules::imposeSpecialStateNames(out, build, build.specialStateNamesImposedOnRead);
    return ProjectResult::Ok;
}

namespace {

// The has flags tell a file that was read from one that is missing; the caller decides what a
// missing one means for the document.
struct SideMembers {
    THaslaProj passwords;
    PidSet pids;
    RelayIcons icons{};
    bool hasPasswords = false;
    bool hasPids = false;
    bool hasIcons = false;
};

// Reads the side files that exist; a missing one is not an error.
ProjectResult readSideFiles(const BuildProfile& build, const QString& projectPath, SideMembers& side,
                            FileFailure& failure)
{
    QByteArray bytes;
    ProjectResult r
        = readRecordFile(sidefile::path(projectPath, sidefile::PasswordSuffix), THaslaProj::Size, bytes, &failure);
    if (r == ProjectResult::Ok) {
        side.passwords = THaslaProj::unpack(bytes);
        side.hasPasswords = true;
    } else if (r != ProjectResult::FileMissing) {
        // Any error but a missing file stops the whole read, with failure describing that file.
        return r;
    }
    r = readRecordFile(sidefile::path(projectPath, sidefile::PidSuffix), BuildProfile::PidCount * TPIDProj::Size, bytes,
                       &failure);
    if (r == ProjectResult::Ok) {
        side.pids = sidefile::unpackPids(bytes);
        side.hasPids = true;
    } else if (r != ProjectResult::FileMissing) {
        return r;
    }
    if (build.hasRelayIconFile) {
        r = readRecordFile(sidefile::path(projectPath, sidefile::RelayIconSuffix), int(RelayIcons().size()), bytes,
                           &failure);
        if (r == ProjectResult::Ok) {
            side.icons = sidefile::unpackIcons(bytes);
            side.hasIcons = true;
        } else if (r != ProjectResult::FileMissing) {
            return r;
        }
    }
    // A missing side file has left FileMissing in failure; it is cleared so that success does not
    // come with an error.
    failure = FileFailure{};
    return ProjectResult::Ok;
}

THaslaProj blankPasswords()
{
    // Zero bytes go through the same unpack as a file would, so a blank record has the form of one
    // that was read.
    return THaslaProj::unpack(QByteArray(THaslaProj::Size, '\0'));
}

PidSet blankPids()
{
    return sidefile::unpackPids(QByteArray(BuildProfile::PidCount * TPIDProj::Size, '\0'));
}

}  // namespace

// build is held by reference and must outlive the document. The name stays empty, so the document
// starts out not loaded.
ProjectDocument::ProjectDocument(const BuildProfile& build, const QString& programFolder)
    : build_(build)
    , programFolder_(programFolder)
    , projekt_(TProjekt::blank(*build.layout))
    , passwords_(blankPasswords())
    , pids_(blankPids())
{
    // The start numbers go in before the snapshot, otherwise the untouched project would already
    // differ from it.
    projectrules::applyStartNumbers(projekt_, build_);
    nowOnDisk();
}

// Call it only once the members have their final values. The relay icons are not part of the
// snapshot.
void ProjectDocument::nowOnDisk()
{
    onDisk_.projekt = projekt_;
    onDisk_.pids = pids_;
    onDisk_.passwords = passwords_;
}

QString ProjectDocument::templatePath() const
{
    return QDir(programFolder_).filePath(build_.templateFileName);
}

TProjekt ProjectDocument::templateProject() const
{
    QByteArray bytes;
    // Any read failure falls back to a fresh project without being reported; NowyProjekt, in
    // contrast, fails when the template exists but cannot be read.
    if (readRecordFile(templatePath(), build_.layout->size, bytes) == ProjectResult::Ok)
        return TProjekt::unpack(bytes, *build_.layout);
    return projectrules::freshProject(build_);
}

QString ProjectDocument::untitledName()
{
    return QCoreApplication::translate("setup::ProjectDocument", "nowy");
}

ProjectResult ProjectDocument::failWrite(const QString& file, const QString& reason)
{
    FileFailure failure;
    failure.result = ProjectResult::WriteError;
    failure.file = file;
    failure.detail = reason;
    fail(failure);
    // fail has just set a text without the reason; this one replaces it, for example "a.hvp (disk
    // full): write error".
    lastError_ = file + QStringLiteral(" (") + reason + QStringLiteral("): ") + projectResultText(failure.result);
    return failure.result;
}

ProjectResult ProjectDocument::fail(const FileFailure& failure)
{
    lastError_ = failure.file + QStringLiteral(": ") + projectResultText(failure.result);
    failure_ = failure;
    return failure.result;
}

ProjectResult ProjectDocument::NowyProjekt()
{
    const QString path = templatePath();
    TProjekt fresh;
    SideMembers side;
    if (QFileInfo::exists(path)) {
        QByteArray bytes;
        FileFailure failure;
        if (const ProjectResult r = readRecordFile(path, build_.layout->size, bytes, &failure); r != ProjectResult::Ok)
            return fail(failure);
        if (const ProjectResult r = readSideFiles(build_, path, side, failure); r != ProjectResult::Ok)
            return fail(failure);
        fresh = TProjekt::unpack(bytes, *build_.layout);
        // Only a template needs these values put over its content; the other branch takes
        // freshProject as it is.
        projectrules::applyNewProjectValues(fresh, build_);
    } else {
        fresh = projectrules::freshProject(build_);
    }
    projekt_ = std::move(fresh);
    // A template without side files gives blank passwords and PIDs, whereas open keeps the ones
    // already held.
    passwords_ = side.hasPasswords ? side.passwords : blankPasswords();
    pids_ = side.hasPids ? side.pids : blankPids();
    if (build_.hasRelayIconFile)
        relayIcons_ = sidefile::iconsInOrder();
    name_ = untitledName();
    untitled_ = true;
    // A new project counts as modified although it equals the snapshot taken below: the flag
    // concerns saving, the snapshot concerns what a controller read may replace.
    modified_ = true;
    lastError_.clear();
    failure_ = FileFailure{};
    nowOnDisk();
    return ProjectResult::Ok;
}

void ProjectDocument::unload()
{
    // The records themselves stay as they are; clearing the name is what makes isLoaded false.
    modified_ = false;
    untitled_ = false;
    name_.clear();
}

ProjectResult ProjectDocument::OtworzProjekt(const QString& path)
{
    return open(path, OpenOrigin::Dialog);
}

ProjectResult ProjectDocument::OtworzProjektZeSciezki(const QString& path)
{
    return open(path, OpenOrigin::CommandLine);
}

ProjectResult ProjectDocument::open(const QString& path, OpenOrigin origin)
{
    const ProjectReadPlan plan = projectReadPlan(build_, path);
    // Only a conversion takes anything from base, so the template is not read for a file in the
    // build's own layout.
    const TProjekt base = plan.conversion == ProjectConversion::None ? TProjekt() : templateProject();
    TProjekt read;
    FileFailure failure;
    if (const ProjectResult r = CzytajPlikProjektu(build_, path, base, read, &failure); r != ProjectResult::Ok)
        return fail(failure);
    SideMembers side;
    if (const ProjectResult r = readSideFiles(build_, path, side, failure); r != ProjectResult::Ok)
        return fail(failure);

    // From here on nothing can fail, so the document never holds a mix of two projects' records
    // because of a read error.
    projekt_ = std::move(read);
    if (side.hasPasswords)
        passwords_ = side.passwords;
    if (side.hasPids)
        pids_ = side.pids;
    if (build_.hasRelayIconFile) {
        if (side.hasIcons)
            relayIcons_ = side.icons;
        else
            relayIcons_ = origin == OpenOrigin::Dialog ? sidefile::iconsAll(16) : sidefile::iconsInOrder();
    }
    name_ = path;
    untitled_ = false;
    modified_ = false;
    lastError_.clear();
    failure_ = FileFailure{};
    nowOnDisk();
    return ProjectResult::Ok;
}

ProjectResult ProjectDocument::ZapiszProjekt(bool jako, const QString& chosenPath)
{
    // With no project open there is nothing to save, unless the tables were filled some
    // other way (a read from the controller): then the user is asked for a name.
    if (!isLoaded() && !modified_ && !jako && chosenPath.isEmpty())
        return ProjectResult::NoProject;
    // A chosen path settles the target, whatever jako, the name or the flags say.
    QString target = chosenPath;
    if (target.isEmpty()) {
        // An unloaded project gets this far only when it is modified or jako is set, and it has no
        // name to fall back on.
        if (jako || untitled_ || !isLoaded() || name_ == QLatin1String("NEW.hvp"))
            return ProjectResult::NeedsName;
        target = name_;
    }
    // After a failed write the name and the modified flag stay, so the project still counts as
    // unsaved and Save can be tried again.
    if (const ProjectResult r = writeFiles(target); r != ProjectResult::Ok)
        return r;
    name_ = target;
    untitled_ = false;
    modified_ = false;
    lastError_.clear();
    nowOnDisk();
    return ProjectResult::Ok;
}

ProjectResult ProjectDocument::writeFiles(const QString& path)
{
    std::vector<std::pair<QString, QByteArray>> files;
    // The side names are built from the target, so Save as writes a full set: "a.hvp" comes with
    // "a.hvph" and "a.hvppid", and with "a.hvpric" in a build that has icons.
    files.emplace_back(path, projekt_.pack(*build_.layout));
    files.emplace_back(sidefile::path(path, sidefile::PasswordSuffix), passwords_.pack());
    files.emplace_back(sidefile::path(path, sidefile::PidSuffix), sidefile::packPids(pids_));
    if (build_.hasRelayIconFile)
        files.emplace_back(sidefile::path(path, sidefile::RelayIconSuffix), sidefile::packIcons(relayIcons_));

    // Write every file under a temporary name first; replace the old files only
    // when all of them were written, so a full disk leaves the old project whole.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [name, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(name);
        // Returning here destroys this file and the pending ones uncommitted, and QSaveFile then
        // discards their temporary files. A short write counts as a failure too.
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            return failWrite(name, file->errorString());
        pending.push_back(std::move(file));
    }
    for (auto& file : pending) {
        // commit flushes and renames, so it can still fail; files committed earlier in the loop,
        // the main record first, stay replaced.
        if (!file->commit())
            return failWrite(file->fileName(), file->errorString());
    }
    return ProjectResult::Ok;
}

}  // namespace setup
