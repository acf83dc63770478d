/*
 * Entry point that starts the setup application with the Qvex1000 profile.
 */
#include "setup/app/SetupProgram.h"

int main(int argc, char** argv)
{
    return setup::runSetupApplication(setup::BuildProfile::setupQvex1000(), argc, argv);
}
