// The five conjugation pages: one group per tense, each showing the six
// persons in two columns, with the lines that differ from the regular
// conjugation of the same infinitive drawn in bold.
#include "quelvo1.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "EditorText.h"
#include "WindowFonts.h"

namespace {

constexpr int groupLeft = 8;
constexpr int firstGroupTop = 8;
constexpr int groupSpacing = 72;
constexpr int groupWidth = 377;
constexpr int groupHeight = 65;

// The tabs of the engine's conjugation pages, in the same order.
QWidget* pageOf(const TMain& window, const tTenseGroupSpec& group) {
    QWidget* const pages[CONJUGATION_PAGE_COUNT] = {
        window.tsIndicative, window.tsPerfect,     window.tsSubjunctive,
        window.tsCommand,    window.tsProgressive,
    };
    const int page = conjugationPageIndex(group);
    return page >= 0 ? pages[page] : nullptr;
}

// One column of a group: a plain and a bold label of the same size over one
// another, transparent, so each line shows in whichever of the two holds it.
QLabel* makeColumnLabel(QGroupBox* box, const QString& name, QRect place, bool bold) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    QFont font = windowFont(QStringLiteral("Arial"), 13);
    font.setBold(bold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setGeometry(place);
    return label;
}

// Three line positions: line k holds subject first + k when it is shown and
// its boldness is the wanted one, and is empty otherwise.
QString columnText(const tGroupLines& lines, int firstSubject, bool bold) {
    QStringList column;
    for (int subject = firstSubject; subject < firstSubject + 3; ++subject) {
        const tConjugationLine& line = lines[subject];
        column << ((line.shown && line.bold == bold) ? fromCp1252(line.text) : QString());
    }
    return column.join(QLatin1Char('\n'));
}

} // namespace

void TMain::buildConjugationPages() {
    tenseGroupWidgets.clear();
    for (const tTenseGroupSpec& entry : tenseGroups) {
        QWidget* page = pageOf(*this, entry);
        int placeOnPage = 0;
        for (const TenseGroupWidgets& built : tenseGroupWidgets)
            placeOnPage += built.box->parentWidget() == page ? 1 : 0;

        const QString name = QString::fromLatin1(entry.name);
        TenseGroupWidgets group;
        group.definition = &entry;
        group.box = new QGroupBox(fromCp1252(entry.caption), page);
        group.box->setObjectName(QStringLiteral("gb") + name);
        group.box->setGeometry(groupLeft, firstGroupTop + placeOnPage * groupSpacing, groupWidth,
                               groupHeight);
        const QRect singular(4, 12, 170, 48);
        const QRect plural(174, 12, 200, 48);
        const QString labelName = QStringLiteral("la") + name;
        group.singularPlain = makeColumnLabel(group.box, labelName + "S1", singular, false);
        group.singularBold = makeColumnLabel(group.box, labelName + "S2", singular, true);
        group.pluralPlain = makeColumnLabel(group.box, labelName + "P1", plural, false);
        group.pluralBold = makeColumnLabel(group.box, labelName + "P2", plural, true);
        tenseGroupWidgets.push_back(group);
    }
}

void TMain::pcSetupChange() {
    updateConjugationPage();
}

void TMain::updateConjugationPage() {
    const QWidget* page = pcSetup->currentWidget();
    for (const TenseGroupWidgets& group : tenseGroupWidgets)
        if (group.box->parentWidget() == page)
            updateTenseGroup(group);
}

void TMain::updateTenseGroup(const TenseGroupWidgets& group) {
    QLabel* const labels[] = {group.singularPlain, group.singularBold, group.pluralPlain,
                              group.pluralBold};
    const tVerbContainer* record = selectedRecord();
    tGroupLines lines;
    if (record == nullptr || !conjugationLines(*record, *group.definition, lines)) {
        for (QLabel* label : labels)
            label->hide();
        return;
    }
    group.singularPlain->setText(columnText(lines, SUBJECT_YO, false));
    group.singularBold->setText(columnText(lines, SUBJECT_YO, true));
    group.pluralPlain->setText(columnText(lines, SUBJECT_NOSOTROS, false));
    group.pluralBold->setText(columnText(lines, SUBJECT_NOSOTROS, true));
    for (QLabel* label : labels)
        label->show();
}
