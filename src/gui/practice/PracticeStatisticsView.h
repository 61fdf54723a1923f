#pragma once
// The practice window's statistics page: accuracy per tense and per verb,
// the weakest forms, how many cards are due, and the reviews and accuracy of
// the last weeks as a chart.

#include <QWidget>

#include <cstdint>

#include "practice/PracticeStatistics.h"

class QChart;
class QChartView;
class QLabel;
class QTreeWidget;

class TPracticeStatisticsView : public QWidget {
    Q_OBJECT

  public:
    static constexpr int CHART_DAYS = 30;

    explicit TPracticeStatisticsView(QWidget* parent = nullptr);

    // today: the local day number the days of statistics are counted in;
    // due: the cards due now among the database's verbs.
    void showStatistics(const tPracticeStatistics& statistics, std::int64_t today, int due);

  signals:
    void backRequested();

  private:
    void showChart(const std::vector<tDayActivity>& days, std::int64_t today);

    QLabel* laTotals_ = nullptr;
    QChartView* chDays_ = nullptr;
    QTreeWidget* twByTense_ = nullptr;
    QTreeWidget* twByVerb_ = nullptr;
    QTreeWidget* twWeakest_ = nullptr;
};
