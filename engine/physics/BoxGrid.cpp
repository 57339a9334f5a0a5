#include "engine/physics/BoxGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// A box spanning more cells than this along either axis goes on the list every query sees.
constexpr int64_t kMaxCellsAcross = 8;
// Cells are this many times the typical box, so most boxes touch at most four cells.
constexpr float kCellsPerBox = 2.0f;
constexpr float kMinCellSide = 0.01f;

}  // namespace

bool BoxGrid::CellRange::TooWide() const {
    return maxX - minX >= kMaxCellsAcross || maxY - minY >= kMaxCellsAcross;
}

BoxGrid::CellRange BoxGrid::RangeOf(const GridBox& box) const {
    return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)};
}

uint32_t BoxGrid::BucketOf(int64_t x, int64_t y) const {
    uint64_t h =
        static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 32) & bucketMask_;
}

/// The median box side (a few huge boxes do not stretch the cells) times kCellsPerBox.
float BoxGrid::CellSideFor(const std::vector<GridBox>& boxes) {
    sides_.clear();
    for (const GridBox& b : boxes) sides_.push_back(std::max(b.max.x - b.min.x, b.max.y - b.min.y));
    auto middle = sides_.begin() + static_cast<std::ptrdiff_t>(sides_.size() / 2);
    std::nth_element(sides_.begin(), middle, sides_.end());
    float side = *middle * kCellsPerBox;
    return std::isfinite(side) ? std::max(side, kMinCellSide) : kMinCellSide;
}

void BoxGrid::Build(const std::vector<GridBox>& boxes) {
    boxCount_ = static_cast<uint32_t>(boxes.size());
    oversized_.clear();
    cellStart_.clear();
    cellItems_.clear();
    if (boxes.empty()) return;
    cellSide_ = CellSideFor(boxes);
    const uint32_t buckets = std::bit_ceil(std::max<uint32_t>(boxCount_ * 2, 16));
    bucketMask_ = buckets - 1;

    itemBuckets_.clear();
    itemBoxes_.clear();
    mins_.clear();
    for (const GridBox& box : boxes) mins_.push_back(box.min);
    for (uint32_t index = 0; index < boxCount_; ++index) {
        CellRange range = RangeOf(boxes[index]);
        if (range.TooWide()) {
            oversized_.push_back(index);
            continue;
        }
        const auto first = static_cast<std::ptrdiff_t>(itemBuckets_.size());
        for (int64_t y = range.minY; y <= range.maxY; ++y) {
            for (int64_t x = range.minX; x <= range.maxX; ++x) {
                // Two of the box's cells may share a bucket; it goes in once, so it is reported once.
                uint32_t bucket = BucketOf(x, y);
                if (std::find(itemBuckets_.begin() + first, itemBuckets_.end(), bucket) != itemBuckets_.end())
                    continue;
                itemBuckets_.push_back(bucket);
                itemBoxes_.push_back(index);
            }
        }
    }
    // Counting sort of the entries by bucket.
    cellStart_.assign(buckets + 1, 0);
    for (uint32_t bucket : itemBuckets_) ++cellStart_[bucket + 1];
    for (uint32_t b = 0; b < buckets; ++b) cellStart_[b + 1] += cellStart_[b];
    cellItems_.resize(itemBoxes_.size());
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < itemBoxes_.size(); ++i) cellItems_[fill_[itemBuckets_[i]]++] = itemBoxes_[i];
}

}  // namespace engine
