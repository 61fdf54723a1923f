// The Conjugation Rule group: the captions its options get from the
// infinitive in the box, and the rule that the checked option stores.
#include <QTest>

#include <string>

#include "RuleOptions.h"
#include "TextCodec.h"

namespace {

const char* const zo = "Change -co to -zo in (yo) present tense";
const char* const zco = "Change -co to -zco in (yo) present tense";
const char* const ducir = "Change 'duc' to 'duj' and use irregular endings in preterite";
const char* const b1 = "Place dieresis over final 'u' when followed by a weak vowel";
const char* const b2 = "Omit final 'u' when followed by a strong vowel";
const char* const b3 = "Change 'qu' to 'c' when followed by a strong vowel";
const char* const omitI = "Omit final 'i' in third person preterite and present participle";
const char* const c1 = "Conjugate like the irregular verb 'emba\xEDr'";
const char* const c2 = "Change 'c' to 'qu' when followed by a weak vowel";
const char* const c3 = "Change 'g' to 'gu' when followed by a weak vowel";
const char* const c4 = "Change 'z' to 'c' when followed by a weak vowel";
const char* const c5 = "Change 'g' to 'j' when followed by a strong vowel";
const char* const c6 = "Change 'i' to 'y' and accent 'i' in some tenses";
const char* const c7 = "Accent 'i' in present and present subjunctive";
const char* const c8 = "Accent 'u' in present and present subjunctive";
const char* const c10 =
    "Insert 'y' in present; Change 'i' to 'y' in preterite and present participle";

std::string participleOnly(const char* participle) {
    return std::string("Irregular past participle: ") + participle;
}

std::string regular(const char* ending) {
    return std::string("Conjugate like a regular --") + ending + " verb";
}

} // namespace

class TestRuleGroup : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void invalidInfinitiveHasNoCaptions_data();
    void invalidInfinitiveHasNoCaptions();
};

// Infinitives as the box holds them after normalisation, Windows-1252.
void TestRuleGroup::captions_data() {
    QTest::addColumn<QByteArray>("infinitive");
    QTest::addColumn<QByteArray>("enableCaption");
    QTest::addColumn<QByteArray>("disableCaption");
    const struct {
        const char* infinitive;
        std::string enable;
        const char* ending;
    } rows[] = {
        {"hablar", "", "ar"},
        {"lavarse", "", "ar"},
        {"re\xEDr", "", "ir"}, // accent removed from the ending
        {"vencer", zo, "er"},
        {"zurcir", zo, "ir"},
        {"conocer", zco, "er"},
        {"lucir", zco, "ir"},
        {"acer", zco, "er"}, // vowel before -cer, fewer than five letters
        {"mecer", zo, "er"},
        {"cocer", zo, "er"},
        {"escocer", zo, "er"},
        {"conducir", ducir, "ir"}, // stage A before B5
        {"conducirse", ducir, "ir"},
        {"averiguar", b1, "ar"}, // B1 before C8
        {"seguir", b2, "ir"},    // B2 before C10
        {"delinquir", b3, "ir"},
        {"bullir", omitI, "ir"},
        {"embair", "", "ir"},
        {"emba\xEDr", c1, "ir"},
        {"tocar", c2, "ar"},
        {"pagar", c3, "ar"},
        {"cruzar", c4, "ar"},
        {"dirigir", c5, "ir"},
        {"coger", c5, "er"},
        {"leer", c6, "er"},
        {"roer", c6, "er"},
        {"enviar", c7, "ar"},
        {"continuar", c8, "ar"},
        {"gru\xF1ir", omitI, "ir"},
        {"ta\xF1" "er", omitI, "er"},
        {"construir", c10, "ir"},
        {"arg\xFCir", c10, "ir"},
        {"abrir", participleOnly("abierto"), "ir"},
        {"morir", participleOnly("muerto"), "ir"},
        {"fre\xEDr", participleOnly("frito"), "ir"},
        {"describir", participleOnly("descrito"), "ir"},
        {"descubrirse", participleOnly("descubierto"), "ir"},
        {"devolverse", participleOnly("devuelto"), "er"},
        {"resolver", participleOnly("resuelto"), "er"},
        {"romper", participleOnly("roto"), "er"},
        {"corromper", "", "er"}, // romper only as the whole word
        {"imprimir", participleOnly("impreso"), "ir"},
        {"prender", participleOnly("preso"), "er"},
        {"proveer", std::string(c6) + "; Past participle: provisto", "er"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s", fromCp1252(row.infinitive).toUtf8().constData())
            << QByteArray(row.infinitive) << QByteArray::fromStdString(row.enable)
            << QByteArray::fromStdString(regular(row.ending));
}

void TestRuleGroup::captions() {
    QFETCH(QByteArray, infinitive);
    QFETCH(QByteArray, enableCaption);
    QFETCH(QByteArray, disableCaption);
    const tRuleOptions options = ruleOptionsFor(infinitive.toStdString());
    QVERIFY(options.validInfinitive);
    QCOMPARE(QByteArray::fromStdString(options.enableCaption), enableCaption);
    QCOMPARE(QByteArray::fromStdString(options.disableCaption), disableCaption);
}

void TestRuleGroup::invalidInfinitiveHasNoCaptions_data() {
    QTest::addColumn<QByteArray>("infinitive");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("xyz") << QByteArray("xyz");
    QTest::newRow("se") << QByteArray("se");
    QTest::newRow("accented ending") << QByteArray("habl\xE1");
}

void TestRuleGroup::invalidInfinitiveHasNoCaptions() {
    QFETCH(QByteArray, infinitive);
    const tRuleOptions options = ruleOptionsFor(infinitive.toStdString());
    QVERIFY(!options.validInfinitive);
    QVERIFY(options.enableCaption.empty());
    QVERIFY(options.disableCaption.empty());
}

QTEST_MAIN(TestRuleGroup)
#include "test_rulegroup.moc"
