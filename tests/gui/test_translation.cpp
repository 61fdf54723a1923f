// The window's texts go through the translations: with a translator
// installed, the captions of the table of texts and the widgets' own texts
// change, the words of the records and the widgets' names do not, and the
// English the terminal tool prints stays as it is.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "conjugation/Texts.h"
#include "gui/common/UiText.h"
#include "gui/main/SearchBar.h"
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

// Translates only the texts of one context, the way a real translation
// finds a text only under the context it was marked in.
class TContextTranslator : public QTranslator {
  public:
    explicit TContextTranslator(const char* context) : context_(context) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, context_) != 0)
            return {};
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

  private:
    const char* context_;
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
    void filterMenuTitlesUseTheirOwnContext();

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

// The search bar's filter menu names each group with the text the filter
// choices marked, so one translation serves it and the practice set-up.
void TestTranslation::filterMenuTitlesUseTheirOwnContext() {
    TContextTranslator filterChoices("FilterChoices");
    QVERIFY(QCoreApplication::installTranslator(&filterChoices));
    TSearchBar bar;
    auto* menu = bar.findChild<QMenu*>(QStringLiteral("mnFilters"));
    QVERIFY(menu != nullptr);
    QStringList titles;
    for (const QAction* action : menu->actions())
        if (action->menu() != nullptr)
            titles << action->menu()->title();
    QCoreApplication::removeTranslator(&filterChoices);
    QVERIFY(!titles.isEmpty());
    for (const QString& title : titles)
        QVERIFY2(title.startsWith(QLatin1String("[FilterChoices] ")), qPrintable(title));
}

QUELVORA_GUI_TEST_MAIN(TestTranslation)
#include "test_translation.moc"
