/*
 * Entry point that starts the setup application with the Qvex500 profile.
 */
#include "setup/app/SetupApplication.h"

int main(int argc, char** argv)
{
    return setup::runSetupApplication(setup::BuildProfile::setupQvex500(), argc, argv);
}
