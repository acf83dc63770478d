#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/bus/SerialLine.h"
#include "common/prompt/ScriptedPrompt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferProgress.h"
#include "setup/link/ProjectDocument.h"
#include "setup/link/bus/SetupBusMaster.h"
#include "setup/link/bus/SetupCommands.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"

namespace editortest {

// The progress window as the transfers see it; the cancel button can be "pressed" at
// the n-th progress update.
struct FakeProgress final : setup::TransferProgress {
    int shows = 0;
    int hides = 0;
    int cancelAtShow = -1;
    bool flag = false;
    QList<int> positions;

    void show(int position, int, const QString&) override
    {
        ++shows;
        positions << position;
        if (cancelAtShow >= 0 && shows >= cancelAtShow)
            flag = true;
    }
    void hide() override { ++hides; }
    bool cancelled() const override { return flag; }
    void clearCancel() override { flag = false; }
};

// One build's editors over the simulated HLS-family controller (address 1) on a
// pseudo-terminal mapped to COM1 of the program folder's "ustawienia.ini", or on a port in
// memory, where every reply is there at once and no frame is ever sent again for a late one.
struct EditorBench {
    enum class Line { PseudoTerminal, InMemory };

    explicit EditorBench(const setup::BuildProfile& build, bool moduleLink = false, int setupWord99 = 600,
                         Line lineKind = Line::PseudoTerminal)
        : build(build)
        , endpoint(bus)
        , lineKind(lineKind)
        , doc(build, folder.path())
    {
        auto personality = std::make_unique<sim::HlsPersonality>();
        personality->setModuleMode(moduleLink);
        personality->sections().setup[99] = setupWord99;
        personality->sections().programBlocks = blocksFor(build, setupWord99);
        bus.addDevice(1, std::move(personality));
        started = endpoint.start();
        QFile ini(folder.filePath("ustawienia.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Porty]\r\nCOM1=" + endpoint.slavePath().toLocal8Bit() + "\r\n");
        ini.close();
        oldFolder = qgetenv("PROGRAM_FOLDER");
        qputenv("PROGRAM_FOLDER", folder.path().toLocal8Bit());
        settings.build = build.kind;
        settings.JestModul = moduleLink;
        settings.PytajOReset = false;
        doc.projekt() = setup::projectrules::freshProject(build);
        doc.onDisk().projekt = doc.projekt();  // as if it came from a project file
    }
    ~EditorBench() { qputenv("PROGRAM_FOLDER", oldFolder); }

    static int blocksFor(const setup::BuildProfile& build, int word)
    {
        if (build.kind == setup::BuildKind::SetupQvex500)
            return 3;
        return word <= 500 ? 2 : word < 900 ? 3 : 5;
    }

    template <typename F>
    void device(F f)
    {
        bus.withDevice<sim::HlsPersonality>(1, f);
    }

    std::vector<sim::JournalEntry> journal() const { return bus.journal().entries(); }
    // Program frames (inner 'F' / 'G' 0x0B) in the journal: direct or handed over; a frame
    // sent again after a late reply counted once.
    QList<QByteArray> programFrames(char innerLetter) const
    {
        QList<QByteArray> out;
        for (const auto& e : journal())
            if (e.request.size() > 10 && e.request.at(5) == innerLetter && e.request.at(6) == 0x0B)
                out << e.request;
        return sim::withoutRepeats(out);
    }

    int changes = 0;
    const setup::BuildProfile& build;
    QTemporaryDir folder;
    sim::SimBus bus;
    sim::PtyEndpoint endpoint;
    bool started = false;
    QByteArray oldFolder;
    bus::SerialLine line;
    sim::MemoryPort memory{bus};
    Line lineKind;
    setuplink::SetupLinkSettings settings;
    setuplink::SetupBusMaster master{lineKind == Line::InMemory ? static_cast<bus::Port&>(memory) : line};
    setuplink::SetupCommands cmds{master, settings};
    setup::ProjectDocument doc;
    ui::ScriptedPrompt prompt;
    FakeProgress progress;
    setuplink::ProjectAsRead asRead;
    setup::EditorContext context{doc,    asRead,   build,
                                 cmds,   settings, [] {
                                     return setuplink::SetupConnection{1, TParamTrans{}}; },
                                 prompt, progress, [this] { ++changes; },
                                 nullptr};

    QStringList ownMessages() const
    {
        QStringList out;
        for (const auto& c : prompt.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::OwnMessage)
                out << c.text;
        return out;
    }
};

inline const setup::BuildProfile& profileOf(const QString& name)
{
    return name == QLatin1String("SetupQvex500") ? setup::BuildProfile::setupQvex500()
        : name == QLatin1String("SetupQvex1000") ? setup::BuildProfile::setupQvex1000()
                                                 : setup::BuildProfile::setupHls();
}

// A program whose every travelling step holds values the controller keeps.
inline setup::TProgramProj sampleProgram(const setup::BuildProfile& build, int number, const QByteArray& name)
{
    setup::TProgramProj p = setup::TProgramProj::blank(build.stepsPerProgram);
    p.number = number;
    p.name = name;
    for (int s = 0; s < std::min(50, int(p.steps.size())); ++s) {
        setup::TKrokProj& k = p.steps[s];
        k.processNumber = 1 + (s + number) % build.processCount;
        k.chamberTemp = 100 + s;
        k.coreTemp = 60 + number;
        k.humidity = s % 100;
        k.delta = (s * 3 + number) % 200;
        k.hours = s % 24;
        k.minutes = (s + number) % 60;
        k.onOffDelta = s % 2 ? -3 : 1;
        k.workTime = quint16(100 + s);
        k.pauseTime = quint16(200 + s);
    }
    return p;
}

}  // namespace editortest
