// vyxfolder: prepares a program folder of `vyx` as an installation would:
//   vyxfolder <program folder> [<devsim scenario.json>] [--admin LOGIN]
// opens or creates "vyx3.gdb" (schema upgrade chain included) and creates
// "DATALOG.gdb" with its PROCESY table when missing. With a scenario it registers
// the scenario's controllers of the "COMn" lines in LOGGERS and maps each COMn to
// the line's link in "ustawienia.ini" [Porty], as the controller list would. Our
// stand-in database tool "Mendwell.exe" is copied in from beside vyxfolder.
// --admin adds the first administrator (a new database has no user, so nobody could
// log in): the password comes from the environment variable VYX_ADMIN_PASSWORD, or is
// asked twice on the terminal without echo; an existing login is refused (exit 1).
// It installs the mail sender as "EMAIL_SENDER/ms.exe" (the program starts it) and links
// the setup builds SetupQvex500 and SetupQvex1000 as "Qvex500/SetupQvex500.exe" and
// "Qvex1000/SetupQvex1000.exe" (the service programs window starts them).
// Messages go to standard error.

#include <cstdio>
#include <cstring>

#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramFolderSetup.h"
#include "vyx/core/DatabaseName.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"

namespace {

const char kUsage[] = "usage: vyxfolder <program folder> [<scenario.json>] [--admin LOGIN]\n"
                      "  --admin LOGIN  adds the first administrator; the password is taken from the\n"
                      "                 environment variable VYX_ADMIN_PASSWORD or asked on the terminal";
const char kPasswordVariable[] = "VYX_ADMIN_PASSWORD";

int fail(const QString& text)
{
    std::fprintf(stderr, "vyxfolder: %s\n", qPrintable(text));
    return 1;
}

// One line typed on the terminal of standard input, not echoed. False at the end of
// input or when standard input is no terminal.
bool readHidden(const char* question, QString& line)
{
    if (!isatty(STDIN_FILENO))
        return false;
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return false;
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    std::fprintf(stderr, "%s", question);
    std::fflush(stderr);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    char buffer[512];
    const bool ok = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (ok) {
        buffer[std::strcspn(buffer, "\r\n")] = '\0';
        line = QString::fromLocal8Bit(buffer);
    }
    std::memset(buffer, 0, sizeof buffer);
    return ok;
}

// The administrator's password: the environment variable, or typed twice on the terminal.
bool administratorPassword(const QString& login, QString& password, QString& error)
{
    if (qEnvironmentVariableIsSet(kPasswordVariable)) {
        password = qEnvironmentVariable(kPasswordVariable);
        return true;
    }
    QString again;
    const QByteArray question = QStringLiteral("Password for %1: ").arg(login).toLocal8Bit();
    if (!readHidden(question.constData(), password) || !readHidden("The same password again: ", again)) {
        error = QStringLiteral("no password: set %1 or run on a terminal").arg(QLatin1String(kPasswordVariable));
        return false;
    }
    if (password != again) {
        error = QStringLiteral("the two passwords differ; nothing changed");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No window here to keep answering: the database work of this tool (making the databases
    // on a server included) has the program's whole limit, as at the program's start.
    const db::CallBound::StartUp noWindow;
    QStringList args = QCoreApplication::arguments().mid(1);
    QString adminLogin;
    const qsizetype adminAt = args.indexOf(QStringLiteral("--admin"));
    if (adminAt >= 0) {
        if (adminAt + 1 >= args.size() || args.at(adminAt + 1).trimmed().isEmpty())
            return fail(QLatin1String(kUsage));
        adminLogin = args.at(adminAt + 1).trimmed();
        args.remove(adminAt, 2);
    }
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(QLatin1Char('-')))
        return fail(QLatin1String(kUsage));
    const QString folder = QDir(args.at(0)).absolutePath();
    QJsonDocument scenario;
    if (args.size() == 2) {
        QFile file(args.at(1));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        scenario = QJsonDocument::fromJson(file.readAll());
        if (!scenario.isObject())
            return fail(QStringLiteral("%1 is not a JSON object").arg(args.at(1)));
    }
    QString adminPassword;
    if (!adminLogin.isEmpty()) {
        QString error;
        if (!administratorPassword(adminLogin, adminPassword, error))
            return fail(error);
        if (adminPassword.trimmed().isEmpty())
            return fail(QStringLiteral("an empty password is refused; nothing changed"));
    }
    QDir().mkpath(folder);

    ui::ScriptedPrompt prompt;
    ui::ScopedPrompt scoped(prompt);
    const auto reportPrompt = [&prompt] {
        for (const auto& call : prompt.calls())
            std::fprintf(stderr, "vyxfolder: %s %s\n", qPrintable(call.caption), qPrintable(call.text));
        prompt.clear();
    };

    vyx::ProcessSettings& process = vyx::processSettings();
    vyx::loadProcessSettings(process, folder);
    const vyx::MainWindowSettings settings = vyx::loadMainWindowSettings(folder);

    vyxapp::FirebirdDatabaseParts database;
    database.uruchamiajBrameFtp = false;
    // What the making or the upgrade of the schema does, once per phase.
    QString phase;
    database.startProgress = [&phase](const QString& text, int, int) {
        if (text == phase)
            return;
        phase = text;
        std::fprintf(stderr, "vyxfolder: %s\n", qPrintable(text));
    };
    if (!database.openMainDatabase(process, settings)) {
        reportPrompt();
        return fail(QStringLiteral("the main database cannot be opened"));
    }
    reportPrompt();
    if (database.mainModule()->bazaUtworzona())
        std::printf("created %s\n", qPrintable(database.mainModule()->config().databaseName));
    try {
        if (!adminLogin.isEmpty()) {
            switch (vyxapp::addAdministrator(*database.mainModule(), adminLogin, adminPassword)) {
            case vyxapp::AdministratorResult::Added:
                std::printf("administrator added: %s\n", qPrintable(adminLogin));
                break;
            case vyxapp::AdministratorResult::LoginTaken:
                return fail(QStringLiteral("the user %1 exists already; nothing changed").arg(adminLogin));
            case vyxapp::AdministratorResult::EmptyPassword:
                return fail(QStringLiteral("an empty password is refused; nothing changed"));
            case vyxapp::AdministratorResult::Refused:
                return fail(QStringLiteral("the database refused the user %1").arg(adminLogin));
            }
        }
        if (scenario.isObject()) {
            const int added
                = vyxapp::registerControllers(*database.mainModule(), vyxapp::simulatedControllers(scenario.object()));
            std::printf("controllers registered: %d\n", added);
        }
    } catch (const db::Error& e) {
        return fail(e.message());
    }

    const QString datalog = vyx::databaseName(process, datalogFileName());
    if (!vyx::isServerDatabaseName(datalog) && !QFileInfo::exists(datalog)) {
        try {
            createDatalogDatabase(datalog, settings.main.LogDataBaseUser, settings.main.LogDataBasePassword);
            std::printf("created %s\n", qPrintable(datalog));
        } catch (const db::Error& e) {
            return fail(e.message());
        }
    }

    // The stand-in database tool built beside this program; the mail sender and the setup builds
    // by their paths from it.
    const QDir built(QCoreApplication::applicationDirPath());
    const auto builtProgram
        = [&built](const char* path) { return QDir::cleanPath(built.filePath(QString::fromUtf8(path))); };
    if (!vyxapp::installStandInTools(folder, built.path()))
        return fail(QStringLiteral("cannot copy the database tool Mendwell.exe"));

    if (scenario.isObject() && !vyxapp::writePortMap(folder, scenario.object()))
        return fail(QStringLiteral("cannot write ustawienia.ini"));
    QString senderError;
    if (!vyxapp::installMailSender(folder, builtProgram(VYX_MAIL_SENDER), senderError))
        std::fprintf(stderr, "vyxfolder: %s\n", qPrintable(senderError));
    // Our two setup builds where the service programs window starts them.
    const std::pair<const char*, const char*> setupBuilds[]
        = {{"Qvex500/SetupQvex500.exe", VYX_SETUP_QVEX500}, {"Qvex1000/SetupQvex1000.exe", VYX_SETUP_QVEX1000}};
    for (const auto& [name, program] : setupBuilds) {
        QString linkError;
        if (!vyxapp::linkProgram(folder, QString::fromUtf8(name), builtProgram(program), linkError))
            std::fprintf(stderr, "vyxfolder: %s\n", qPrintable(linkError));
    }
    return 0;
}
