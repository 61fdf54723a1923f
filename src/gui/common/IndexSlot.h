#pragma once
// Qt counts rows, columns and items with int (qsizetype for its lists); the
// standard containers behind them count with std::size_t. Where a Qt index
// is used as a position it is never negative, and this says so where it
// crosses over.

#include <cassert>
#include <cstddef>

inline std::size_t slotOf(long long index) {
    assert(index >= 0);
    return static_cast<std::size_t>(index);
}
