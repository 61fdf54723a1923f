/*
 * Draws the practice statistics it is given: a line of totals, a chart of recent days and three
 * tables, for tenses, verbs and the weakest forms. The constructor builds the layout once with the
 * tables empty, and showStatistics fills it, replacing whatever an earlier call put there. The
 * tables are cleared and refilled through the small helpers at the top, while the chart is built
 * anew on each call and swapped into its view. Nothing is computed or sorted here, so the order of
 * the rows is the order in which the statistics arrive.
 */
#include "gui/practice/PracticeStatisticsView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "gui/common/TextCodec.h"
#include "gui/practice/PracticeTenseName.h"

namespace {

// The verbs listed: the most practised. The store keeps them in that order.
constexpr int shownVerbs = 200;

// With no answers there is no share to show, so a dash stands in for it and can't be mistaken for
// 0%. Otherwise the ratio is rounded to a whole number: 0.667 gives "67%".
QString percent(const tAccuracy& accuracy) {
    return accuracy.answered == 0 ? QStringLiteral("\u2013")
                                  : QStringLiteral("%1%").arg(qRound(accuracy.ratio() * 100));
}

// The headers must not be empty, as the first one is also the accessible name. Column 0 takes the
// width left over by the others, which are as wide as their contents.
QTreeWidget* table(const char* name, const QStringList& headers, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setHeaderLabels(headers);
    tree->setAccessibleName(headers.front()); // no label above it: its first column names it
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    // A tree's header stretches its last column by default, which would take spare width meant for
    // column 0.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headers.size(); ++column)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    return tree;
}

// The texts go in the order of the table's headers. Creating the item with the tree as its parent
// appends it and gives the tree ownership.
void addRow(QTreeWidget* tree, const QStringList& texts) {
    auto* item = new QTreeWidgetItem(tree, texts);
    for (int column = 1; column < texts.size(); ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

// The three texts go into one arg() call, which fills all the places in a single pass, so a
// percent sign inside one text is not taken for a place.
QString formName(const tCardKey& key) {
    return QStringLiteral("%1 \u2014 %2, %3")
        .arg(fromCp1252(key.infinitive), practiceTenseName(key.tense),
             fromCp1252(personName(key.person)));
}

} // namespace

TPracticeStatisticsView::TPracticeStatisticsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgStatistics"));
    auto* layout = new QVBoxLayout(this);
    laTotals_ = new QLabel(this);
    laTotals_->setObjectName(QStringLiteral("laTotals"));
    layout->addWidget(laTotals_);

    chDays_ = new QChartView(this);
    chDays_->setObjectName(QStringLiteral("chDays"));
    chDays_->setRenderHint(QPainter::Antialiasing);
    chDays_->setMinimumHeight(230);
    chDays_->setAccessibleName(tr("The last %1 days").arg(CHART_DAYS));
    layout->addWidget(chDays_, 3);

    auto* tables = new QHBoxLayout;
    twByTense_ = table("twByTense", {tr("Tense"), tr("Answers"), tr("Right")}, this);
    twByVerb_ = table("twByVerb", {tr("Verb"), tr("Answers"), tr("Right"), tr("Due")}, this);
    twWeakest_ = table("twWeakest", {tr("Weakest forms"), tr("Answers"), tr("Right")}, this);
    tables->addWidget(twByTense_, 2);
    tables->addWidget(twByVerb_, 2);
    tables->addWidget(twWeakest_, 3);
    layout->addLayout(tables, 2);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("btBack"));
    back->setToolTip(tr("Back to the choices (Escape)"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // Back.
    back->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &TPracticeStatisticsView::backRequested);
}

// The day must be a Julian day number, as the chart turns it into a date, and must count days as
// the statistics do.
void TPracticeStatisticsView::showStatistics(const tPracticeStatistics& statistics,
                                             std::int64_t today, int due) {
    laTotals_->setText(statistics.total.answered == 0
                           ? tr("No answers yet \u00b7 %1 cards due").arg(due)
                           : tr("%1 answers, %2 right \u00b7 %3 cards due")
                                 .arg(statistics.total.answered)
                                 .arg(percent(statistics.total))
                                 .arg(due));

    twByTense_->clear();
    for (const tTenseAccuracy& row : statistics.byTense)
        addRow(twByTense_, {practiceTenseName(row.tense), QString::number(row.accuracy.answered),
                            percent(row.accuracy)});
    twByVerb_->clear();
    // The limit keeps the front of the list: of 250 verbs the first 200 get a row, so the result
    // depends on the order of byVerb.
    const std::size_t verbs = std::min<std::size_t>(statistics.byVerb.size(), shownVerbs);
    for (std::size_t i = 0; i < verbs; ++i) {
        const tVerbAccuracy& row = statistics.byVerb[i];
        addRow(twByVerb_, {fromCp1252(row.infinitive), QString::number(row.accuracy.answered),
                           percent(row.accuracy), QString::number(row.due)});
    }
    twWeakest_->clear();
    for (const tFormAccuracy& row : statistics.weakest)
        addRow(twWeakest_,
               {formName(row.key), QString::number(row.accuracy.answered), percent(row.accuracy)});
    showChart(statistics.days, today);
}

// The last CHART_DAYS days up to today, a bar for the answers of each and
// a line for the share right on the days with answers.
void TPracticeStatisticsView::showChart(const std::vector<tDayActivity>& days, std::int64_t today) {
    auto* answers = new QBarSet(tr("Answers"));
    auto* accuracy = new QLineSeries;
    accuracy->setName(tr("Right (%)"));
    QStringList categories;
    int most = 0;
    // Both ends count: with today as 100 the first day is 71, and 71 to 100 makes 30 days.
    const std::int64_t first = today - CHART_DAYS + 1;
    // The search needs the days in ascending order; it skips those before the chart's first day.
    auto day = std::lower_bound(days.begin(), days.end(), first,
                                [](const tDayActivity& a, std::int64_t d) { return a.day < d; });
    for (std::int64_t d = first; d <= today; ++d) {
        const int slot = static_cast<int>(d - first);
        int answered = 0;
        // The iterator moves on only when its day matches, so each day may occur once at most: a
        // second entry for the same day would hold it there and leave the later days at zero.
        if (day != days.end() && day->day == d) {
            answered = day->accuracy.answered;
            // A day without an entry gets an empty bar but no point, so the line runs straight
            // across the gap and doesn't drop to 0%.
            accuracy->append(slot, day->accuracy.ratio() * 100);
            ++day;
        }
        *answers << answered;
        most = std::max(most, answered);
        // The category axis needs distinct labels; day and month suffice because they can't repeat
        // within 30 days.
        categories << QDate::fromJulianDay(d).toString(QStringLiteral("d/M"));
    }
    auto* bars = new QBarSeries;
    bars->append(answers);

    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("chartDays"));
    chart->setTitle(tr("The last %1 days").arg(CHART_DAYS));
    // The series and each axis must belong to the chart before they are attached to one another.
    // The chart then owns them.
    chart->addSeries(bars);
    chart->addSeries(accuracy);
    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(categories);
    dayAxis->setLabelsAngle(-90);
    QFont small = dayAxis->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    dayAxis->setLabelsFont(small);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    bars->attachAxis(dayAxis);
    auto* countAxis = new QValueAxis;
    // The scale reaches at least 5, so a chart without answers still has a range: a busiest day of
    // 2 gives 0 to 5, one of 40 gives 0 to 40.
    countAxis->setRange(0, std::max(most, 5));
    countAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(countAxis);
    // The line's points are slots 0 .. CHART_DAYS - 1, the bars' centres.
    auto* slotAxis = new QValueAxis;
    // Each bar's category is one unit wide, so the range runs from -0.5 to 29.5 and slot 0 lies
    // half a unit from the left edge, over the middle of the first bar.
    slotAxis->setRange(-0.5, CHART_DAYS - 0.5);
    slotAxis->setVisible(false);
    chart->addAxis(slotAxis, Qt::AlignTop);
    accuracy->attachAxis(slotAxis);
    auto* percentAxis = new QValueAxis;
    percentAxis->setRange(0, 100);
    percentAxis->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(percentAxis, Qt::AlignRight);
    accuracy->attachAxis(percentAxis);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));

    // setChart hands the previous chart back to the caller, so it is deleted here, after the swap,
    // along with its series and axes.
    QChart* old = chDays_->chart();
    chDays_->setChart(chart);
    delete old;
}
