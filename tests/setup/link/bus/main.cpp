/*
 * Runs six test groups one after another under a single QCoreApplication and returns the sum of
 * their results. A group that reports failures does not stop the later ones, and the exit value
 * adds them up.
 */
#include <QCoreApplication>

int runSectionCommandsTests(int argc, char** argv);
int runSetupBusMasterTests(int argc, char** argv);
int runSetupCommandsTests(int argc, char** argv);
int runSetupHelpersTests(int argc, char** argv);
int runSetupLinkPtyTests(int argc, char** argv);
int runTableCommandsTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    failures += runSetupBusMasterTests(argc, argv);
    failures += runSetupCommandsTests(argc, argv);
    failures += runSectionCommandsTests(argc, argv);
    failures += runTableCommandsTests(argc, argv);
    failures += runSetupHelpersTests(argc, argv);
    failures += runSetupLinkPtyTests(argc, argv);
    return failures;
}
