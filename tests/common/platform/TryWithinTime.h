#pragma once

// Qt Test's QTRY_* waits, bounded by the clock.
//
// Qt's own loop counts its steps, not the time: each turn adds its step (50 ms) to what it has
// waited, however long the turn took. On a loaded machine a turn that looks at the program
// (asking a started copy for its state, reading a database) takes many times its step, so a
// wait given the test's limit ran for several times that limit; and once it had run out, Qt
// waited twice as long again to report how much longer the condition would have needed. A hang
// then outlived CTest's limit and no step was named.
//
// Here a wait ends once its timeout has passed on the clock, and fails at once (the condition is
// looked at one last time by the QVERIFY/QCOMPARE that follows). Every test compiles this after
// <QtTest> (the tests' shared precompiled header, or -include without one), so that the macros
// of every test have this loop.

#include <QDeadlineTimer>
#include <QtTest>

#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                                       \
    if (!(expr)) {                                                                                                     \
        QTest::qWait(0);                                                                                               \
    }                                                                                                                  \
    for (const QDeadlineTimer qt_test_deadline(timeoutValue);                                                          \
         !qt_test_deadline.hasExpired() && !(QTest::runningTest() && QTest::currentTestFailed()) && !(expr);) {        \
        QTest::qWait(step);                                                                                            \
    }

#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)
