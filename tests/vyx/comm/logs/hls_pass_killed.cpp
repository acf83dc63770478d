// One pass of the HLS-family page reader that dies between the commit of its page and the
// page's acknowledgement, as a crash or a power cut would stop the program there: the
// process kills itself where the acknowledgement would go out.
//
//   hls_pass_killed <database> <user> <charset> <controller id> <read page> <page file>
//
// Exits 1 when the page was not stored; a stored page never gets as far as an exit code.
#include <csignal>

#include <QCoreApplication>
#include <QFile>

#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/core/db/TDataModule1.h"

using namespace vyx::hlslog;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        return 2;
    QFile file(args[6]);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray page = file.readAll();

    db::ConnectionParams params;
    params.databaseName = args[1];
    params.user = args[2];
    params.charset = args[3];
    TDataModule1 module(params, db::AttachmentRole::Worker);
    module.Polacz();
    vyx::HlsWriter store(module);
    HlsReadIo io;
    io.czytajStrone = [&](int, QByteArray& bytes) {
        bytes = page;
        return 0;
    };
    io.potwierdzStrone = [](int) {
        std::raise(SIGKILL);
        return 0;
    };
    int count = 0;
    const HlsReadOutcome out
        = czytajNastepnaStroneHLS(args[5].toInt(), store, args[4].toInt(), HlsParseOptions{}, io, count);
    return out.zapisana ? 3 : 1;
}
