/*
 * Runs the suites in turn under one QCoreApplication, going on after a failure, and returns 1 if
 * the sum is not zero, so a large sum cannot wrap to exit code 0.
 */
#include <QCoreApplication>
#include <QtTest>

int runCodePagesTest(int argc, char** argv);
int runCharsetsTest(int argc, char** argv);
int runTextUtilsTest(int argc, char** argv);
int runTimeTest(int argc, char** argv);
int runUtf16NameTest(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += runCodePagesTest(argc, argv);
    failed += runCharsetsTest(argc, argv);
    failed += runTextUtilsTest(argc, argv);
    failed += runTimeTest(argc, argv);
    failed += runUtf16NameTest(argc, argv);
    return failed == 0 ? 0 : 1;
}
