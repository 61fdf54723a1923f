#include "gui/record/RuleGroup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"
#include "lexicon/search/FormSearch.h"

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

TRuleGroup::TRuleGroup(tEditorController& editor, QWidget* parent)
    : QGroupBox(QStringLiteral("Conjugation Rule"), parent), editor_(editor) {
    setObjectName(QStringLiteral("gbConjugation"));
    setGeometry(8, 249, 377, 105);

    rbDisable_ = makeRuleOption(this, "rbDisable", QRect(8, 24, 361, 17));
    rbDisable_->setChecked(true);
    rbEnable_ = makeRuleOption(this, "rbEnable", QRect(8, 49, 361, 17));
    rbIrregular_ = makeRuleOption(this, "rbIrregular", QRect(8, 74, 177, 17));
    rbIrregular_->setText(QStringLiteral("Conjugate like the irregular verb:"));
    // One exclusive group whether the options are shown or hidden.
    auto* options = new QButtonGroup(this);
    options->setObjectName(QStringLiteral("ruleOptions"));
    for (QRadioButton* option : {rbDisable_, rbEnable_, rbIrregular_}) {
        options->addButton(option);
        connect(option, &QRadioButton::clicked, this, [this, option] { optionClicked(option); });
    }
    keepTabStopOnCheckedItem(*options);

    laInvalid_ = new QLabel(QString::fromLatin1(invalidText), this);
    laInvalid_->setObjectName(QStringLiteral("laInvalid"));
    laInvalid_->setGeometry(26, 40, 321, 26);
    laInvalid_->setAlignment(Qt::AlignCenter);
    laInvalid_->setWordWrap(true);
    growAroundCentre(*laInvalid_);

    // On the frame's top line, right of the title: the options fill the
    // group, and the note must show whichever of them are shown.
    laUnknownVerb_ = new QLabel(tr("Unknown verb: check its forms"), this);
    laUnknownVerb_->setObjectName(QStringLiteral("laUnknownVerb"));
    laUnknownVerb_->setStyleSheet(QStringLiteral("color: #b00000;"));
    // A prefixed verb the lexicon lacks is no stranger: it is conjugated
    // like the lexicon verb after its prefix.
    laFollowedVerb_ = new QLabel(this);
    laFollowedVerb_->setObjectName(QStringLiteral("laFollowedVerb"));
    for (QLabel* note : {laUnknownVerb_, laFollowedVerb_}) {
        note->setGeometry(150, 0, 219, 16);
        note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        note->setAutoFillBackground(true);
        note->hide();
    }

    cbIrregularVerb_ = new QComboBox(this);
    cbIrregularVerb_->setObjectName(QStringLiteral("cbIrregularVerb"));
    cbIrregularVerb_->setGeometry(192, 72, 145, 21);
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
    makeRoomForIrregularCaption(*rbIrregular_, *cbIrregularVerb_);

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
