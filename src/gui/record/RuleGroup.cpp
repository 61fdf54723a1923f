#include "gui/record/RuleGroup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"
#include "lexicon/search/FormSearch.h"

namespace {

const char* const invalidText =
    QT_TRANSLATE_NOOP("TRuleGroup", "You must enter a Spanish infinitive ending in -ar(se), "
                                    "-er(se), or -ir(se) before you can select a conjugation "
                                    "rule.");

QRadioButton* makeRuleOption(QGroupBox* box, const char* name) {
    auto* option = new QRadioButton(box);
    option->setObjectName(QString::fromLatin1(name));
    option->hide();
    return option;
}

} // namespace

TRuleGroup::TRuleGroup(tEditorController& editor, QWidget* parent)
    : QGroupBox(tr("Conjugation Rule"), parent), editor_(editor) {
    setObjectName(QStringLiteral("gbConjugation"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);

    rbDisable_ = makeRuleOption(this, "rbDisable");
    rbDisable_->setChecked(true);
    rbEnable_ = makeRuleOption(this, "rbEnable");
    // The longest rules outgrow any width: the option is cut, its tool tip
    // says it whole, and the window keeps its size.
    for (QRadioButton* option : {rbDisable_, rbEnable_})
        option->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    rbIrregular_ = makeRuleOption(this, "rbIrregular");
    rbIrregular_->setText(tr("Conjugate like the irregular verb:"));
    // One exclusive group whether the options are shown or hidden.
    auto* options = new QButtonGroup(this);
    options->setObjectName(QStringLiteral("ruleOptions"));
    for (QRadioButton* option : {rbDisable_, rbEnable_, rbIrregular_}) {
        options->addButton(option);
        connect(option, &QRadioButton::clicked, this, [this, option] { optionClicked(option); });
    }
    keepTabStopOnCheckedItem(*options);

    // Shown in the options' place while the infinitive is not valid.
    laInvalid_ = new QLabel(tr(invalidText), this);
    laInvalid_->setObjectName(QStringLiteral("laInvalid"));
    laInvalid_->setAlignment(Qt::AlignCenter);
    laInvalid_->setWordWrap(true);
    // The group's rows do not ask a wrapped text how high it is: the
    // explanation says so itself, at a width narrower than any it gets.
    constexpr int narrowestWidth = 300;
    laInvalid_->setMinimumHeight(laInvalid_->heightForWidth(narrowestWidth));

    // Over the options, on the right: a note on the verb. A prefixed verb
    // the lexicon lacks is no stranger: it is conjugated like the lexicon
    // verb after its prefix. Its room stays when hidden, so that the group
    // keeps its height.
    laUnknownVerb_ = new QLabel(tr("Unknown verb: check its forms"), this);
    laUnknownVerb_->setObjectName(QStringLiteral("laUnknownVerb"));
    laUnknownVerb_->setStyleSheet(QStringLiteral("color: #b00000;"));
    QSizePolicy keepsRoom = laUnknownVerb_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    laUnknownVerb_->setSizePolicy(keepsRoom);
    laFollowedVerb_ = new QLabel(this);
    laFollowedVerb_->setObjectName(QStringLiteral("laFollowedVerb"));
    for (QLabel* note : {laUnknownVerb_, laFollowedVerb_}) {
        note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        note->hide();
    }

    cbIrregularVerb_ = new QComboBox(this);
    cbIrregularVerb_->setObjectName(QStringLiteral("cbIrregularVerb"));
    cbIrregularVerb_->setAccessibleName(tr("Irregular model verb"));
    for (const tModelVerb& model : modelVerbs)
        cbIrregularVerb_->addItem(fromCp1252(model.name));
    cbIrregularVerb_->setCurrentIndex(-1);
    cbIrregularVerb_->hide();
    // Only a list with the focus turns with the wheel: a wheel turn passing
    // over it on the way down the page changes nothing.
    cbIrregularVerb_->setFocusPolicy(Qt::StrongFocus);
    cbIrregularVerb_->installEventFilter(this);
    connect(cbIrregularVerb_, &QComboBox::activated, this,
            [this] { optionClicked(cbIrregularVerb_); });

    grid->addWidget(laUnknownVerb_, 0, 0, 1, 2);
    grid->addWidget(laFollowedVerb_, 0, 0, 1, 2);
    grid->addWidget(rbDisable_, 1, 0, 1, 2);
    grid->addWidget(rbEnable_, 2, 0, 1, 2);
    grid->addWidget(rbIrregular_, 3, 0);
    grid->addWidget(cbIrregularVerb_, 3, 1, Qt::AlignLeft);
    grid->addWidget(laInvalid_, 1, 0, 3, 2);
    grid->setColumnStretch(1, 1);

    subscription_ = editor_.addObserver(*this);
}

bool TRuleGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbIrregularVerb_ && event->type() == QEvent::Wheel &&
        !cbIrregularVerb_->hasFocus()) {
        event->ignore();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void TRuleGroup::storeShownRule() {
    optionClicked(nullptr);
}

// A model chosen in the list checks its option; the two other options
// leave no model chosen. The model option without a model stands for no
// rule yet, so nothing is stored until a model is chosen.
void TRuleGroup::optionClicked(const QObject* control) {
    if (editor_.editableRecord() == nullptr)
        return;
    editor_.setUpdating(true);
    if (control == cbIrregularVerb_ && cbIrregularVerb_->currentIndex() >= 0)
        rbIrregular_->setChecked(true);
    if (control == rbEnable_ || control == rbDisable_)
        cbIrregularVerb_->setCurrentIndex(-1);
    editor_.setUpdating(false);
    const tRuleChoice choice = shownChoice();
    if (choice.option == tRuleOption::Irregular && choice.model < 0)
        return;
    editor_.chooseRule(ruleOfChoice(choice));
}

// With the irregular option checked, or none, the chosen model decides.
tRuleChoice TRuleGroup::shownChoice() const {
    if (rbDisable_->isChecked())
        return {tRuleOption::Regular, -1};
    if (rbEnable_->isChecked())
        return {tRuleOption::Special, -1};
    return {tRuleOption::Irregular, cbIrregularVerb_->currentIndex()};
}

// An invalid infinitive shows only the explanation; captions and checks
// stay as they were.
void TRuleGroup::ruleOptionsChanged(const tRuleOptions& options) {
    laUnknownVerb_->setVisible(options.validInfinitive && options.unknownVerb);
    const QString base = fromCp1252(options.followedVerb);
    laFollowedVerb_->setText(tr("Like its base verb %1").arg(base));
    laFollowedVerb_->setToolTip(
        tr("Not in the lexicon: it takes the stem change and rule of %1").arg(base));
    laFollowedVerb_->setVisible(options.validInfinitive && !base.isEmpty());
    if (!options.validInfinitive) {
        laInvalid_->show();
        for (QWidget* control :
             std::initializer_list<QWidget*>{rbEnable_, rbDisable_, rbIrregular_, cbIrregularVerb_})
            control->hide();
        return;
    }
    // The longest rules outgrow the option with the fonts at hand.
    rbEnable_->setText(uiText(options.enableText));
    rbEnable_->setToolTip(rbEnable_->text());
    rbDisable_->setText(uiText(options.disableText));
    laInvalid_->hide();
    rbEnable_->setVisible(!options.enableCaption.empty());
    rbDisable_->show();
    rbIrregular_->show();
    cbIrregularVerb_->show();
}

void TRuleGroup::ruleChanged(const tRuleChoice& choice) {
    if (choice.option == tRuleOption::Irregular) {
        rbIrregular_->setChecked(true);
        cbIrregularVerb_->setCurrentIndex(choice.model);
        return;
    }
    cbIrregularVerb_->setCurrentIndex(-1);
    (choice.option == tRuleOption::Special ? rbEnable_ : rbDisable_)->setChecked(true);
}
