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
    case ProjectResult::Ok: return QStringLiteral("OK");
    case ProjectResult::NeedsName: return QStringLiteral("the project needs a file name");
    case ProjectResult::NoProject: return QStringLiteral("no project is loaded");
    case ProjectResult::FileMissing: return QStringLiteral("file not found");
    case ProjectResult::FileTooShort: return QStringLiteral("file shorter than one record");
    case ProjectResult::FileTooLong: return QStringLiteral("file longer than one record");
    case ProjectResult::ReadError: return QStringLiteral("read error");
    case ProjectResult::WriteError: return QStringLiteral("write error");
    }
    return QString();
}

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
    const ProjectReadPlan plan = projectReadPlan(build, path);
    QByteArray bytes;
    if (const ProjectResult r = readRecordFile(path, plan.layout->size, bytes, failure); r != ProjectResult::Ok)
        return r;
    const TProjekt read = TProjekt::unpack(bytes, *plan.layout);
    out = convertProject(read, plan.conversion, base);
    projectrules::imposeSpecialStateNames(out, build, build.specialStateNamesImposedOnRead);
    return ProjectResult::Ok;
}

namespace {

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
    ProjectResult r = readRecordFile(sidefile::path(projectPath, sidefile::PasswordSuffix), THaslaProj::Size, bytes,
                                     &failure);
    if (r == ProjectResult::Ok) {
        side.passwords = THaslaProj::unpack(bytes);
        side.hasPasswords = true;
    } else if (r != ProjectResult::FileMissing) {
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
    failure = FileFailure{};
    return ProjectResult::Ok;
}

THaslaProj blankPasswords() { return THaslaProj::unpack(QByteArray(THaslaProj::Size, '\0')); }

PidSet blankPids() { return sidefile::unpackPids(QByteArray(BuildProfile::PidCount * TPIDProj::Size, '\0')); }

}  // namespace

ProjectDocument::ProjectDocument(const BuildProfile& build, const QString& programFolder)
    : m_build(build)
    , m_programFolder(programFolder)
    , m_projekt(TProjekt::blank(*build.layout))
    , m_passwords(blankPasswords())
    , m_pids(blankPids())
{
    projectrules::applyStartNumbers(m_projekt, m_build);
}

QString ProjectDocument::templatePath() const
{
    return QDir(m_programFolder).filePath(m_build.templateFileName);
}

TProjekt ProjectDocument::templateProject() const
{
    QByteArray bytes;
    if (readRecordFile(templatePath(), m_build.layout->size, bytes) == ProjectResult::Ok)
        return TProjekt::unpack(bytes, *m_build.layout);
    return projectrules::freshProject(m_build);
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
    m_lastError = file + QStringLiteral(" (") + reason + QStringLiteral("): ") + projectResultText(failure.result);
    return failure.result;
}

ProjectResult ProjectDocument::fail(const FileFailure& failure)
{
    m_lastError = failure.file + QStringLiteral(": ") + projectResultText(failure.result);
    m_failure = failure;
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
        if (const ProjectResult r = readRecordFile(path, m_build.layout->size, bytes, &failure); r != ProjectResult::Ok)
            return fail(failure);
        if (const ProjectResult r = readSideFiles(m_build, path, side, failure); r != ProjectResult::Ok)
            return fail(failure);
        fresh = TProjekt::unpack(bytes, *m_build.layout);
        projectrules::applyNewProjectValues(fresh, m_build);
    } else {
        fresh = projectrules::freshProject(m_build);
    }
    m_projekt = std::move(fresh);
    m_passwords = side.hasPasswords ? side.passwords : blankPasswords();
    m_pids = side.hasPids ? side.pids : blankPids();
    if (m_build.hasRelayIconFile)
        m_relayIcons = sidefile::iconsInOrder();
    m_name = untitledName();
    m_untitled = true;
    m_modified = true;
    m_lastError.clear();
    m_failure = FileFailure{};
    return ProjectResult::Ok;
}

void ProjectDocument::unload()
{
    m_modified = false;
    m_untitled = false;
    m_name.clear();
}

ProjectResult ProjectDocument::OtworzProjekt(const QString& path) { return open(path, OpenOrigin::Dialog); }

ProjectResult ProjectDocument::OtworzProjektZeSciezki(const QString& path) { return open(path, OpenOrigin::CommandLine); }

ProjectResult ProjectDocument::open(const QString& path, OpenOrigin origin)
{
    const ProjectReadPlan plan = projectReadPlan(m_build, path);
    const TProjekt base = plan.conversion == ProjectConversion::None ? TProjekt() : templateProject();
    TProjekt read;
    FileFailure failure;
    if (const ProjectResult r = CzytajPlikProjektu(m_build, path, base, read, &failure); r != ProjectResult::Ok)
        return fail(failure);
    SideMembers side;
    if (const ProjectResult r = readSideFiles(m_build, path, side, failure); r != ProjectResult::Ok)
        return fail(failure);

    m_projekt = std::move(read);
    if (side.hasPasswords)
        m_passwords = side.passwords;
    if (side.hasPids)
        m_pids = side.pids;
    if (m_build.hasRelayIconFile) {
        if (side.hasIcons)
            m_relayIcons = side.icons;
        else
            m_relayIcons = origin == OpenOrigin::Dialog ? sidefile::iconsAll(16) : sidefile::iconsInOrder();
    }
    m_name = path;
    m_untitled = false;
    m_modified = false;
    m_lastError.clear();
    m_failure = FileFailure{};
    return ProjectResult::Ok;
}

ProjectResult ProjectDocument::ZapiszProjekt(bool jako, const QString& chosenPath)
{
    if (!isLoaded() && !jako && chosenPath.isEmpty())
        return ProjectResult::NoProject;
    QString target = chosenPath;
    if (target.isEmpty()) {
        if (jako || m_untitled || m_name == QLatin1String("NEW.hvp"))
            return ProjectResult::NeedsName;
        target = m_name;
    }
    if (const ProjectResult r = writeFiles(target); r != ProjectResult::Ok)
        return r;
    m_name = target;
    m_untitled = false;
    m_modified = false;
    m_lastError.clear();
    return ProjectResult::Ok;
}

ProjectResult ProjectDocument::writeFiles(const QString& path)
{
    std::vector<std::pair<QString, QByteArray>> files;
    files.emplace_back(path, m_projekt.pack(*m_build.layout));
    files.emplace_back(sidefile::path(path, sidefile::PasswordSuffix), m_passwords.pack());
    files.emplace_back(sidefile::path(path, sidefile::PidSuffix), sidefile::packPids(m_pids));
    if (m_build.hasRelayIconFile)
        files.emplace_back(sidefile::path(path, sidefile::RelayIconSuffix), sidefile::packIcons(m_relayIcons));

    // Write every file under a temporary name first; replace the old files only
    // when all of them were written, so a full disk leaves the old project whole.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [name, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(name);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            return failWrite(name, file->errorString());
        pending.push_back(std::move(file));
    }
    for (auto& file : pending) {
        if (!file->commit())
            return failWrite(file->fileName(), file->errorString());
    }
    return ProjectResult::Ok;
}

}  // namespace setup
