// TMain: the search box and filters over the list, the form index that
// answers them, and the lexicon's verbs offered for a form the list lacks.
#include "MainWindow.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <set>

#include "FormIndexer.h"
#include "FormLookup.h"
#include "NearestVerbs.h"
#include "SearchBar.h"
#include "TextCodec.h"
#include "VerbFilterModel.h"
#include "VerbPrefixes.h"

namespace {

// The lexicon is searched this long after the typing stops with nothing found.
constexpr int lexiconDelayMs = 250;
// Caps both kinds of offer: the buttons for verbs that have the form, and the size given to
// tNearestVerbs for the closest ones.
constexpr std::size_t offeredVerbs = 3;

} // namespace

// The list must already have its model here: the match line is connected to the selection model
// the view holds now, and a later setModel would bring in another one.
void TMain::buildSearch() {
    // Typing may move the selection to the first match; changing a filter keeps the selected verb
    // while it is still shown.
    connect(searchBar_, &TSearchBar::textChanged, this, [this] { applySearch(true); });
    connect(searchBar_, &TSearchBar::filtersChanged, this, [this] { applySearch(false); });
    // Over an empty list, the offer's first button takes the focus instead.
    connect(searchBar_, &TSearchBar::leaveToList, this, [this] {
        if (lexiconOffer_ && verbFilter_->rowCount() == 0)
            if (auto* first = lexiconOffer_->findChild<QPushButton*>()) {
                first->setFocus();
                return;
            }
        lvVerbs_->setFocus();
    });

    verbFilter_->setDescriber([this](int row, const tSearchMatch& match) {
        const tVerbContainer* record = recordAt(row);
        return record ? matchText(*record, match) : QString();
    });
    connect(lvVerbs_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::showMatchLine);

    indexer_ = new TFormIndexer(*verbModel_, this);
    indexer_->setObjectName(QStringLiteral("formIndexer"));
    connect(indexer_, &TFormIndexer::indexReady, this, &TMain::useNewFormIndex);
    connect(verbModel_, &QAbstractItemModel::rowsInserted, indexer_, &TFormIndexer::schedule);

    lexiconTimer_ = new QTimer(this);
    // One shot per start, so each pause in the typing leads to at most one lexicon lookup.
    lexiconTimer_->setSingleShot(true);
    lexiconTimer_->setInterval(lexiconDelayMs);
    connect(lexiconTimer_, &QTimer::timeout, this, &TMain::offerLexiconVerbs);
}

bool TMain::formIndexReady() const {
    return indexer_->ready();
}

// Stores the text and filters as members first, because the function given to verbFilter_ reads
// them from there whenever it runs; the local query is gone by then.
void TMain::applySearch(bool selectBest) {
    searchText_ = toCp1252(searchBar_->text());
    filters_ = searchBar_->filters();
    // Also stops a waiting timer, so an offer for the previous text cannot appear over the new
    // result.
    hideLexiconOffer();
    const tSearchQuery query(searchText_);
    if (query.empty() && !filters_.active()) {
        verbFilter_->setFilter({});
    } else {
        verbFilter_->setFilter([this] {
            // Counted at each run, not once: the flag passed to the finder is true only while the
            // rows outside the index number at most conjugatedUnindexed.
            const bool conjugate = verbModel_->unindexedRows() <= TFormIndexer::conjugatedUnindexed;
            std::vector<TVerbFilterModel::tShownRow> shown;
            for (const tFoundRow& found : finder_.find(
                     verbModel_->finderRows(), tSearchQuery(searchText_), filters_, conjugate))
                shown.push_back({found.row, found.match});
            return shown;
        });
    }
    const int shown = verbFilter_->rowCount();
    // With the text empty there is no best match, so clearing the box does not jump to the first
    // row.
    selectBest = selectBest && !query.empty();
    // With 5 verbs shown, typing selects position 0; a filter change does so only if no row is
    // selected any more, and otherwise just scrolls to the current one.
    if (shown > 0 && (selectBest || selectedRow() < 0))
        selectShown(0);
    else if (shown == 0)
        selectShown(0); // nothing to edit
    else
        lvVerbs_->scrollTo(lvVerbs_->selectionModel()->currentIndex());
    showVerbCount();
    // Called outright because the same verb can stay selected while the form that matches it
    // changes, and then no selectionChanged arrives.
    showMatchLine();
    // Filters that leave nothing, without any text, start no lookup: there is no word to look for.
    if (shown == 0 && !query.empty())
        lexiconTimer_->start();
}

void TMain::clearSearch() {
    if (!searchBar_->active() && !verbFilter_->filtered())
        return;
    searchBar_->clearAll();
    applySearch(false);
}

// Turns a row of verbModel_ into a position in the filtered list; rowShownAt goes the other way.
// An index that cannot be mapped is invalid, and its row() is -1.
int TMain::shownPosition(int row) const {
    return verbFilter_->mapFromSource(verbModel_->index(row, 0)).row();
}

int TMain::rowShownAt(int position) const {
    return verbFilter_->mapToSource(verbFilter_->index(position, 0)).row();
}

// Takes a position in the filtered list, not a model row, and clamps it: with 5 shown, 7 selects
// position 4 and -1 selects position 0. An empty list refreshes the editor directly, since
// clearing an already empty selection emits no signal.
void TMain::selectShown(int position) {
    const int shown = verbFilter_->rowCount();
    if (shown == 0) {
        lvVerbs_->selectionModel()->clearSelection();
        showSelectedRecord();
        return;
    }
    const QModelIndex index = verbFilter_->index(std::clamp(position, 0, shown - 1), 0);
    lvVerbs_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    lvVerbs_->scrollTo(index);
}

// A compound form typed whole is named by its tense ("he comido \u2014
// Present Perfect, yo"), any other form by where its word stands.
QString TMain::matchText(const tVerbContainer& record, const tSearchMatch& match) const {
    if (match.place == tMatchPlace::Form) {
        // Works on the whole stored search text rather than on the match, so it relies on
        // applySearch having updated searchText_; an empty result falls through to the plain
        // description.
        const std::string compound = compoundFormDescription(record, searchText_);
        if (!compound.empty())
            return fromCp1252(compound);
    }
    return fromCp1252(matchDescription(record, match));
}

// The status line names the form that found the selected verb.
void TMain::showMatchLine() {
    const int position = lvVerbs_->selectionModel()->currentIndex().row();
    const tSearchMatch match = verbFilter_->matchAt(position);
    const tVerbContainer* record = selectedRecord();
    if (match && match.place == tMatchPlace::Form && record) {
        const QString text = matchText(*record, match);
        laStatus_->setText(text);
        laStatus_->setToolTip(text);
        // Remembers that a match line was put here, so the branch below clears the status only
        // after this method has filled it.
        matchLineShown_ = true;
    } else if (matchLineShown_) {
        laStatus_->clear();
        laStatus_->setToolTip(QString());
        matchLineShown_ = false;
    }
}

// The search uses the new index at once.
void TMain::useNewFormIndex() {
    // The index has to be in place before applySearch runs the finder again; passing false there
    // keeps the user's selection.
    finder_.setIndex(indexer_->index());
    if (verbFilter_->filtered())
        applySearch(false);
}

// Clicking an offer's button can lead back here through clearSearch, so the widget is deleted
// later, not under its own click handler. The pointer is cleared at once, which lets
// offerLexiconVerbs build a new offer.
void TMain::hideLexiconOffer() {
    lexiconTimer_->stop();
    if (lexiconOffer_) {
        lexiconOffer_->deleteLater();
        lexiconOffer_ = nullptr;
    }
}

// Over the empty list: that nothing matches; one button per lexicon verb
// with the form (fui: ir and ser), or per prefixed verb the lexicon lacks
// (desapruebo: desaprobar, like aprobar); else the verbs nearest the last
// word typed, of the database by their infinitive and of the lexicon by
// their forms too, each a button that searches for it.
void TMain::offerLexiconVerbs() {
    const tSearchQuery query(searchText_);
    if (verbFilter_->rowCount() > 0 || query.empty() || lexiconOffer_)
        return;
    const QString typed = searchBar_->text().trimmed();
    std::vector<tFoundForm> verbs;
    std::set<std::string> seen;
    // Text of several words skips this lookup and goes on to the closest verbs, compared with its
    // last word.
    if (query.words().size() == 1) {
        const std::string text = toCp1252(typed);
        std::vector<tFoundForm> found = findFormInLexicon(text, tLexicon::bundled());
        if (found.empty())
            found = findFormOfPrefixedVerb(text, tLexicon::bundled());
        // Keeps the first row of each infinitive: ir, ir, ser gives ir and ser. The size is tested
        // first, so a fourth infinitive is dropped.
        for (tFoundForm& row : found)
            if (verbs.size() < offeredVerbs && seen.insert(row.infinitive).second)
                verbs.push_back(std::move(row));
    }
    lexiconOffer_ = new QWidget(lvVerbs_->viewport());
    lexiconOffer_->setObjectName(QStringLiteral("wLexiconOffer"));
    auto* layout = new QVBoxLayout(lexiconOffer_);
    auto* nothing = new QLabel(tr("Nothing matches \u201c%1\u201d").arg(typed), lexiconOffer_);
    nothing->setObjectName(QStringLiteral("laNothingFound"));
    nothing->setWordWrap(true);
    layout->addWidget(nothing);
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        // A copy, which the click handler captures by value, because verbs is gone once this
        // method returns.
        const tFoundForm found = verbs[i];
        const tProposedSetting proposal = proposeSetting(found.infinitive);
        const QString text = proposal.origin == tSettingOrigin::Prefix
                                 ? tr("%1 is a form of %2 (like %3) \u2014 add it to the database")
                                       .arg(fromCp1252(found.form), fromCp1252(found.infinitive),
                                            fromCp1252(proposal.base))
                                 : tr("%1 is a form of %2 \u2014 add it to the database")
                                       .arg(fromCp1252(found.form), fromCp1252(found.infinitive));
        auto* button = new QPushButton(text, lexiconOffer_);
        // The names run btAddFromLexicon, btAddFromLexicon2, btAddFromLexicon3; the first has no
        // number.
        button->setObjectName(i == 0 ? QStringLiteral("btAddFromLexicon")
                                     : QStringLiteral("btAddFromLexicon%1").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, found] { addFromLexicon(found); });
        layout->addWidget(button);
    }
    if (verbs.empty())
        offerClosestVerbs(query.words().back(), *layout);
    layout->addStretch();
    lexiconOffer_->setGeometry(lvVerbs_->viewport()->rect());
    // A child widget created after its parent is on screen stays hidden until it is shown.
    lexiconOffer_->show();
}

// Every infinitive of the database costs one comparison (a few
// milliseconds for 100,000 verbs); only the lexicon's verbs are conjugated,
// those whose forms may begin like the word.
void TMain::offerClosestVerbs(const std::string& word, QVBoxLayout& layout) {
    // Database and lexicon verbs compete in one ranking, so the limit holds for both together.
    tNearestVerbs nearest(word, offeredVerbs);
    for (int row = 0, rows = rowCount(); row < rows; ++row)
        if (const tVerbContainer* record = recordAt(row))
            nearest.addInfinitive(record->spanish.infinitive);
    for (const tLexiconEntry& entry : tLexicon::bundled().entries())
        nearest.addVerb(entry.infinitive, entry.setting.stemChange, entry.setting.rule);
    // Returning before the heading is made leaves only the line that nothing matches.
    if (nearest.nearest().empty())
        return;
    auto* closest = new QLabel(tr("Closest verbs:"), lexiconOffer_);
    closest->setObjectName(QStringLiteral("laClosestVerbs"));
    layout.addWidget(closest);
    for (std::size_t i = 0; i < nearest.nearest().size(); ++i) {
        const tNearVerb& near = nearest.nearest()[i];
        const QString infinitive = fromCp1252(near.infinitive);
        // The word that came near is added in brackets only when it differs from the infinitive,
        // as in "ir (fui)".
        const QString text = near.nearText == near.infinitive
                                 ? infinitive
                                 : tr("%1 (%2)").arg(infinitive, fromCp1252(near.nearText));
        auto* button = new QPushButton(text, lexiconOffer_);
        button->setObjectName(i == 0 ? QStringLiteral("btClosestVerb")
                                     : QStringLiteral("btClosestVerb%1").arg(i + 1));
        button->setToolTip(tr("Search for %1").arg(infinitive));
        connect(button, &QPushButton::clicked, this, [this, infinitive] {
            searchBar_->edit()->setText(infinitive);
            // Moves the focus back to the search box, since the new search removes the offer that
            // holds the clicked button.
            searchBar_->focusSearch();
        });
        layout.addWidget(button);
    }
}

// Fills in only the Spanish side and the difficulty; the English fields keep their defaults for
// the user to complete.
void TMain::addFromLexicon(const tFoundForm& found) {
    tVerbContainer record;
    record.spanish.infinitive = found.infinitive;
    record.spanish.stemChange = found.stemChange;
    record.spanish.rule = found.rule;
    // Has to follow the three assignments above, because the suggestion is worked out from them.
    record.difficulty = suggestedDifficulty(record.spanish);
    // Done before the insertion, so that an old search or filter cannot hide the new verb.
    clearSearch();
    insertVerb(std::move(record));
    lvVerbs_->setFocus();
}

// Whichever field changed, the row leaves the index and a new one is scheduled. The row is found
// by the record's address, so this needs the model's own record, not a copy.
void TMain::recordChanged(tEditorField, const tVerbContainer& record) {
    verbModel_->forgetIndexed(verbModel_->rowOf(&record));
    indexer_->schedule();
}
