/*
 * Runs the shared converter program with the Vq02 configuration.
 */
#include "configurators/ConverterProgramKind.h"
#include "configurators/converter_window/ConverterProgram.h"

int main(int argc, char* argv[])
{
    return vq02::runConverterProgram(argc, argv, vq02::vq02Configurator());
}
