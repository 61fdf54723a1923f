// The Conjugation Rule group of the Spanish tab: the special rule of the
// infinitive's ending (rbEnable), the regular rule (rbDisable) and the
// irregular models (rbIrregular with cbIrregularVerb). The option checked is
// the record's rule.
#include "quelvo1.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

#include "EditorText.h"
#include "RuleOptions.h"
#include "SpanishEdit.h"

namespace {

const char* const invalidText = "You must enter a Spanish infinitive ending in -ar(se), -er(se), "
                                "or -ir(se) before you can select a conjugation rule.";

QRadioButton* makeRuleOption(QGroupBox* box, const char* name, QRect place) {
    auto* option = new QRadioButton(box);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(place);
    option->hide();
    return option;
}

// The rule the options show: regular, the special rule of the ending, the
// selected model, or the special rule when no model is selected.
int ruleShown(const TMain& window) {
    if (window.rbDisable->isChecked())
        return RULE_REGULAR;
    if (window.rbEnable->isChecked())
        return RULE_BY_ENDING;
    const int model = window.cbIrregularVerb->currentIndex();
    return model >= 0 ? int(modelVerbs[model].rule) : int(RULE_BY_ENDING);
}

// rbRuleClick for the control that raised the event, or none when the
// window calls it itself.
void chooseRule(TMain& window, const QObject* control) {
    tVerbContainer* record = editableRecord(window);
    if (record == nullptr)
        return;
    window.updating = true;
    if (control == window.cbIrregularVerb && window.cbIrregularVerb->currentIndex() >= 0)
        window.rbIrregular->setChecked(true);
    if (control == window.rbEnable || control == window.rbDisable)
        window.cbIrregularVerb->setCurrentIndex(-1);
    window.updating = false;

    const int rule = ruleShown(window);
    if (rule != record->spanish.rule) {
        record->spanish.rule = static_cast<std::int8_t>(rule);
        window.modified = true;
    }
}

void showValidOptions(TMain& window, const tRuleOptions& options) {
    // The longest rules outgrow the option with the fonts at hand.
    window.rbEnable->setText(fromCp1252(options.enableCaption));
    window.rbEnable->setToolTip(window.rbEnable->text());
    window.rbDisable->setText(fromCp1252(options.disableCaption));
    window.laInvalid->hide();
    window.rbEnable->setVisible(!options.enableCaption.empty());
    window.rbDisable->show();
    window.rbIrregular->show();
    window.cbIrregularVerb->show();
}

// Captions and checks stay as they were; only the explanation shows.
void showInvalidOptions(TMain& window) {
    window.laInvalid->show();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window.rbEnable, window.rbDisable, window.rbIrregular, window.cbIrregularVerb})
        control->hide();
}

void checkRuleOption(TMain& window, int rule) {
    if (rule == RULE_REGULAR || rule == RULE_BY_ENDING) {
        window.cbIrregularVerb->setCurrentIndex(-1);
        const bool special = rule == RULE_BY_ENDING && !window.rbEnable->isHidden();
        (special ? window.rbEnable : window.rbDisable)->setChecked(true);
        return;
    }
    // A rule beyond the model list (from a hand-edited file) selects no model.
    window.rbIrregular->setChecked(true);
    window.cbIrregularVerb->setCurrentIndex(modelVerbIndex(rule));
}

// The group was drawn for a narrow font. When the stand-in font would cut
// the irregular option's caption, the option grows to its text and the
// model list moves right, narrowing as far as its own items allow, so that
// both stay inside the group box.
void makeRoomForIrregularCaption(QRadioButton& option, QComboBox& models) {
    const int wanted = option.sizeHint().width();
    if (wanted <= option.width())
        return;
    const int gap = models.x() - (option.x() + option.width());
    const int rightLimit = models.parentWidget()->width() - 8;
    const int modelsLeft =
        std::min(option.x() + wanted + gap, rightLimit - models.minimumSizeHint().width());
    const int modelsWidth = std::min(models.width(), rightLimit - modelsLeft);
    option.resize(modelsLeft - gap - option.x(), option.height());
    models.setGeometry(modelsLeft, models.y(), modelsWidth, models.height());
}

// The explanation was drawn as two lines of a narrow font; a wider stand-in
// needs more. Nothing else shows while it does, so it grows evenly upwards
// and downwards about the place it was given.
void growAroundCentre(QLabel& label) {
    const int needed = label.heightForWidth(label.width());
    if (needed <= label.height())
        return;
    const int centre = label.y() + label.height() / 2;
    label.setGeometry(label.x(), centre - needed / 2, label.width(), needed);
}

} // namespace

void TMain::buildRuleGroup() {
    gbConjugation = new QGroupBox(QStringLiteral("Conjugation Rule"), tsSpanish);
    gbConjugation->setObjectName(QStringLiteral("gbConjugation"));
    gbConjugation->setGeometry(8, 249, 377, 105);

    rbDisable = makeRuleOption(gbConjugation, "rbDisable", QRect(8, 24, 361, 17));
    rbDisable->setChecked(true);
    rbEnable = makeRuleOption(gbConjugation, "rbEnable", QRect(8, 49, 361, 17));
    rbIrregular = makeRuleOption(gbConjugation, "rbIrregular", QRect(8, 74, 177, 17));
    rbIrregular->setText(QStringLiteral("Conjugate like the irregular verb:"));
    // One exclusive group whether the options are shown or hidden.
    auto* options = new QButtonGroup(gbConjugation);
    options->setObjectName(QStringLiteral("ruleOptions"));
    for (QRadioButton* option : {rbDisable, rbEnable, rbIrregular}) {
        options->addButton(option);
        connect(option, &QRadioButton::clicked, this, &TMain::rbRuleClick);
    }

    laInvalid = new QLabel(QString::fromLatin1(invalidText), gbConjugation);
    laInvalid->setObjectName(QStringLiteral("laInvalid"));
    laInvalid->setGeometry(26, 40, 321, 26);
    laInvalid->setAlignment(Qt::AlignCenter);
    laInvalid->setWordWrap(true);
    growAroundCentre(*laInvalid);

    cbIrregularVerb = new QComboBox(gbConjugation);
    cbIrregularVerb->setObjectName(QStringLiteral("cbIrregularVerb"));
    cbIrregularVerb->setGeometry(192, 72, 145, 21);
    for (const tModelVerb& model : modelVerbs)
        cbIrregularVerb->addItem(fromCp1252(model.name));
    cbIrregularVerb->setCurrentIndex(-1);
    cbIrregularVerb->hide();
    connect(cbIrregularVerb, &QComboBox::activated, this, &TMain::rbRuleClick);
    makeRoomForIrregularCaption(*rbIrregular, *cbIrregularVerb);
}

void TMain::rbRuleClick() {
    chooseRule(*this, sender());
}

// Driven by the text in the box, not by the stored infinitive.
void TMain::updateConjugationRule(const tVerbContainer& record) {
    const tRuleOptions options = ruleOptionsFor(normalisedBoxText(*edInfinitive));
    if (!options.validInfinitive) {
        showInvalidOptions(*this);
        updating = false;
        return;
    }
    showValidOptions(*this, options);
    updating = true;
    checkRuleOption(*this, record.spanish.rule);
    updating = false;
    // Writes back the rule the options now show: a rule 0 whose ending
    // offers no special rule becomes 1.
    chooseRule(*this, nullptr);
}
