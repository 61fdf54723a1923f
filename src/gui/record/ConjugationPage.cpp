#include "gui/record/ConjugationPage.h"
#include "conjugation/Voseo.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"
#include "gui/common/WindowFonts.h"
#include "lexicon/search/FormSearch.h"

namespace {

// The page's margins (the groups take the rest of its width), the room
// between the groups, and the columns' margins inside a group.
constexpr QMargins pageMargins(8, 8, 10, 8);
constexpr int groupSpacing = 7;
constexpr QMargins columnMargins(4, 0, 3, 2);
// The singular column's width at the design size; it never gets narrower.
constexpr int singularDesignWidth = 170;
// The lines' font: its design size, and the smallest it shrinks to.
constexpr int linePixelSize = 13;
constexpr int smallestLinePixelSize = 7;

// How a column label draws its lines.
enum class tLineStyle { Plain, Bold, Unused };

// One column of a group: a plain, a bold and a grey label of the same size
// over one another, transparent, so each line shows in whichever of the
// three holds it.
QLabel* makeColumnLabel(QGroupBox* box, const QString& name, tLineStyle style) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    QFont font = windowFont(QStringLiteral("Arial"), linePixelSize);
    font.setBold(style == tLineStyle::Bold);
    label->setFont(font);
    if (style == tLineStyle::Unused) {
        // The theme's colour for text that is not available.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
        label->setPalette(palette);
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    // The page picks the font with which the lines fit the width given.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The selectable layer over a column: every line, in the plain or bold font
// of the label that shows it, drawn transparent; only a selection shows.
QLabel* makeSelectionLabel(QGroupBox* box, const QString& name) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setFont(windowFont(QStringLiteral("Arial"), linePixelSize));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setCursor(Qt::IBeamCursor);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// A line as the page writes it: its text, and for a form not in use the mark.
QString lineText(const tConjugationLine& line) {
    const QString text = fromCp1252(line.text);
    return line.used ? text : TConjugationPage::tr("%1 (not used)").arg(text);
}

QString selectableColumn(const tGroupLines& lines, int firstSubject) {
    QStringList column;
    for (int subject = firstSubject; subject < firstSubject + 3; ++subject) {
        const tConjugationLine& line = lines[subjectSlot(subject)];
        const QString text = line.shown ? lineText(line).toHtmlEscaped() : QString();
        column << (line.bold && line.used ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    return QStringLiteral("<span style=\"color:transparent; white-space:pre\">%1</span>")
        .arg(column.join(QStringLiteral("<br>")));
}

// Three line positions: line k holds subject first + k when it is shown in
// the wanted style, and is empty otherwise. A form not in use is grey
// whether or not it differs from the regular conjugation.
QString columnText(const tGroupLines& lines, int firstSubject, tLineStyle style) {
    QStringList column;
    for (int subject = firstSubject; subject < firstSubject + 3; ++subject) {
        const tConjugationLine& line = lines[subjectSlot(subject)];
        const tLineStyle lineStyle = !line.used  ? tLineStyle::Unused
                                     : line.bold ? tLineStyle::Bold
                                                 : tLineStyle::Plain;
        column << ((line.shown && lineStyle == style) ? lineText(line) : QString());
    }
    return column.join(QLatin1Char('\n'));
}

// With vos forms on, the tú line also shows the vos form where vos has one
// of its own: "tú hablas / vos hablás", "¡habla! / ¡hablá! (vos)". The line
// is bold when either form is irregular.
void addVosLine(const tVerbContainer& record, const tTenseGroupSpec& group,
                const tConjugationOptions& options, tGroupLines& lines) {
    tConjugationLine vos;
    if (!options.voseo || !vosConjugationLine(record, group, options, vos) || !vos.shown)
        return;
    tConjugationLine& tu = lines[SUBJECT_TU];
    if (!tu.shown)
        return;
    const std::string pronoun = vosSubjectName;
    const bool named = vos.text.compare(0, pronoun.size() + 1, pronoun + " ") == 0;
    tu.text += " / " + vos.text + (named ? std::string() : " (" + pronoun + ")");
    tu.bold = tu.bold || vos.bold;
    tu.used = tu.used && vos.used;
}

} // namespace

TConjugationPage::TConjugationPage(const char* page, const char* objectName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(objectName));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(pageMargins);
    column->setSpacing(groupSpacing);
    for (const tTenseGroupSpec& entry : tenseGroups) {
        if (qstrcmp(englishText(entry.page), page) != 0)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        auto* box = new QGroupBox(uiText(entry.caption), this);
        box->setObjectName(QStringLiteral("gb") + name);
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(box);
        const QString labelName = QStringLiteral("la") + name;
        tGroup group;
        group.definition = &entry;
        group.box = box;
        group.singularPlain = makeColumnLabel(box, labelName + "S1", tLineStyle::Plain);
        group.singularBold = makeColumnLabel(box, labelName + "S2", tLineStyle::Bold);
        group.singularUnused = makeColumnLabel(box, labelName + "S3", tLineStyle::Unused);
        group.pluralPlain = makeColumnLabel(box, labelName + "P1", tLineStyle::Plain);
        group.pluralBold = makeColumnLabel(box, labelName + "P2", tLineStyle::Bold);
        group.pluralUnused = makeColumnLabel(box, labelName + "P3", tLineStyle::Unused);
        group.singularText = makeSelectionLabel(box, labelName + "TextS");
        group.pluralText = makeSelectionLabel(box, labelName + "TextP");
        // A screen reader reads a column by its tense and number; the three
        // layers under it only draw the same lines.
        group.singularText->setAccessibleName(tr("%1, singular").arg(box->title()));
        group.pluralText->setAccessibleName(tr("%1, plural").arg(box->title()));
        // The labels of a column lie over one another in one cell.
        auto* columns = new QGridLayout(box);
        columns->setContentsMargins(columnMargins);
        columns->setSpacing(0);
        for (QLabel* label :
             {group.singularPlain, group.singularBold, group.singularUnused, group.singularText})
            columns->addWidget(label, 0, 0);
        for (QLabel* label :
             {group.pluralPlain, group.pluralBold, group.pluralUnused, group.pluralText})
            columns->addWidget(label, 0, 1);
        columns->setColumnStretch(1, 1);
        columns->setColumnMinimumWidth(0, singularDesignWidth);
        // Three lines, whatever the font picked.
        columns->setRowMinimumHeight(0, 3 * QFontMetrics(group.singularBold->font()).lineSpacing() +
                                            3);
        groups_.push_back(group);
    }
    column->addStretch(1);
}

void TConjugationPage::showRecord(const tVerbContainer* record) {
    infinitive_ = record ? record->spanish.infinitive : std::string();
    for (tGroup& group : groups_)
        showGroup(group, record);
    fitLines();
}

void TConjugationPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitLines();
}

namespace {

int widestLine(std::initializer_list<const QLabel*> labels, const QFont& plain, const QFont& bold) {
    int widest = 0;
    for (const QLabel* label : labels) {
        const QFontMetrics metrics(label->font().bold() ? bold : plain);
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

// The groups take the page's width; the singular column keeps at least its
// design width, and the plural column the rest. Lines still too wide for
// their column take the largest smaller font with which they fit.
void TConjugationPage::fitLines() {
    if (groups_.empty())
        return;
    // The groups' width follows the page's, whatever the page has been shown.
    const QGroupBox& first = *groups_.front().box;
    const int frame = first.width() - first.contentsRect().width();
    const int columnsWidth = width() - pageMargins.left() - pageMargins.right() - frame -
                             columnMargins.left() - columnMargins.right();
    QFont plain = windowFont(QStringLiteral("Arial"), linePixelSize);
    int pixelSize = linePixelSize;
    int singularWidth = singularDesignWidth;
    for (; pixelSize >= smallestLinePixelSize; --pixelSize) {
        plain.setPixelSize(pixelSize);
        QFont bold = plain;
        bold.setBold(true);
        int singular = 0;
        int plural = 0;
        for (const tGroup& group : groups_) {
            singular =
                std::max(singular,
                         widestLine({group.singularPlain, group.singularBold, group.singularUnused},
                                    plain, bold));
            plural = std::max(
                plural,
                widestLine({group.pluralPlain, group.pluralBold, group.pluralUnused}, plain, bold));
        }
        // Room for the label's own margin beside the text.
        singularWidth = std::max(singularDesignWidth, singular + 2);
        if (singularWidth + plural + 2 <= columnsWidth)
            break;
    }
    pixelSize = std::max(pixelSize, smallestLinePixelSize);
    for (const tGroup& group : groups_) {
        for (QLabel* label :
             {group.singularPlain, group.singularBold, group.singularUnused, group.pluralPlain,
              group.pluralBold, group.pluralUnused, group.singularText, group.pluralText}) {
            QFont font = label->font();
            font.setPixelSize(pixelSize);
            label->setFont(font);
        }
        auto* columns = static_cast<QGridLayout*>(group.box->layout());
        columns->setColumnMinimumWidth(0, singularWidth);
        columns->activate();
    }
}

void TConjugationPage::showGroup(tGroup& group, const tVerbContainer* record) {
    QLabel* const labels[] = {group.singularPlain, group.singularBold, group.singularUnused,
                              group.pluralPlain,   group.pluralBold,   group.pluralUnused,
                              group.singularText,  group.pluralText};
    tGroupLines& lines = group.lines;
    group.shown =
        record != nullptr && conjugationLines(*record, *group.definition, lines, options_);
    if (!group.shown) {
        for (QLabel* label : labels)
            label->hide();
        return;
    }
    addVosLine(*record, *group.definition, options_, lines);
    group.singularText->setText(selectableColumn(lines, SUBJECT_YO));
    group.pluralText->setText(selectableColumn(lines, SUBJECT_NOSOTROS));
    group.singularPlain->setText(columnText(lines, SUBJECT_YO, tLineStyle::Plain));
    group.singularBold->setText(columnText(lines, SUBJECT_YO, tLineStyle::Bold));
    group.singularUnused->setText(columnText(lines, SUBJECT_YO, tLineStyle::Unused));
    group.pluralPlain->setText(columnText(lines, SUBJECT_NOSOTROS, tLineStyle::Plain));
    group.pluralBold->setText(columnText(lines, SUBJECT_NOSOTROS, tLineStyle::Bold));
    group.pluralUnused->setText(columnText(lines, SUBJECT_NOSOTROS, tLineStyle::Unused));
    for (QLabel* label : labels)
        label->show();
}

QString TConjugationPage::pageText() const {
    QStringList text;
    for (const tGroup& group : groups_) {
        if (!group.shown)
            continue;
        if (text.isEmpty())
            text << QStringLiteral("%1 \u2014 %2")
                        .arg(fromCp1252(infinitive_), uiText(group.definition->page));
        text << QString() << uiText(group.definition->caption);
        for (const tConjugationLine& line : group.lines)
            if (line.shown)
                text << lineText(line);
    }
    return text.isEmpty() ? QString() : text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
