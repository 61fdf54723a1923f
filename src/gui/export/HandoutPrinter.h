#pragma once
// Paints a handout onto a printer's or a PDF's pages a part at a time. Qt's
// text layout measures in 26.6 fixed point: one document taller than about
// 33 million device pixels (some 2,400 A4 pages at the 1,200 dpi of a PDF)
// overflows, and QTextDocument::print then gives a single blank page. A part
// of a dozen pages is far from that, lays out in a moment, and lets the
// window answer and show progress between pages.

#include <QtGlobal>

#include <functional>

class QPagedPaintDevice;
struct tHandout;

// Called after each page with the work done and the whole (in printed
// lines); false stops the printing.
using tPrintProgress = std::function<bool(qint64 done, qint64 total)>;

struct tPrintOutcome {
    int pages = 0;          // pages painted
    bool cancelled = false; // progress said stop
    bool failed = false;    // the painter would not start or a page came out empty
};

// The sheet, then the answer key of a worksheet from a new page; every page
// numbered at its foot. Only the printer's page ranges are painted, when it
// has any.
tPrintOutcome printHandoutPages(const tHandout& handout, QPagedPaintDevice& printer,
                                const tPrintProgress& progress = {});
