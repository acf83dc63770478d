#include "setup/link/ProjectDocument.h"

#include <QDir>
#include <QFile>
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
    case ProjectResult::ReadError: return QStringLiteral("read error");
    case ProjectResult::WriteError: return QStringLiteral("write error");
    }
    return QString();
}

ProjectResult readRecordFile(const QString& path, int recordSize, QByteArray& out)
{
    QFile file(path);
    if (!file.exists())
        return ProjectResult::FileMissing;
    if (!file.open(QIODevice::ReadOnly))
        return ProjectResult::ReadError;
    out = file.read(recordSize);
    if (file.error() != QFileDevice::NoError)
        return ProjectResult::ReadError;
    if (out.size() < recordSize)
        return ProjectResult::FileTooShort;
    return ProjectResult::Ok;
}

ProjectResult CzytajPlikProjektu(const BuildProfile& build, const QString& path, const TProjekt& base, TProjekt& out)
{
    const ProjectReadPlan plan = projectReadPlan(build, path);
    QByteArray bytes;
    if (const ProjectResult r = readRecordFile(path, plan.layout->size, bytes); r != ProjectResult::Ok)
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
ProjectResult readSideFiles(const BuildProfile& build, const QString& projectPath, SideMembers& side)
{
    QByteArray bytes;
    ProjectResult r = readRecordFile(sidefile::path(projectPath, sidefile::PasswordSuffix), THaslaProj::Size, bytes);
    if (r == ProjectResult::Ok) {
        side.passwords = THaslaProj::unpack(bytes);
        side.hasPasswords = true;
    } else if (r != ProjectResult::FileMissing) {
        return r;
    }
    r = readRecordFile(sidefile::path(projectPath, sidefile::PidSuffix), BuildProfile::PidCount * TPIDProj::Size, bytes);
    if (r == ProjectResult::Ok) {
        side.pids = sidefile::unpackPids(bytes);
        side.hasPids = true;
    } else if (r != ProjectResult::FileMissing) {
        return r;
    }
    if (build.hasRelayIconFile) {
        r = readRecordFile(sidefile::path(projectPath, sidefile::RelayIconSuffix), int(RelayIcons().size()), bytes);
        if (r == ProjectResult::Ok) {
            side.icons = sidefile::unpackIcons(bytes);
            side.hasIcons = true;
        } else if (r != ProjectResult::FileMissing) {
            return r;
        }
    }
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

ProjectResult ProjectDocument::fail(ProjectResult result, const QString& text)
{
    m_lastError = text + QStringLiteral(": ") + projectResultText(result);
    return result;
}

ProjectResult ProjectDocument::NowyProjekt()
{
    m_modified = true;
    const QString path = templatePath();
    TProjekt fresh;
    SideMembers side;
    if (QFile::exists(path)) {
        QByteArray bytes;
        if (const ProjectResult r = readRecordFile(path, m_build.layout->size, bytes); r != ProjectResult::Ok)
            return fail(r, path);
        if (const ProjectResult r = readSideFiles(m_build, path, side); r != ProjectResult::Ok)
            return fail(r, path);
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
    m_name = path;
    m_untitled = true;
    m_lastError.clear();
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
    unload();
    const ProjectReadPlan plan = projectReadPlan(m_build, path);
    const TProjekt base = plan.conversion == ProjectConversion::None ? TProjekt() : templateProject();
    TProjekt read;
    if (const ProjectResult r = CzytajPlikProjektu(m_build, path, base, read); r != ProjectResult::Ok)
        return fail(r, path);
    SideMembers side;
    if (const ProjectResult r = readSideFiles(m_build, path, side); r != ProjectResult::Ok)
        return fail(r, path);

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
    m_lastError.clear();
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
            return fail(ProjectResult::WriteError, name + QStringLiteral(" (") + file->errorString() + QLatin1Char(')'));
        pending.push_back(std::move(file));
    }
    for (auto& file : pending) {
        if (!file->commit())
            return fail(ProjectResult::WriteError, file->fileName() + QStringLiteral(" (") + file->errorString() + QLatin1Char(')'));
    }
    return ProjectResult::Ok;
}

}  // namespace setup
