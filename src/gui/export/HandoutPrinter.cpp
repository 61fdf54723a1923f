#include "gui/export/HandoutPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "handout/Handout.h"

namespace {

// Lines of a part: about a dozen A4 pages.
constexpr qint64 partLines = 600;

// The lines a block takes in print, roughly: its heading, and each group's
// caption and lines (a group of forms not in use says so on one line).
qint64 blockLines(const tHandout& handout, const tHandoutBlock& block, std::size_t fromGroup) {
    if (handout.choice.layout == tHandoutLayout::Grid)
        return 1;
    qint64 lines = fromGroup == 0 ? 1 : 0;
    for (std::size_t group = fromGroup; group < block.groups.size(); ++group)
        lines += 1 + std::max<qint64>(1, static_cast<qint64>(block.groups[group].lines.size()));
    return lines;
}

qint64 handoutLines(const tHandout& handout) {
    qint64 lines = 0;
    for (const tHandoutBlock& block : handout.blocks)
        lines += blockLines(handout, block, 0);
    return lines;
}

// The screen resolution QTextDocument::print measures its margins in.
qreal sourceDpi(bool horizontal) {
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
    return 100;
}

// A place in a handout: a block, and a group of it.
struct tPlace {
    std::size_t block = 0;
    std::size_t group = 0;
};

class tPagePrinter {
  public:
    tPagePrinter(QPagedPaintDevice& printer, const tPrintProgress& progress, qint64 total)
        : printer_(printer), progress_(progress), total_(std::max<qint64>(1, total)),
          ranges_(printer.pageRanges()) {}

    bool begin() {
        // As QTextDocument::print: a few millimetres for a printer without
        // margins, and 2 cm around the text.
        if (printer_.pageLayout().margins(QPageLayout::Millimeter).isNull())
            printer_.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        if (!painter_.begin(&printer_))
            return false;
        horizontalMargin_ = int((2 / 2.54) * sourceDpi(true));
        verticalMargin_ = int((2 / 2.54) * sourceDpi(false));
        body_ = QRectF(0, 0, printer_.width(), printer_.height());
        return body_.height() > 0 && body_.width() > 0;
    }

    bool end() { return painter_.end(); }

    // The part laid out for the page.
    std::unique_ptr<QTextDocument> layOut(const std::string& html) {
        auto document = std::make_unique<QTextDocument>();
        // No layout until the page size is set last: laid out once, not for
        // each setting.
        document->setPageSize(QSizeF(0, 0));
        document->documentLayout()->setPaintDevice(painter_.device());
        document->setHtml(QString::fromStdString(html));
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setLeftMargin(horizontalMargin_);
        frame.setRightMargin(horizontalMargin_);
        frame.setTopMargin(verticalMargin_);
        frame.setBottomMargin(verticalMargin_);
        document->rootFrame()->setFrameFormat(frame);
        document->setPageSize(body_.size());
        if (numberPlace_.isNull()) {
            const qreal dpiScaleX = printer_.logicalDpiX() / sourceDpi(true);
            const qreal dpiScaleY = printer_.logicalDpiY() / sourceDpi(false);
            numberPlace_ =
                QPointF(body_.width() - horizontalMargin_ * dpiScaleX,
                        body_.height() - verticalMargin_ * dpiScaleY +
                            QFontMetrics(document->defaultFont(), painter_.device()).ascent() +
                            5 * printer_.logicalDpiY() / 72.0);
        }
        return document;
    }

    qreal pageHeight() const { return body_.height(); }
    qreal topMargin() const { return verticalMargin_ * printer_.logicalDpiY() / sourceDpi(false); }

    // Within what the layout's fixed point can measure, with room to spare.
    static bool measurable(const QTextDocument& document) {
        const qreal height = document.size().height();
        return height > 0 && height < (qreal(std::numeric_limits<int>::max()) / 64) / 2;
    }

    // Page index of the document (from 0), with nothing below bottom drawn.
    // False when the page could not be started.
    bool paint(const QTextDocument& document, int index, qreal bottom) {
        ++number_;
        if (!ranges_.isEmpty() && !ranges_.contains(number_))
            return true;
        if (painted_ > 0 && !printer_.newPage())
            return false;
        ++painted_;
        const qreal top = index * body_.height();
        painter_.save();
        painter_.translate(body_.left(), body_.top() - top);
        const QRectF view(0, top, body_.width(), std::min(body_.height(), bottom - top));
        painter_.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on the paper whatever the system's text colour.
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter_, context);
        painter_.setClipping(false);
        painter_.setFont(document.defaultFont());
        const QString number = QString::number(number_);
        painter_.drawText(
            qRound(numberPlace_.x() - painter_.fontMetrics().horizontalAdvance(number)),
            qRound(numberPlace_.y() + top), number);
        painter_.restore();
        return true;
    }

    bool carryOn(qint64 done) { return !progress_ || progress_(std::min(done, total_), total_); }

    int painted() const { return painted_; }

  private:
    QPagedPaintDevice& printer_;
    const tPrintProgress& progress_;
    qint64 total_;
    QPageRanges ranges_;
    QPainter painter_;
    QRectF body_;
    QPointF numberPlace_;
    int horizontalMargin_ = 0;
    int verticalMargin_ = 0;
    int number_ = 0;  // pages so far, painted or not
    int painted_ = 0; // pages painted
};

// The groups' places in the order their captions (h3) stand in a part from
// start, and where each group begins: at its verb's heading (h2) for a first
// group, so the heading never stands alone at a page's foot.
std::vector<std::pair<tPlace, qreal>> groupTops(const tHandout& part, std::size_t skipGroups,
                                                std::size_t firstBlock,
                                                const QTextDocument& document) {
    std::vector<tPlace> places;
    for (std::size_t block = 0; block < part.blocks.size(); ++block)
        for (std::size_t group = block == 0 ? skipGroups : 0;
             group < part.blocks[block].groups.size(); ++group)
            places.push_back({firstBlock + block, group});
    std::vector<std::pair<tPlace, qreal>> tops;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    qreal heading = -1;
    for (QTextBlock text = document.begin(); text.isValid(); text = text.next()) {
        const int level = text.blockFormat().headingLevel();
        if (level == 2) {
            heading = layout->blockBoundingRect(text).top();
        } else if (level == 3 && tops.size() < places.size()) {
            const tPlace place = places[tops.size()];
            const qreal top = layout->blockBoundingRect(text).top();
            tops.emplace_back(place, place.group == 0 && heading >= 0 ? heading : top);
            heading = -1;
        }
    }
    return tops;
}

// The lines from one place up to a later one.
qint64 linesBetween(const tHandout& handout, tPlace from, tPlace to) {
    const std::size_t count = handout.blocks.size();
    qint64 lines = 0;
    for (std::size_t block = from.block; block < to.block && block < count; ++block)
        lines += blockLines(handout, handout.blocks[block], block == from.block ? from.group : 0);
    if (to.block < count && to.group > 0) {
        const tHandoutBlock& block = handout.blocks[to.block];
        lines += blockLines(handout, block, to.block == from.block ? from.group : 0) -
                 blockLines(handout, block, to.group);
    }
    return lines;
}

// The handout's blocks, a part at a time, from a new page. Each part but the
// last is painted up to the last group that begins on or before its last
// page, and the next part goes on from that group: the pages flow on as one
// document's would. offset is the work done before the handout.
bool printParts(const tHandout& handout, bool key, tPagePrinter& printer, qint64 offset,
                tPrintOutcome& outcome) {
    const bool grid = handout.choice.layout == tHandoutLayout::Grid;
    constexpr qreal whole = std::numeric_limits<qreal>::max();
    tPlace from;
    bool first = true;
    do {
        tHandout part;
        part.choice = handout.choice;
        qint64 lines = 0;
        std::size_t end = from.block;
        while (end < handout.blocks.size() && (end == from.block || lines < partLines)) {
            lines += blockLines(handout, handout.blocks[end], end == from.block ? from.group : 0);
            part.blocks.push_back(handout.blocks[end]);
            ++end;
        }
        const std::unique_ptr<QTextDocument> document =
            printer.layOut(writeHtmlPart(part, from.group, key && first));
        const int pages = document->pageCount();
        if (pages <= 0 || !printer.measurable(*document)) {
            outcome.failed = true;
            return false;
        }
        // Where the next part begins, and how far this one is painted.
        tPlace next{end, 0};
        qreal bottom = whole;
        int shown = pages;
        if (!grid && end < handout.blocks.size() && pages > 1) {
            const qreal lastPage = (pages - 1) * printer.pageHeight();
            for (const auto& [place, top] : groupTops(part, from.group, from.block, *document))
                if (top <= lastPage && (place.block != from.block || place.group != from.group)) {
                    next = place;
                    bottom = top;
                }
            if (bottom != whole) {
                shown = int(bottom / printer.pageHeight()) + 1;
                // A group pushed to the top of a page leaves nothing on it.
                if (bottom <= (shown - 1) * printer.pageHeight() + printer.topMargin() + 1)
                    --shown;
            }
            if (shown <= 0) {
                next = {end, 0};
                bottom = whole;
                shown = pages;
            }
        }
        const qint64 partDone = linesBetween(handout, from, next);
        for (int index = 0; index < shown; ++index) {
            if (!printer.paint(*document, index, bottom)) {
                outcome.failed = true;
                return false;
            }
            if (!printer.carryOn(offset + partDone * (index + 1) / shown)) {
                outcome.cancelled = true;
                return false;
            }
        }
        offset += partDone;
        from = next;
        first = false;
    } while (from.block < handout.blocks.size());
    return true;
}

} // namespace

tPrintOutcome printHandoutPages(const tHandout& handout, QPagedPaintDevice& printer,
                                const tPrintProgress& progress) {
    tPrintOutcome outcome;
    const bool withKey = handout.hasBlanks();
    const tHandout key = withKey ? answerKeyOf(handout) : tHandout();
    tPagePrinter pages(printer, progress, handoutLines(handout) + handoutLines(key));
    if (!pages.begin()) {
        outcome.failed = true;
        return outcome;
    }
    const bool whole = printParts(handout, false, pages, 0, outcome) &&
                       (!withKey || printParts(key, true, pages, handoutLines(handout), outcome));
    outcome.pages = pages.painted();
    if (!pages.end() || (whole && outcome.pages == 0))
        outcome.failed = true;
    return outcome;
}
