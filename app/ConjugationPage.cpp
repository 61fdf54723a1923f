/*
 * Shows one page of verb forms as a stack of group boxes. The constructor picks the page's entries
 * from tenseGroups, builds a box with four labels for each and keeps them in groups_. showRecord
 * walks groups_, and showGroup asks conjugationLines for the forms and spreads them over the
 * labels. The labels hold text built at that moment, so a changed record appears only after
 * another showRecord call.
 */
#include "ConjugationPage.h"

#include <QGroupBox>
#include <QLabel>

#include "Spanlib.h"
#include "TextCodec.h"
#include "WindowFonts.h"

namespace {

constexpr int groupLeft = 8;
constexpr int firstGroupTop = 8;
constexpr int groupSpacing = 72;
constexpr int groupWidth = 377;
constexpr int groupHeight = 65;

// One column of a group: a plain and a bold label of the same size over one
// another, transparent, so each line shows in whichever of the two holds it.
QLabel* makeColumnLabel(QGroupBox* box, const QString& name, QRect place, bool bold) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    QFont font = windowFont(QStringLiteral("Arial"), 13);
    font.setBold(bold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    // Top alignment matters: the plain and the bold label must start at the same height for their
    // lines to interleave.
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
    // Empty positions still get their newline. With a bold first line and two plain ones, the bold
    // text is "first\n\n" and the plain text "\nsecond\nthird", so the lines do not collide.
    return column.join(QLatin1Char('\n'));
}

} // namespace

TConjugationPage::TConjugationPage(const char* page, const char* objectName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(objectName));
    for (const tTenseGroupSpec& entry : tenseGroups) {
        if (qstrcmp(entry.page, page) != 0)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        auto* box = new QGroupBox(fromCp1252(entry.caption), this);
        box->setObjectName(QStringLiteral("gb") + name);
        // groups_.size() counts the boxes already placed: the first sits at 8, the second at 8 +
        // 72 = 80, leaving 7 pixels between boxes 65 high.
        box->setGeometry(groupLeft, firstGroupTop + static_cast<int>(groups_.size()) * groupSpacing,
                         groupWidth, groupHeight);
        const QRect singular(4, 12, 170, 48);
        const QRect plural(174, 12, 200, 48);
        const QString labelName = QStringLiteral("la") + name;
        tGroup group;
        // Points into tenseGroups itself, which is why the loop takes entry by reference; a copy
        // would be gone after the iteration.
        group.definition = &entry;
        group.singularPlain = makeColumnLabel(box, labelName + "S1", singular, false);
        group.singularBold = makeColumnLabel(box, labelName + "S2", singular, true);
        group.pluralPlain = makeColumnLabel(box, labelName + "P1", plural, false);
        group.pluralBold = makeColumnLabel(box, labelName + "P2", plural, true);
        groups_.push_back(group);
    }
}

void TConjugationPage::showRecord(const tVerbContainer* record) {
    for (const tGroup& group : groups_)
        showGroup(group, record);
}

void TConjugationPage::showGroup(const tGroup& group, const tVerbContainer* record) {
    QLabel* const labels[] = {group.singularPlain, group.singularBold, group.pluralPlain,
                              group.pluralBold};
    tGroupLines lines;
    // The null test comes first, so a missing record is not dereferenced. Either failure hides the
    // labels and leaves the captioned box standing.
    if (record == nullptr || !conjugationLines(*record, *group.definition, lines)) {
        for (QLabel* label : labels)
            label->hide();
        return;
    }
    group.singularPlain->setText(columnText(lines, SUBJECT_YO, false));
    group.singularBold->setText(columnText(lines, SUBJECT_YO, true));
    group.pluralPlain->setText(columnText(lines, SUBJECT_NOSOTROS, false));
    group.pluralBold->setText(columnText(lines, SUBJECT_NOSOTROS, true));
    // An earlier record without these forms may have hidden the labels.
    for (QLabel* label : labels)
        label->show();
}
