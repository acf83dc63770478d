// A full TKS register image (the ring filled: 8 processes of one block and 760 samples, 6,080
// sample words) imported into an embedded database in one transaction, against the image's
// wire time (6 blocks of 4,103 bytes at 19,200 baud, 11 bits a byte: about 14.1 s). The
// import of the same image again, which stores nothing, is reported beside it.
//
//   . scripts/firebird-env; build/bench/logs/bench_tks_image [images [folder]]
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "sim/TksImageBuilder.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "bench/common/BenchDatabase.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

namespace {

constexpr int kProcesses = 8;
constexpr int kSamplesPerProcess = 760;
// The product is taken in whole numbers, 6 * 4103 * 11 = 270,798 bits, and only the division by
// 19200.0 is in floating point, which gives 14.10 s.
constexpr double kWireSeconds = 6 * 4103 * 11 / 19200.0;

// Processes get numbers 100 to 107 and start on 5 to 12 January at 6:00, so no two blocks share a
// number or a day. Each block has to be added before its own samples, as the builder is fed in
// ring order.
QByteArray fullImage()
{
    sim::TksImageBuilder b;
    for (int p = 0; p < kProcesses; ++p) {
        sim::TksImageBuilder::Block blk;
        blk.processNumber = 100 + p;
        blk.header.year = 2026;
        blk.header.month = 1;
        blk.header.day = 5 + p;
        blk.header.hour = 6;
        blk.header.interval = 1;
        blk.header.setTemperature = 80;
        b.block(blk);
        // The two rising values wrap at 400 and 500 samples, so the last sample of a process (i =
        // 759) is 50, 659, 859.
        for (int i = 0; i < kSamplesPerProcess; ++i)
            b.sample(50, 300 + i % 400, 600 + i % 500);
    }
    return b.image();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number gives 0 from atoi and is raised to 1, so both medians have at least
    // one time.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("bench_tks_image.gdb"));
    QFile::remove(file);

    const std::unique_ptr<Tdm1> database = openBenchDatabase(file);
    if (!database)
        return 1;
    Tdm1& dm = *database;
    auto module = dm.UtworzMagazyn(db::AttachmentRole::Worker);
    module->Polacz();

    const QString imageFile = QDir(folder).filePath(QStringLiteral("bench_tks_image.log"));
    {
        // The inner scope closes the file, which writes out what QFile still buffers, before the
        // import opens it by name. An image of any length other than 32768 bytes ends the run
        // here.
        QFile f(imageFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(fullImage()) != 32768)
            return 1;
    }

    std::vector<double> first;
    std::vector<double> again;
    for (int n = 0; n < count; ++n) {
        const int id = 1000 + n;  // a controller of its own: every first import stores the image
        {
            // The controller's row is committed before the import starts, since other transactions
            // cannot see an uncommitted row. This also keeps the insert out of the measured time.
            db::Transaction t(module->IBDatabaseVyx);
            t.start();
            db::Statement s(t,
                            QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, PROTOCOL) "
                                           "values (?, 'TKS', 'tks2100', 1)"));
            s.setValues({id});
            s.execute();
            t.commit();
        }
        // The order of the two lists matters: with the same id and file, the pass for `first`
        // stores the image and the pass for `again` then finds it stored.
        for (auto* times : {&first, &again}) {
            // Starts at a value other than 0, so an import that returned without setting it would
            // count as failed.
            int wynik = -99;
            QElapsedTimer timer;
            timer.start();
            PrzetworzPlikRejestracjiTKS({}, imageFile, false, wynik, QStringLiteral("tks2100"), id, *module);
            times->push_back(double(timer.nsecsElapsed()) / 1e6);
            if (wynik != 0) {
                fprintf(stderr, "import failed: %d\n", wynik);
                return 1;
            }
        }
    }
    const double firstMs = median(first);
    const double againMs = median(again);
    printf("TKS image import (%d processes, %d samples), %d images\n", kProcesses, kProcesses * kSamplesPerProcess,
           count);
    // Milliseconds are set against kWireSeconds * 1000, about 14,104 ms: an import of 141 ms
    // prints as 1.00 %, and the 5 % target is near 705 ms.
    printf("  first import: %.1f ms per image, %.2f %% of the wire time (%.1f s); target under 5 %%\n", firstMs,
           100.0 * firstMs / (kWireSeconds * 1000.0), kWireSeconds);
    printf("  import again (stores nothing): %.1f ms per image, %.2f %% of the wire time\n", againMs,
           100.0 * againMs / (kWireSeconds * 1000.0));
    return 0;
}
