// The English tab: the normalisation every box applies, Auto Fill's four
// forms and the Example box's two texts.
#include <QTest>

#include <string>

#include "EnglishForms.h"

class TestEnglishTab : public QObject {
    Q_OBJECT

private slots:
    void normalisation_data();
    void normalisation();
    void autoFill_data();
    void autoFill();
    void example_data();
    void example();
};

void TestEnglishTab::normalisation_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("capital and blanks") << QByteArray("  Hablar ") << QByteArray("hablar");
    QTest::newRow("accented capital stays") << QByteArray("\xC1RBOL") << QByteArray("\xC1rbol");
    QTest::newRow("control characters trimmed") << QByteArray("\t\x01go\x1F ") << QByteArray("go");
    QTest::newRow("inner blanks kept") << QByteArray(" look  After ") << QByteArray("look  after");
    QTest::newRow("no-break space kept") << QByteArray("\xA0go") << QByteArray("\xA0go");
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray();
}

void TestEnglishTab::normalisation() {
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, stored);
    QCOMPARE(QByteArray::fromStdString(normaliseEditorText(typed.toStdString())), stored);
}

void TestEnglishTab::autoFill_data() {
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("walk") << "walk" << QStringList{"walks", "walked", "walked", "walking"};
    QTest::newRow("final e") << "make" << QStringList{"makes", "maked", "maked", "making"};
    QTest::newRow("two words") << "look after"
                               << QStringList{"looks after", "looked after", "looked after",
                                              "looking after"};
    QTest::newRow("be") << "be happy"
                        << QStringList{"is happy", "were happy", "been happy", "being happy"};
    QTest::newRow("capital Be") << "Be happy"
                                << QStringList{"Bes happy", "Bed happy", "Bed happy", "Bing happy"};
    QTest::newRow("bare be") << "be" << QStringList{"bes", "bed", "bed", "bing"};
    QTest::newRow("be and blank") << "be " << QStringList{"is ", "were ", "been ", "being "};
    QTest::newRow("empty") << "" << QStringList{"s", "ed", "ed", "ing"};
    QTest::newRow("leading blank") << " go" << QStringList{"s go", "ed go", "ed go", "ing go"};
    QTest::newRow("capital E kept") << "TAKE" << QStringList{"TAKEs", "TAKEed", "TAKEed", "TAKEing"};
}

void TestEnglishTab::autoFill() {
    QFETCH(QString, infinitive);
    QFETCH(QStringList, forms);
    const tAutoFillForms filled = autoFillForms(infinitive.toStdString());
    const QStringList got{QString::fromStdString(filled.presentTense),
                          QString::fromStdString(filled.pastTense),
                          QString::fromStdString(filled.pastParticiple),
                          QString::fromStdString(filled.presentParticiple)};
    QCOMPARE(got, forms);
}

void TestEnglishTab::example_data() {
    QTest::addColumn<QString>("presentTense");
    QTest::addColumn<bool>("reflexive");
    QTest::addColumn<QString>("clarifier");
    QTest::addColumn<QString>("youEnter");
    QTest::addColumn<QString>("youSee");
    QTest::newRow("reflexive with clarifier")
        << "washes" << true << "clothes" << "He washes himself" << "He washes himself (clothes)";
    QTest::newRow("plain") << "speaks" << false << "" << "He speaks" << "He speaks";
    QTest::newRow("clarifier only") << "runs" << false << "a race" << "He runs"
                                    << "He runs (a race)";
    QTest::newRow("empty present tense") << "" << false << "" << "He " << "He ";
}

void TestEnglishTab::example() {
    QFETCH(QString, presentTense);
    QFETCH(bool, reflexive);
    QFETCH(QString, clarifier);
    QFETCH(QString, youEnter);
    QFETCH(QString, youSee);
    tEnglishContainer english;
    english.presentTense = presentTense.toStdString();
    english.reflexive = reflexive;
    english.clarifier = clarifier.toStdString();
    const tExampleTexts texts = exampleTexts(english);
    QCOMPARE(QString::fromStdString(texts.youEnter), youEnter);
    QCOMPARE(QString::fromStdString(texts.youSee), youSee);
}

QTEST_MAIN(TestEnglishTab)
#include "test_englishtab.moc"
