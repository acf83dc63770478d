/*
 * Builds the program options from the command line and a login routine that uses the main database
 * module.
 */
#include "vyx/app/MainProgramOptions.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/MainMenuCommands.h"

namespace vyxapp {

ProgramOptions mainProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    options.arguments = arguments;
    options.login = [](const QString& login, const QString& password, int& operatorId, QString& userName) {
        // The global dm1 is looked up when the login runs, not when the options are built; without
        // a module the result is 0.
        return dm1 ? vyx::zalogujPrzyStarcie(*dm1, login, password, operatorId, userName) : 0;
    };
    return options;
}

}  // namespace vyxapp
