// The 8-bit pages to and from Unicode, checked against iconv for every byte.
#include <QtTest>

#include "IconvProbe.h"
#include "common/text/Charsets.h"

using text::CodePage;

// Compares text::decode and text::encode with iconv one byte at a time, each page being a data
// row, then tries whole words with fixed bytes. The words cover what the byte loop cannot: a
// letter the page lacks, and UTF-8, where one character takes several bytes. runCharsetsTest runs
// both through QTest::qExec.
class CharsetsTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithIconv_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("iconvName");
        QTest::newRow("1250") << int(CodePage::Windows1250) << "CP1250";
        QTest::newRow("1251") << int(CodePage::Windows1251) << "CP1251";
        QTest::newRow("852") << int(CodePage::Cp852) << "CP852";
        QTest::newRow("866") << int(CodePage::Cp866) << "CP866";
        QTest::newRow("8859-2") << int(CodePage::Iso8859_2) << "ISO-8859-2";
    }
    void agreesWithIconv()
    {
        QFETCH(int, page);
        QFETCH(QString, iconvName);
        const auto cp = static_cast<CodePage>(page);
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop.
        for (int b = 0; b < 256; ++b) {
            const auto expected = iconvChar(qPrintable(iconvName), static_cast<unsigned char>(b));
            const QByteArray one(1, static_cast<char>(b));
            const QString decoded = text::decode(cp, one);
            // A failed QCOMPARE leaves the function, so at(0) below is reached only with exactly
            // one character.
            QCOMPARE(decoded.size(), 1);
            // A byte the page leaves undefined keeps its own code.
            QCOMPARE(char32_t(decoded.at(0).unicode()), expected.value_or(char32_t(b)));
            // This holds for undefined bytes too: 0x81 in Windows-1250 decodes to U+0081 and must
            // come back as 0x81.
            QCOMPARE(text::encode(cp, decoded), one);
        }
    }

    void textsBothWays()
    {
        const QByteArray zolw1250("\xBF\xF3\xB3\x77");
        QCOMPARE(text::decode(CodePage::Windows1250, zolw1250), QStringLiteral("żółw"));
        QCOMPARE(text::encode(CodePage::Windows1250, QStringLiteral("żółw")), zolw1250);
        QCOMPARE(text::encode(CodePage::Windows1251, QStringLiteral("Тревога")),
                 QByteArray("\xD2\xF0\xE5\xE2\xEE\xE3\xE0"));
        // Ж has no Windows-1250 byte, so the '_' passed in replaces it, while € has one, 0x80.
        QCOMPARE(text::encode(CodePage::Windows1250, QStringLiteral("Ж€"), '_'), QByteArray("_\x80"));
        QCOMPARE(text::decode(CodePage::Utf8, QByteArray("\xC5\xBC")), QStringLiteral("ż"));
        QCOMPARE(text::encode(CodePage::Utf8, QStringLiteral("ż")), QByteArray("\xC5\xBC"));
    }
};

int runCharsetsTest(int argc, char** argv)
{
    CharsetsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CharsetsTest.moc"
