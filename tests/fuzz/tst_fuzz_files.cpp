// The files users keep and exchange, damaged: setup project files of the three builds and
// their side files, technology files of every kind, washing programs "*.p1w", TKS 2100
// programs "*.poo", Qvex 700 programs "*.q7pog", SETUP files "*.vxs" and ini files. Each
// must be refused with the program's message or read into data the program saves back
// unchanged, and nothing may be written outside the program folder.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/records/BuildProfile.h"
#include "setup/link/ProjectDocument.h"
#include "tests/fuzz/FuzzFiles.h"
#include "vyx/config/controllers/programs/Qvex700ProgramGrid.h"
#include "vyx/config/controllers/settings/SetupFile.h"
#include "vyx/config/technology/TechnologyConversion.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/config/technology/Tks2100Program.h"
#include "vyx/config/technology/WashingProgramEditing.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

Q_DECLARE_METATYPE(fuzz::FileFormat)

using fuzz::FileFormat;
using fuzz::Kind;

namespace {

QString lastMessage(const ui::ScriptedPrompt& prompt)
{
    return prompt.calls().isEmpty() ? QString() : prompt.calls().last().text;
}

QString inFolder(const QString& folder, const QString& path)
{
    return folder + QLatin1Char('/') + QFileInfo(path).fileName();
}

// ---- setup project files -------------------------------------------------------------

// A project with something in every member, saved by the setup tool: the file and its side files.
void writeProject(const setup::BuildProfile& build, const QString& path)
{
    setup::ProjectDocument doc(build, QFileInfo(path).path());
    QVERIFY(doc.NowyProjekt() == setup::ProjectResult::Ok);
    setup::TProjekt& p = doc.projekt();
    p.title = "Wędzarnia 2";
    if (!p.programs.isEmpty()) {
        p.programs[0].name = "Szynka";
        p.programs[0].steps[0].processNumber = 3;
        p.programs[0].steps[0].chamberTemp = 75;
        p.programs[0].steps[0].delta = -15;
    }
    p.setupBlock[0] = 7;
    p.inputTypes[1] = 12;
    doc.passwords() = setup::THaslaProj{};
    doc.markModified();
    QVERIFY(doc.ZapiszProjekt(false, path) == setup::ProjectResult::Ok);
}

// Open in the build, then Save as with the build's own extension.
std::function<bool(const QString&, const QString&, QString&)> openAndSaveProject(const setup::BuildProfile& build,
                                                                                 const QString& suffix,
                                                                                 const QString& savedName)
{
    return [&build, suffix, savedName](const QString& path, const QString& saveFolder, QString& message) {
        const QString project = path.left(path.size() - suffix.size());
        setup::ProjectDocument doc(build, QFileInfo(project).path());
        if (doc.OtworzProjekt(project) != setup::ProjectResult::Ok) {
            message = doc.lastError();
            return false;
        }
        if (doc.ZapiszProjekt(true, saveFolder + QLatin1Char('/') + savedName) != setup::ProjectResult::Ok) {
            message = doc.lastError();
            return false;
        }
        return true;
    };
}

// The project file of `writer` (with its side files), damaged in the file of `suffix`, opened
// by `build`: its own layout, or an older one it converts. Saved again, it takes the
// build's own extension.
FileFormat projectFormat(const QString& name, const setup::BuildProfile& build, const QString& suffix,
                         const setup::BuildProfile& writer)
{
    const QString projectName = QStringLiteral("wedzarnia.") + writer.extension;
    const QString savedName = QStringLiteral("wedzarnia.") + build.extension;
    FileFormat f;
    f.name = name;
    f.fileName = projectName + suffix;
    f.savedName = savedName + suffix;
    f.count = 200;
    f.seeds = [&writer, projectName, suffix](const QString& folder) {
        writeProject(writer, folder + QLatin1Char('/') + projectName);
        return QList<QByteArray>{fuzz::readAll(folder + QLatin1Char('/') + projectName + suffix)};
    };
    // The project and its other side files as saved, beside the damaged one: written once,
    // then copied into each case's folder.
    auto saved = std::make_shared<QString>();
    f.prepare = [&writer, projectName, saved](const QString& work) {
        if (saved->isEmpty() || !QDir(*saved).exists()) {
            *saved = QFileInfo(work).path() + QStringLiteral("/saved-project");
            QDir().mkpath(*saved);
            writeProject(writer, *saved + QLatin1Char('/') + projectName);
        }
        for (const QString& file : QDir(*saved).entryList(QDir::Files))
            fuzz::expect(QFile::copy(*saved + QLatin1Char('/') + file, work + QLatin1Char('/') + file), "copy");
    };
    f.readAndSave = openAndSaveProject(build, suffix, savedName);
    return f;
}

FileFormat projectFormat(const QString& name, const setup::BuildProfile& build, const QString& suffix)
{
    return projectFormat(name, build, suffix, build);
}

// A project of an older layout, without side files, as the setup tool's record packer
// writes that layout, opened by a build that converts it.
FileFormat olderProjectFormat(const QString& name, const setup::BuildProfile& build, const setup::ProjectLayout& layout,
                              const QString& fileName)
{
    const QString savedName = QStringLiteral("stary.") + build.extension;
    FileFormat f;
    f.name = name;
    f.fileName = fileName;
    f.savedName = savedName;
    f.count = 200;
    f.seeds = [&layout](const QString&) {
        setup::TProjekt p = setup::TProjekt::blank(layout);
        p.title = "Stary projekt";
        if (!p.programs.isEmpty()) {
            p.programs[0].name = "Kiełbasa";
            p.programs[0].number = 1;
            p.programs[0].steps[0].chamberTemp = 80;
        }
        if (!p.processes.isEmpty())
            p.processes[0].name = "Wędzenie";
        return QList<QByteArray>{p.pack(layout)};
    };
    f.readAndSave = openAndSaveProject(build, QString(), savedName);
    return f;
}

// ---- technology files ------------------------------------------------------------------

// The technology records of a folder, made once: each holds the megabytes of three images,
// and the cases' folders are the same from case to case. A read starts from a cleared
// record and a save writes the image it was given, so a record kept does what a new one
// would.
std::function<vyx::TechnologyFiles&(const QString& folder)> technologyRecords()
{
    auto records = std::make_shared<std::map<QString, std::unique_ptr<vyx::TechnologyFiles>>>();
    return [records](const QString& folder) -> vyx::TechnologyFiles& {
        std::unique_ptr<vyx::TechnologyFiles>& kept = (*records)[folder];
        if (!kept)
            kept = std::make_unique<vyx::TechnologyFiles>(folder);
        return *kept;
    };
}

// The technology file of controller 7 read as a controller of `type` reads it, from a file
// of the ending given: its own, or an older one it converts. The seeds are the files the
// program writes for `writerType` (empty: the older file of the HLS type, zeros, as no
// writer of ours makes it).
FileFormat technologyFormat(const QString& name, QLatin1StringView typeCode, const QString& ending,
                            QLatin1StringView writerCode)
{
    const QString type = typeCode;
    const QString writerType = writerCode;
    FileFormat f;
    f.name = name;
    f.fileName = QStringLiteral("TechProg/7") + ending;
    f.savedName = QStringLiteral("TechProg/7")
        + QString::fromLatin1(vyx::ukladTechnologii(vyx::rodzajTechnologiiTypu(type)).rozszerzenie);
    // A technology file is an image of megabytes the reader takes whole at its one size: a
    // change inside it mostly reaches values the reader only copies, so fewer cases than a
    // parsed format's show what it does.
    f.count = 100;
    f.seeds = [ending, writerType](const QString& folder) {
        QList<QByteArray> seeds;
        if (writerType.isEmpty())
            return QList<QByteArray>{QByteArray(vyx::kRozmiarStaregoPlikuHls, '\0')};
        // The record the program writes: zeros with the fixed values, then with names in it.
        vyx::TechnologyFiles files(folder);
        files.CzytajPlikTechnologiczny(writerType, 7);
        const auto save = [&] {
            const vyx::WynikPlikuTechnologii w = files.ZapiszPlikTechnologiczny(writerType, 7);
            fuzz::expect(w.ok, qPrintable(w.blad));
            seeds << fuzz::readAll(files.sciezka(7, ending));
        };
        save();
        files.rekordTypu(writerType).ustawNazweProgramu(1, QStringLiteral("Шинка"));
        files.rekordTypu(writerType).ustawNazweProcesu(2, QStringLiteral("Копчение"));
        files.rekordTypu(writerType).ustawNazweStanu(7, QStringLiteral("Мойка"));
        save();
        return seeds;
    };
    const auto recordsOf = technologyRecords();
    f.readAndSave = [type, recordsOf](const QString& path, const QString& saveFolder, QString& message) {
        vyx::TechnologyFiles& files = recordsOf(QFileInfo(path).dir().absoluteFilePath(QStringLiteral("..")));
        const vyx::WynikPlikuTechnologii read = files.CzytajPlikTechnologiczny(type, 7);
        if (!read.ok) {
            message = read.blad;
            return false;
        }
        vyx::TechnologyFiles& saved = recordsOf(saveFolder);
        const QByteArray bajty = files.rekordTypu(type).obrazDoPliku();
        saved.rekordTypu(type).ustawObraz(bajty, vyx::stronaPlikuTechnologii(bajty));
        const vyx::WynikPlikuTechnologii write = saved.ZapiszPlikTechnologiczny(type, 7);
        message = write.blad;
        return write.ok;
    };
    return f;
}

FileFormat tks2100Format()
{
    FileFormat f;
    f.name = QStringLiteral("technology_tks2100");
    f.fileName = QStringLiteral("TechProg/7_2100.prg");
    f.count = 300;
    f.seeds = [](const QString& folder) {
        vyx::TechnologyFiles files(folder);
        files.CzytajPlik2100(7);
        fuzz::expect(files.ZapiszPlik2100(7).ok, "seed not written");
        return QList<QByteArray>{fuzz::readAll(files.sciezka(7, vyx::TechnologyFiles::koncowka2100()))};
    };
    const auto recordsOf = technologyRecords();
    f.readAndSave = [recordsOf](const QString& path, const QString& saveFolder, QString& message) {
        vyx::TechnologyFiles& files = recordsOf(QFileInfo(path).dir().absoluteFilePath(QStringLiteral("..")));
        const vyx::WynikPlikuTechnologii read = files.CzytajPlik2100(7);
        if (!read.ok) {
            message = read.blad;
            return false;
        }
        vyx::TechnologyFiles& saved = recordsOf(saveFolder);
        saved.tks2100() = files.tks2100();
        const vyx::WynikPlikuTechnologii write = saved.ZapiszPlik2100(7);
        message = write.blad;
        return write.ok;
    };
    return f;
}

// ---- program files of the controller window ------------------------------------------

FileFormat washingProgramFormat()
{
    FileFormat f;
    f.name = QStringLiteral("washing_p1w");
    f.fileName = QStringLiteral("mycie.p1w");
    f.seeds = [](const QString& folder) {
        ui::ScriptedPrompt prompt;
        setup::TProjekt project = setup::projectrules::freshProject(setup::BuildProfile::setupHls());
        vyx::WashingProgramEditing editing(project.washingProgram,
                                           vyx::RodzinaProgramuMyciaTypu(QString(vyx::kTypeHls2000)),
                                           {QStringLiteral("Mycie"), QStringLiteral("Płukanie")}, prompt);
        editing.ustawNazwe(QStringLiteral("Mycie komory"));
        editing.wezProces(0, 2);
        editing.wezTekst(0, 2, QStringLiteral("60"));
        const QString path = folder + QStringLiteral("/mycie.p1w");
        fuzz::expect(editing.zapisz(path), qPrintable(lastMessage(prompt)));
        return QList<QByteArray>{fuzz::readAll(path)};
    };
    f.readAndSave = [](const QString& path, const QString& saveFolder, QString& message) {
        ui::ScriptedPrompt prompt;
        setup::TProjekt project = setup::projectrules::freshProject(setup::BuildProfile::setupHls());
        vyx::WashingProgramEditing editing(project.washingProgram,
                                           vyx::RodzinaProgramuMyciaTypu(QString(vyx::kTypeHls2000)),
                                           {QStringLiteral("Mycie")}, prompt);
        if (!editing.wczytaj(path) || !editing.zapisz(inFolder(saveFolder, path))) {
            message = lastMessage(prompt);
            return false;
        }
        return true;
    };
    return f;
}

FileFormat tks2100ProgramFormat()
{
    FileFormat f;
    f.name = QStringLiteral("tks2100_poo");
    f.fileName = QStringLiteral("program.poo");
    f.seeds = [](const QString& folder) {
        ui::ScriptedPrompt prompt;
        vyx::Tks2100Program program;
        program.ustawNazwe(QStringLiteral("Парение"));
        program.ustawPole(1, 0, 2);
        program.ustawPole(1, 3, 85);
        program.ustawPole(20, 6, 25);
        const QString path = folder + QStringLiteral("/program.poo");
        fuzz::expect(vyx::ZapiszPlikTks2100(path, program, prompt), qPrintable(lastMessage(prompt)));
        return QList<QByteArray>{fuzz::readAll(path)};
    };
    f.readAndSave = [](const QString& path, const QString& saveFolder, QString& message) {
        ui::ScriptedPrompt prompt;
        vyx::Tks2100Program program;
        if (!vyx::WczytajPlikTks2100(path, program, prompt)
            || !vyx::ZapiszPlikTks2100(inFolder(saveFolder, path), program, prompt)) {
            message = lastMessage(prompt);
            return false;
        }
        return true;
    };
    return f;
}

FileFormat qvex700ProgramFormat()
{
    FileFormat f;
    f.name = QStringLiteral("qvex700_q7pog");
    f.fileName = QStringLiteral("program.q7pog");
    f.seeds = [](const QString& folder) {
        vyx::TProgramQvex700 program{};
        program.nazwa = QStringLiteral("Kiełbasa");
        program.nr_prog = 4;
        program.kroki[0].nazwa_kroku = 3;
        program.kroki[0].ai1_1 = 80;
        program.kroki[0].delta = -20;
        program.kroki[49].minuty = 59;
        program.kroki[1].dodatki[7] = 1000;
        const QString path = folder + QStringLiteral("/program.q7pog");
        QString error;
        fuzz::expect(vyx::q7grid::zapiszPlik(path, program, &error), qPrintable(error));
        return QList<QByteArray>{fuzz::readAll(path)};
    };
    f.readAndSave = [](const QString& path, const QString& saveFolder, QString& message) {
        vyx::TProgramQvex700 program{};
        return vyx::q7grid::czytajPlik(path, 4, program, &message)
            && vyx::q7grid::zapiszPlik(inFolder(saveFolder, path), program, &message);
    };
    return f;
}

FileFormat setupFileFormat()
{
    FileFormat f;
    f.name = QStringLiteral("setup_vxs");
    f.kind = Kind::Text;
    f.fileName = QStringLiteral("parametry.vxs");
    f.seeds = [](const QString& folder) {
        vyx::WartosciSetup values{};
        for (int i = 0; i < int(values.size()); ++i)
            values[i] = (i % 7 == 0 ? -1 : 1) * i * 37;
        values[98] = 2147483647;
        values[99] = -2147483647 - 1;
        const QString path = folder + QStringLiteral("/parametry.vxs");
        const vyx::WynikPlikuSetup w = vyx::ZapiszPlikSetup(path, values);
        fuzz::expect(w.ok, qPrintable(w.blad));
        return QList<QByteArray>{fuzz::readAll(path)};
    };
    f.readAndSave = [](const QString& path, const QString& saveFolder, QString& message) {
        vyx::WartosciSetup values{};
        vyx::WynikPlikuSetup w = vyx::CzytajPlikSetup(path, values);
        if (w.ok)
            w = vyx::ZapiszPlikSetup(inFolder(saveFolder, path), values);
        message = w.blad;
        return w.ok;
    };
    return f;
}

// ---- ini files -----------------------------------------------------------------------------

// Every value of every section, in file order, as the program reads them.
QStringList iniValues(const ini::IniFile& file)
{
    QStringList values;
    for (const QString& section : file.ReadSections())
        values << QStringLiteral("[%1]").arg(section) << file.ReadSectionValues(section);
    return values;
}

FileFormat iniFormat()
{
    FileFormat f;
    f.name = QStringLiteral("ini");
    f.kind = Kind::Text;
    f.fileName = QStringLiteral("ustawienia.ini");
    f.seeds = [](const QString& folder) {
        const QString path = folder + QStringLiteral("/ustawienia.ini");
        ini::IniFile file(path, text::CodePage::Windows1251);
        file.setAutoSave(false);
        file.WriteString(QStringLiteral("Porty"), QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0"));
        file.WriteString(QStringLiteral("Porty"), QStringLiteral("COM4"), QStringLiteral("/dev/pts/7"));
        file.WriteInteger(QStringLiteral("Opcje"), QStringLiteral("Interwal"), 1500);
        file.WriteBool(QStringLiteral("Opcje"), QStringLiteral("Dzwiek"), true);
        file.WriteString(QStringLiteral("Opcje"), QStringLiteral("Baza"),
                         QStringLiteral("localhost:/var/vyx/vyx3.gdb"));
        file.WriteString(QStringLiteral("Nagłówek"), QStringLiteral("Firma"),
                         QStringLiteral("Мясокомбинат \"Север\", 50%"));
        fuzz::expect(file.UpdateFile(), qPrintable(file.errorString()));
        return QList<QByteArray>{fuzz::readAll(path), fuzz::readAll(path).prepend("; komentarz\r\n\r\n")};
    };
    // What a program does when it changes one setting: the file read, one value written,
    // the whole file rewritten; every other value must read as before.
    f.readAndSave = [](const QString& path, const QString& saveFolder, QString& message) {
        const QString copy = inFolder(saveFolder, path);
        if (!QFile::copy(path, copy)) {
            message = QStringLiteral("cannot copy the file");
            return false;
        }
        ini::IniFile original(path, text::CodePage::Windows1251);
        ini::IniFile file(copy, text::CodePage::Windows1251);
        if (!original.errorString().isEmpty() || !file.reload()) {
            message = file.errorString();
            QFile::remove(copy);
            return false;
        }
        const QStringList before = iniValues(original);
        const bool present = file.ValueExists(QStringLiteral("Opcje"), QStringLiteral("Interwal"));
        const QString value
            = file.ReadString(QStringLiteral("Opcje"), QStringLiteral("Interwal"), QStringLiteral("1500"));
        if (!file.WriteString(QStringLiteral("Opcje"), QStringLiteral("Interwal"), value) || !file.UpdateFile()) {
            // A value read with a lone CR in it is not written back: refused, the copy goes.
            message = file.errorString();
            QFile::remove(copy);
            return false;
        }
        // A key written again with its own value: every value reads as before.
        const QStringList after = iniValues(ini::IniFile(copy, text::CodePage::Windows1251));
        if (present && after != before) {
            QTest::qFail(qPrintable(QStringLiteral("%1: rewritten, the values differ:\n%2\n---\n%3")
                                        .arg(path, before.join(QLatin1Char('\n')), after.join(QLatin1Char('\n')))),
                         __FILE__, __LINE__);
        }
        return true;
    };
    return f;
}

}  // namespace

class FuzzFiles : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
};

void FuzzFiles::formats_data()
{
    QTest::addColumn<FileFormat>("format");
    const auto add = [](const FileFormat& f) { QTest::newRow(qPrintable(f.name)) << f; };
    using setup::BuildProfile;
    add(projectFormat(QStringLiteral("project_qvex500"), BuildProfile::setupQvex500(), QString()));
    add(projectFormat(QStringLiteral("project_qvex1000"), BuildProfile::setupQvex1000(), QString()));
    add(projectFormat(QStringLiteral("project_hls"), BuildProfile::setupHls(), QString()));
    add(projectFormat(QStringLiteral("project_hls_in_qvex1000"), BuildProfile::setupQvex1000(), QString(),
                      BuildProfile::setupHls()));
    using setup::ProjectLayout;
    add(olderProjectFormat(QStringLiteral("project_small_in_qvex1000"), BuildProfile::setupQvex1000(),
                           ProjectLayout::smallPrograms32Processes(), QStringLiteral("stary.hvp")));
    add(olderProjectFormat(QStringLiteral("project_small_in_hls"), BuildProfile::setupHls(),
                           ProjectLayout::smallPrograms16Processes(), QStringLiteral("stary.hv2")));
    add(olderProjectFormat(QStringLiteral("project_large_in_qvex1000"), BuildProfile::setupQvex1000(),
                           ProjectLayout::largeWithoutOutputs(), QStringLiteral("stary.hv3.bak")));
    add(olderProjectFormat(QStringLiteral("project_compact_in_hls"), BuildProfile::setupHls(),
                           ProjectLayout::compactWithoutOutputs(), QStringLiteral("stary.hv3.bak")));
    add(projectFormat(QStringLiteral("project_passwords"), BuildProfile::setupHls(),
                      QString::fromLatin1(setup::sidefile::PasswordSuffix)));
    add(projectFormat(QStringLiteral("project_pids"), BuildProfile::setupQvex1000(),
                      QString::fromLatin1(setup::sidefile::PidSuffix)));
    add(projectFormat(QStringLiteral("project_relay_icons"), BuildProfile::setupQvex500(),
                      QString::fromLatin1(setup::sidefile::RelayIconSuffix)));
    using vyx::kTypeHls2000, vyx::kTypeHls500, vyx::kTypeQvx1000;
    add(technologyFormat(QStringLiteral("technology_hls"), kTypeHls2000, QStringLiteral(".prg2"), kTypeHls2000));
    add(technologyFormat(QStringLiteral("technology_hls_older"), kTypeHls2000, QStringLiteral(".prg"), {}));
    add(technologyFormat(QStringLiteral("technology_qvex1000"), kTypeQvx1000, QStringLiteral(".prg3"), kTypeQvx1000));
    add(technologyFormat(QStringLiteral("technology_qvex1000_from_hls"), kTypeQvx1000, QStringLiteral(".prg2"),
                         kTypeHls2000));
    add(technologyFormat(QStringLiteral("technology_hls500"), kTypeHls500, QStringLiteral(".prg"), kTypeHls500));
    add(tks2100Format());
    add(washingProgramFormat());
    add(tks2100ProgramFormat());
    add(qvex700ProgramFormat());
    add(setupFileFormat());
    add(iniFormat());
}

void FuzzFiles::formats()
{
    QFETCH(FileFormat, format);
    fuzz::runFileFormat(format);
}

QTEST_MAIN(FuzzFiles)
#include "tst_fuzz_files.moc"
