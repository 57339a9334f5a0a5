#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box by its corners (world units).
struct GridBox {
    Vec2 min;
    Vec2 max;

    bool Overlaps(const GridBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// A uniform grid over boxes, rebuilt from scratch whenever the boxes move, that lists the boxes
/// near a query box in time proportional to the boxes found: the cost of finding all overlaps
/// grows with the number of boxes, not faster. Cells live in a hash table sized from the box
/// count, so the grid needs no bounds. The cell side follows the typical box; boxes much larger
/// than that sit in a list every query sees. Every box overlapping the query is reported once;
/// boxes that do not overlap may be reported too, so callers test them. The storage is kept
/// between builds, so rebuilding does not allocate once the grid has seen its largest count.
class BoxGrid {
public:
    /// Replaces the boxes; indices into `boxes` are what queries report.
    void Build(const std::vector<GridBox>& boxes);

    /// Calls `visit(index)` for every box that may overlap `box`.
    template <class Visit>
    void ForEachCandidate(const GridBox& box, Visit&& visit) const {
        if (cellStart_.empty()) return;
        CellRange range = RangeOf(box);
        if (range.TooWide()) {
            for (uint32_t index = 0; index < boxCount_; ++index) visit(index);
            return;
        }
        for (uint32_t index : oversized_) visit(index);
        for (int64_t y = range.minY; y <= range.maxY; ++y) {
            for (int64_t x = range.minX; x <= range.maxX; ++x) {
                uint32_t bucket = BucketOf(x, y);
                for (uint32_t i = cellStart_[bucket]; i < cellStart_[bucket + 1]; ++i) {
                    uint32_t index = cellItems_[i];
                    // Two overlapping boxes share several cells; only the one holding the lower
                    // corner of their overlap reports the pair.
                    Vec2 overlapMin{std::max(box.min.x, mins_[index].x), std::max(box.min.y, mins_[index].y)};
                    if (CellOf(overlapMin.x) == x && CellOf(overlapMin.y) == y) visit(index);
                }
            }
        }
    }

private:
    struct CellRange {
        int64_t minX, minY, maxX, maxY;
        bool TooWide() const;
    };

    CellRange RangeOf(const GridBox& box) const;
    int64_t CellOf(float v) const { return static_cast<int64_t>(std::floor(v / cellSide_)); }
    uint32_t BucketOf(int64_t x, int64_t y) const;
    float CellSideFor(const std::vector<GridBox>& boxes);

    float cellSide_ = 1.0f;
    uint32_t boxCount_ = 0;
    uint32_t bucketMask_ = 0;
    std::vector<uint32_t> cellStart_;  // bucket b holds cellItems_[cellStart_[b], cellStart_[b + 1])
    std::vector<uint32_t> cellItems_;
    std::vector<uint32_t> oversized_;
    std::vector<Vec2> mins_;             // the lower corner of each box
    std::vector<uint32_t> itemBuckets_;  // scratch: the bucket of each (box, cell) entry
    std::vector<uint32_t> itemBoxes_;
    std::vector<uint32_t> fill_;  // scratch: the next free slot of each bucket
    std::vector<float> sides_;
};

}  // namespace engine
