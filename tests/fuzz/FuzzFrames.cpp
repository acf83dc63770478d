#include "tests/fuzz/FuzzFrames.h"

#include <QTest>

#include <exception>

#include "common/text/ExactBuffer.h"
#include "tests/fuzz/FuzzFiles.h"

namespace fuzz {

void runFrameFormat(const FrameFormat& format)
{
    const QList<QByteArray> seeds = format.seeds();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!seeds.isEmpty(), "no seed made");
    for (const QByteArray& seed : seeds)
        QVERIFY2(!seed.isEmpty(), "an empty seed: the simulator did not answer");
    const QList<Case> cases = makeCases(seeds, Kind::Binary, format.count, kRandomSeed);
    for (const Case& c : cases) {
        const QString what = format.name + QStringLiteral(" ") + describe(c);
        setCurrentCase(what);
        QString problem;
        // In an allocation of exactly its size: a QByteArray of its own has a NUL and often
        // spare room after its bytes, where a read one byte too far would go unseen.
        const text::ExactBuffer exact(c.bytes);
        try {
            problem = format.decode(exact.bytes());
        } catch (const std::exception& e) {
            problem = QStringLiteral("exception: ") + QString::fromLocal8Bit(e.what());
        } catch (...) {
            problem = QStringLiteral("an exception of an unknown kind");
        }
        QVERIFY2(problem.isEmpty(), qPrintable(what + QStringLiteral(": ") + problem));
    }
    qInfo("%s: %lld frames decoded", qPrintable(format.name), static_cast<long long>(cases.size()));
}

}  // namespace fuzz
