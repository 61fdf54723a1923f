// The conversion between the engine's Windows-1252 text and Qt's strings.
#include <QtTest>

#include "gui/common/TextCodec.h"
#include "support/GuiTestSupport.h"

// Checks the two conversion functions against each other and against fixed tables. One test sends
// all 256 byte values out and back, one compares its rows in both directions, and the last goes
// only from text to bytes, because a question mark no longer tells which character it replaced.
class TestTextCodec : public QObject {
    Q_OBJECT

  private slots:
    void everyByteSurvivesTheRoundTrip();
    void bytesBecomeCharacters_data();
    void bytesBecomeCharacters();
    void charactersOutsideTheCodePageBecomeQuestionMarks_data();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
};

void TestTextCodec::everyByteSurvivesTheRoundTrip() {
    std::string all;
    // The counter is an int because a char could never reach 256, and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = fromCp1252(all);
    // One UTF-16 unit per byte, so no byte may be dropped or become a pair.
    QCOMPARE(text.size(), qsizetype{256});
    QCOMPARE(toCp1252(text), all);
}

void TestTextCodec::bytesBecomeCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("hablar") << "hablar";
    QTest::newRow("Spanish letters") << QByteArray("\xe1\xe9\xed\xf3\xfa\xfc\xf1\xd1\xbf\xa1")
                                     << QString::fromUtf8("áéíóúüñÑ¿¡");
    QTest::newRow("euro sign") << QByteArray("\x80") << QString(QChar(0x20AC));
    QTest::newRow("quotes and dashes")
        << QByteArray("\x93\x94\x96\x97") << QString::fromUtf8("“”–—");
    QTest::newRow("undefined byte keeps its code") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextCodec::bytesBecomeCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QCOMPARE(fromCp1252(raw), text);
    QCOMPARE(toCp1252(text), raw);
}

void TestTextCodec::charactersOutsideTheCodePageBecomeQuestionMarks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CJK") << QString::fromUtf8("a中b") << QByteArray("a?b");
    // U+1F600 takes two UTF-16 units in a QString, yet must give a single mark.
    QTest::newRow("outside the basic plane is one mark")
        << QString::fromUtf8("x\U0001F600y") << QByteArray("x?y");
    // Byte 0x80 is the euro sign, so U+0080 has no byte left, while U+0081 keeps its own.
    QTest::newRow("C1 control the code page reuses") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

void TestTextCodec::charactersOutsideTheCodePageBecomeQuestionMarks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1252(text),
             std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QUELVORA_GUI_TEST_MAIN(TestTextCodec)
#include "test_textcodec.moc"
