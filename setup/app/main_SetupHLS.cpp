/*
 * Entry point that starts the setup application with the HLS profile.
 */
#include "setup/app/SetupProgram.h"

int main(int argc, char** argv)
{
    return setup::runSetupApplication(setup::BuildProfile::setupHls(), argc, argv);
}
