/*
 * Lets the user choose verbs, tenses, persons, direction and accent rule, and hands the choices
 * over as plain values. A change to a tense or person box leads to showProblem, which judges the
 * combination, shows what is wrong and enables or disables Start. The builders run in a set order,
 * because that check reads controls made by several of them. remember and restore carry the
 * choices between runs through QSettings, using the boxes' object names as stored values, so those
 * names must stay stable. The buttons only emit signals; the owner starts sessions and supplies
 * the counts, the voseo option and messages.
 */
#include "gui/practice/PracticeSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "gui/common/FilterChoices.h"
#include "gui/common/IndexSlot.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"

namespace {

// Shared by remember and restore, which must use the same group or stored choices would not be
// found.
const char* const settingsGroup = "Practice";

// "Affirmative command" gives cbTenseAffirmativeCommand.
QString tenseBoxName(const tPracticeTense& tense) {
    // Built from the English caption, not the translated one, so the name doesn't depend on the
    // interface language. remember stores these names, so rewording an English caption makes
    // restore miss the tick saved for it.
    QString name = QStringLiteral("cbTense");
    for (const QString& word :
         QString::fromLatin1(englishText(tense.caption)).split(QLatin1Char(' ')))
        name += word.left(1).toUpper() + word.mid(1);
    return name;
}

// Indexed by person number, so the order must follow the person constants. The names are also what
// remember stores, and renaming one loses its saved tick.
const char* const personBoxNames[PERSON_COUNT] = {
    "cbPersonYo",       "cbPersonTu",    "cbPersonEl",  "cbPersonNosotros",
    "cbPersonVosotros", "cbPersonEllos", "cbPersonVos",
};

} // namespace

// buildButtons comes last because it creates the problem label, and from then on showProblem reads
// the tense, person and direction controls. The closing call gives the message and the Start
// button their first real state.
TPracticeSetup::TPracticeSetup(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgSetup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildVerbs());
    layout->addWidget(buildTenses());
    auto* row = new QHBoxLayout;
    row->addWidget(buildPersons());
    row->addWidget(buildHow(), 1);
    layout->addLayout(row);
    laStoreMessage_ = new QLabel(this);
    laStoreMessage_->setObjectName(QStringLiteral("laStoreMessage"));
    laStoreMessage_->setWordWrap(true);
    laStoreMessage_->setStyleSheet(QStringLiteral("color: #9a4a00;"));
    laStoreMessage_->hide();
    layout->addWidget(laStoreMessage_);
    layout->addStretch(1);
    layout->addWidget(buildButtons());
    showProblem();
}

QWidget* TPracticeSetup::buildVerbs() {
    auto* box = new QGroupBox(tr("Verbs"), this);
    box->setObjectName(QStringLiteral("gbVerbs"));
    auto* layout = new QGridLayout(box);
    const TVerbScopeButtons scope = makeVerbScopeButtons("rbVerbs", box);
    rbVerbsShown_ = scope.shown;
    rbVerbsAll_ = scope.all;
    rbVerbsFiltered_ = makeRadioButton("rbVerbsFiltered", tr("Only:"), box);
    layout->addWidget(rbVerbsShown_, 0, 0, 1, 2);
    layout->addWidget(rbVerbsAll_, 0, 2, 1, 2);
    layout->addWidget(rbVerbsFiltered_, 1, 0);
    int column = 1;
    // Combos are added in the order of filterGroups with one group left out. filters walks the
    // same list with the same exception, so a change here has to be made there too.
    for (const tFilterGroup& group : filterGroups()) {
        if (group.member == &tVerbFilters::irregular)
            continue; // not a way teachers group verbs for a drill
        auto* combo = new QComboBox(box);
        combo->setObjectName(QStringLiteral("cbFilter%1").arg(QLatin1String(group.name)));
        combo->setAccessibleName(filterGroupTitle(group));
        // The entry for no restriction comes first, so a combo that was never touched filters
        // nothing.
        combo->addItem(tr("%1: any").arg(filterGroupTitle(group)), tVerbFilters::ANY);
        for (const auto& [caption, value] : group.choices)
            combo->addItem(caption, value);
        combo->setProperty("member", static_cast<int>(filterBoxes_.size()));
        // The activated signal comes from the user only, not from setCurrentIndex. Restoring saved
        // filters therefore doesn't switch the verb choice to the filtered one.
        connect(combo, &QComboBox::activated, this, [this] { rbVerbsFiltered_->setChecked(true); });
        // Places two combos to a row, each two columns wide, beginning beside the radio button.
        // Counting from 1, the first goes to row 1, column 1, the second to row 1, column 3, and
        // the third to row 2, column 1.
        layout->addWidget(combo, 1 + (column - 1) / 2, 1 + (column - 1) % 2 * 2, 1, 2);
        ++column;
        filterBoxes_.push_back(combo);
    }
    setVerbCounts(0, 0);
    return box;
}

QWidget* TPracticeSetup::buildTenses() {
    auto* box = new QGroupBox(tr("Tenses"), this);
    box->setObjectName(QStringLiteral("gbTenses"));
    auto* layout = new QGridLayout(box);
    // Holds the next free grid row for each conjugation page. Row 0 has the captions, so each
    // column starts at 1.
    std::array<int, CONJUGATION_PAGE_COUNT> rows{};
    for (int page = 0; page < CONJUGATION_PAGE_COUNT; ++page) {
        auto* caption =
            new QLabel(QStringLiteral("<b>%1</b>").arg(uiText(conjugationPages[page])), box);
        layout->addWidget(caption, 0, page);
        rows[slotOf(page)] = 1;
    }
    for (const tPracticeTense& tense : practiceTenses) {
        auto* check = new QCheckBox(uiText(tense.caption), box);
        check->setObjectName(tenseBoxName(tense));
        // Only the present is ticked at first. This is set before the signal is connected, so
        // building the page doesn't run the check for each box.
        check->setChecked(tense.tense == TENSE_PRESENT);
        connect(check, &QCheckBox::toggled, this, &TPracticeSetup::showProblem);
        // Uses the page's next free row and then moves it on, so the second tense of a page lands
        // in row 2 whatever the other columns hold.
        layout->addWidget(check, rows[slotOf(tense.page)]++, tense.page);
        tenseBoxes_.emplace_back(check, tense.tense);
    }
    // Row 7 takes the spare height, so the boxes above it stay close together when the window
    // grows.
    layout->setRowStretch(7, 1);
    return box;
}

QWidget* TPracticeSetup::buildPersons() {
    auto* box = new QGroupBox(tr("Persons"), this);
    box->setObjectName(QStringLiteral("gbPersons"));
    auto* layout = new QGridLayout(box);
    for (std::int8_t person = 0; person < PERSON_COUNT; ++person) {
        auto* check = new QCheckBox(fromCp1252(personName(person)), box);
        check->setObjectName(QLatin1String(personBoxNames[person]));
        // Every person but vos is ticked at first, since vos applies only when the voseo option is
        // on.
        check->setChecked(person != PERSON_VOS);
        connect(check, &QCheckBox::toggled, this, &TPracticeSetup::showProblem);
        // Fills downwards, three to a column: person 4 goes to row 1, column 1, and person 6 to
        // row 0, column 2.
        layout->addWidget(check, person % 3, person / 3);
        personBoxes_[slotOf(person)] = check;
    }
    personBoxes_[PERSON_VOS]->setToolTip(
        tr("The vos forms of the present and the affirmative command"));
    // Needs the person boxes made above. It also calls showProblem, which returns at once here
    // because the problem label doesn't exist yet.
    setVoseo(false);
    return box;
}

QWidget* TPracticeSetup::buildHow() {
    auto* box = new QGroupBox(tr("How"), this);
    box->setObjectName(QStringLiteral("gbHow"));
    auto* layout = new QVBoxLayout(box);
    rbProduce_ = makeRadioButton("rbProduce", tr("Produce: type the Spanish form"), box);
    rbRecognise_ =
        makeRadioButton("rbRecognise", tr("Recognise: name the infinitive, tense and person"), box);
    rbAccentsStrict_ =
        makeRadioButton("rbAccentsStrict", tr("Accents strict: a missing accent is wrong"), box);
    rbAccentsLenient_ = makeRadioButton(
        "rbAccentsLenient", tr("Accents lenient: a missing accent is a near miss"), box);
    // Radio buttons with the same parent exclude one another, so without separate groups choosing
    // an accent rule would clear the direction. Each group keeps one choice of its own.
    auto* direction = new QButtonGroup(box);
    direction->addButton(rbProduce_);
    direction->addButton(rbRecognise_);
    auto* accents = new QButtonGroup(box);
    accents->addButton(rbAccentsStrict_);
    accents->addButton(rbAccentsLenient_);
    rbProduce_->setChecked(true);
    rbAccentsStrict_->setChecked(true);
    for (QWidget* widget :
         {static_cast<QWidget*>(rbProduce_), static_cast<QWidget*>(rbRecognise_),
          static_cast<QWidget*>(rbAccentsStrict_), static_cast<QWidget*>(rbAccentsLenient_)})
        layout->addWidget(widget);
    return box;
}

QWidget* TPracticeSetup::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    laDue_ = new QLabel(row);
    laDue_->setObjectName(QStringLiteral("laDue"));
    // Once this label exists showProblem no longer returns early, so nothing may trigger it before
    // btStart_ is created below.
    laProblem_ = new QLabel(row);
    laProblem_->setObjectName(QStringLiteral("laProblem"));
    laProblem_->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto* statistics = new QPushButton(tr("Statistics"), row);
    statistics->setObjectName(QStringLiteral("btStatistics"));
    // The three buttons are not auto-default, so the dialog doesn't pick one for Enter; the
    // practice window handles that key itself.
    statistics->setAutoDefault(false);
    auto* close = new QPushButton(tr("Close"), row);
    close->setObjectName(QStringLiteral("btClose"));
    close->setAutoDefault(false);
    btStart_ = new QPushButton(tr("Start"), row);
    btStart_->setObjectName(QStringLiteral("btStart"));
    btStart_->setToolTip(tr("Start a session with these choices (Enter)"));
    btStart_->setAutoDefault(false);
    layout->addWidget(laDue_);
    layout->addWidget(laProblem_, 1);
    layout->addWidget(statistics);
    layout->addWidget(close);
    layout->addWidget(btStart_);
    connect(btStart_, &QPushButton::clicked, this, &TPracticeSetup::startRequested);
    connect(statistics, &QPushButton::clicked, this, &TPracticeSetup::statisticsRequested);
    connect(close, &QPushButton::clicked, this, &TPracticeSetup::closeRequested);
    return row;
}

void TPracticeSetup::setVerbCounts(int shown, int all) {
    showVerbScopeCounts({rbVerbsShown_, rbVerbsAll_}, shown, all);
}

// Hiding the vos box doesn't untick it: choice leaves vos out while voseo is off, and the tick
// counts again when it comes back on. The flag is stored first because the check at the end
// depends on it.
void TPracticeSetup::setVoseo(bool voseo) {
    voseo_ = voseo;
    personBoxes_[PERSON_VOS]->setVisible(voseo);
    showProblem();
}

void TPracticeSetup::setDueCount(int due) {
    laDue_->setText(due == 1 ? tr("1 card due") : QStringLiteral("%1 cards due").arg(due));
}

void TPracticeSetup::setStoreMessage(const QString& message) {
    laStoreMessage_->setText(message);
    // An empty message hides the label, so it takes up no room on the page.
    laStoreMessage_->setVisible(!message.isEmpty());
}

// Uses the same label as showProblem but leaves Start enabled, since the choices are valid and may
// work later. The text stays until the next showProblem call, so set it after anything that
// refreshes the page.
void TPracticeSetup::showStartProblem(const QString& text) {
    laProblem_->setText(text);
}

tVerbChoice TPracticeSetup::verbChoice() const {
    if (rbVerbsAll_->isChecked())
        return tVerbChoice::All;
    if (rbVerbsFiltered_->isChecked())
        return tVerbChoice::Filtered;
    // Also the result if no button is checked, which matches the default in restore.
    return tVerbChoice::Shown;
}

tVerbFilters TPracticeSetup::filters() const {
    tVerbFilters filters;
    // Counts combos, not groups. It moves on only for groups that have a combo, so those after the
    // one left out still find their own; that group keeps its default value.
    std::size_t box = 0;
    for (const tFilterGroup& group : filterGroups()) {
        if (group.member == &tVerbFilters::irregular)
            continue;
        filters.*group.member = filterBoxes_[box++]->currentData().toInt();
    }
    return filters;
}

// Tenses and persons come out in the order of their boxes, and either list may be empty. The
// conjugation options are not filled in here; the practice window adds them when a session starts.
tPracticeChoice TPracticeSetup::choice() const {
    tPracticeChoice choice;
    for (const auto& [check, tense] : tenseBoxes_)
        if (check->isChecked())
            choice.tenses.push_back(tense);
    for (std::int8_t person = 0; person < PERSON_COUNT; ++person)
        if (personBoxes_[slotOf(person)]->isChecked() && (person != PERSON_VOS || voseo_))
            choice.persons.push_back(person);
    choice.direction =
        rbRecognise_->isChecked() ? tPracticeDirection::Recognise : tPracticeDirection::Produce;
    choice.accents = rbAccentsLenient_->isChecked() ? tAccentMode::Lenient : tAccentMode::Strict;
    return choice;
}

// Returns an empty string when a session may start, otherwise the first obstacle found. A single
// tense and person pair that has a form is enough, so pairs without one are allowed beside it.
QString TPracticeSetup::problem() const {
    const tPracticeChoice chosen = choice();
    if (chosen.tenses.empty())
        return tr("Choose at least one tense.");
    if (chosen.persons.empty())
        return tr("Choose at least one person.");
    // The commands have no yo: yo alone with only commands asks nothing.
    for (std::int8_t tense : chosen.tenses)
        for (std::int8_t person : chosen.persons)
            if (personHasForm(tense, person, voseo_))
                return QString();
    return tr("These tenses have no form for these persons.");
}

void TPracticeSetup::showProblem() {
    // The builders and setVoseo can get here before buildButtons has made the label and the Start
    // button.
    if (laProblem_ == nullptr)
        return;
    const QString text = problem();
    laProblem_->setText(text);
    // The button follows the same text as the message, so whenever it is disabled here the reason
    // is shown beside it.
    btStart_->setEnabled(text.isEmpty());
}

// Stores the ticks as they are, even choices that could not start a session. Called when a session
// starts and when the window closes.
void TPracticeSetup::remember() const {
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    // Stored as the number of the enumerator, so reordering tVerbChoice would change the meaning
    // of settings already saved.
    settings.setValue(QStringLiteral("verbs"), static_cast<int>(verbChoice()));
    QList<QVariant> filterValues;
    // Filters are stored by position in each combo, so inserting or reordering entries shifts what
    // an old setting selects. restore can only tell whether the position still exists.
    for (const QComboBox* combo : filterBoxes_)
        filterValues << combo->currentIndex();
    settings.setValue(QStringLiteral("filters"), filterValues);
    QStringList tenses;
    for (const auto& [check, tense] : tenseBoxes_)
        if (check->isChecked())
            tenses << check->objectName();
    settings.setValue(QStringLiteral("tenses"), tenses);
    QStringList persons;
    // Includes a vos tick whose box is hidden, so it isn't lost while voseo is off.
    for (const QCheckBox* check : personBoxes_)
        if (check->isChecked())
            persons << check->objectName();
    settings.setValue(QStringLiteral("persons"), persons);
    settings.setValue(QStringLiteral("recognise"), rbRecognise_->isChecked());
    settings.setValue(QStringLiteral("lenient"), rbAccentsLenient_->isChecked());
}

// Only what is stored and sound is taken; a first run keeps the defaults.
void TPracticeSetup::restore() {
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    // remember always writes this key, so its absence means nothing has been saved yet and the
    // defaults from the builders stay.
    if (!settings.contains(QStringLiteral("tenses")))
        return;
    switch (static_cast<tVerbChoice>(settings.value(QStringLiteral("verbs")).toInt())) {
    case tVerbChoice::All:
        rbVerbsAll_->setChecked(true);
        break;
    case tVerbChoice::Filtered:
        rbVerbsFiltered_->setChecked(true);
        break;
    // Catches the shown verbs as well as a number that belongs to no enumerator.
    default:
        rbVerbsShown_->setChecked(true);
    }
    const QList<QVariant> filterValues = settings.value(QStringLiteral("filters")).toList();
    // Stops at the shorter of the two lists, so settings saved with more or fewer filters still
    // load; combos without a stored value keep theirs.
    for (int i = 0; i < filterValues.size() && i < static_cast<int>(filterBoxes_.size()); ++i) {
        const int index = filterValues[i].toInt();
        // A position the combo no longer has is skipped, and the combo stays where it was.
        if (index >= 0 && index < filterBoxes_[slotOf(i)]->count())
            filterBoxes_[slotOf(i)]->setCurrentIndex(index);
    }
    // Sets each box either way, so defaults are cleared as well: if only cbTenseAffirmativeCommand
    // was stored, the present loses its tick. Stored names that match no box are ignored.
    const QStringList tenses = settings.value(QStringLiteral("tenses")).toStringList();
    for (const auto& [check, tense] : tenseBoxes_)
        check->setChecked(tenses.contains(check->objectName()));
    const QStringList persons = settings.value(QStringLiteral("persons")).toStringList();
    for (QCheckBox* check : personBoxes_)
        check->setChecked(persons.contains(check->objectName()));
    (settings.value(QStringLiteral("recognise")).toBool() ? rbRecognise_ : rbProduce_)
        ->setChecked(true);
    (settings.value(QStringLiteral("lenient")).toBool() ? rbAccentsLenient_ : rbAccentsStrict_)
        ->setChecked(true);
    // The boxes emit toggled only when their state changes, and then with the others half
    // restored. This last call judges the finished set.
    showProblem();
}
