#include <QtTest>
class TestTileSheet : public QObject { Q_OBJECT };
QTEST_MAIN(TestTileSheet)
#include "tst_tile_sheet.moc"
