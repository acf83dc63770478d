// placeholder
#include <QtTest>
// Declares no test slots, so only QtTest's built-in init and cleanup run.
class TestTileDb : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestTileDb)
#include "tst_tile_db.moc"
