// The window's texts go through the translations: with a translator
// installed, the captions of the table of texts and the widgets' own texts
// change, the words of the records and the widgets' names do not, and the
// English the terminal tool prints stays as it is.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "conjugation/Texts.h"
#include "gui/common/UiText.h"
#include "gui/practice/PracticeSetup.h"
#include "support/GuiTestSupport.h"

namespace {

// Marks every text it is asked for, whatever its context.
class TMarkingTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("[es] ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void tableTextsAreTranslatedForTheWindowOnly();
    void filledTextTranslatesItsTextsButNotItsWords();
    void practiceChoicesShowTranslatedTexts();

  private:
    TMarkingTranslator translator_;
};

void TestTranslation::init() {
    QVERIFY(QCoreApplication::installTranslator(&translator_));
}

void TestTranslation::cleanup() {
    QCoreApplication::removeTranslator(&translator_);
}

void TestTranslation::tableTextsAreTranslatedForTheWindowOnly() {
    QCOMPARE(uiText(tTextId::ImperfectSubjunctive1),
             QStringLiteral("[es] Imperfect Subjunctive #1"));
    QCOMPARE(uiText(tTextId::SpellingAir),
             QString::fromUtf8("[es] Conjugate like the irregular verb 'embaír'"));
    QCOMPARE(std::string(englishText(tTextId::ImperfectSubjunctive1)),
             std::string("Imperfect Subjunctive #1"));
}

void TestTranslation::filledTextTranslatesItsTextsButNotItsWords() {
    const tFilledText text{
        tTextId::RuleWithParticiple,
        {tTextArg::ofText(tTextId::SpellingCar), tTextArg::ofWords("pre\xF1ido")}};
    QCOMPARE(uiText(text),
             QString::fromUtf8("[es] [es] Change 'c' to 'qu' when followed by a weak vowel; "
                               "Past participle: preñido"));
    QCOMPARE(englishCp1252(text),
             std::string("Change 'c' to 'qu' when followed by a weak vowel; Past participle: "
                         "pre\xF1ido"));
    QVERIFY(uiText(tFilledText{}).isEmpty());
}

void TestTranslation::practiceChoicesShowTranslatedTexts() {
    TPracticeSetup setup;
    // The names come from the English, so settings and tests find them in any language.
    auto* subjunctive = setup.findChild<QCheckBox*>(QStringLiteral("cbTensePresentSubjunctive"));
    QVERIFY(subjunctive != nullptr);
    QCOMPARE(subjunctive->text(), QStringLiteral("[es] Present Subjunctive"));
    QCOMPARE(setup.findChild<QGroupBox*>(QStringLiteral("gbTenses"))->title(),
             QStringLiteral("[es] Tenses"));
    QCOMPARE(setup.findChild<QPushButton*>(QStringLiteral("btStart"))->text(),
             QStringLiteral("[es] Start"));
    // The persons are Spanish words: never translated.
    QCOMPARE(setup.findChild<QCheckBox*>(QStringLiteral("cbPersonNosotros"))->text(),
             QStringLiteral("nosotros"));
    auto* stem = setup.findChild<QComboBox*>(QStringLiteral("cbFilterStem"));
    QVERIFY(stem != nullptr);
    QVERIFY(!stem->accessibleName().isEmpty());
}

QUELVORA_GUI_TEST_MAIN(TestTranslation)
#include "test_translation.moc"
