#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxGrid.h"

using namespace engine;

namespace {

GridBox BoxAt(Vec2 min, Vec2 size) {
    return {min, {min.x + size.x, min.y + size.y}};
}

/// How often the grid reports each box for `query`.
std::map<uint32_t, int> Reported(const BoxGrid& grid, const GridBox& query) {
    std::map<uint32_t, int> counts;
    grid.ForEachCandidate(query, [&](uint32_t index) { ++counts[index]; });
    return counts;
}

/// Small, large, huge, touching and negative-coordinate boxes: every overlapping box is
/// reported, each once.
TEST(BoxGridTest, ReportsEveryOverlapOnce) {
    Random random(11);
    std::vector<GridBox> boxes;
    for (int i = 0; i < 300; ++i) {
        float side = i % 50 == 0 ? random.Range(5.0f, 40.0f) : random.Range(0.05f, 1.5f);
        boxes.push_back(BoxAt({random.Range(-20.0f, 20.0f), random.Range(-20.0f, 20.0f)},
                              {side, random.Range(0.05f, 1.0f) * side}));
    }
    boxes.push_back(BoxAt({1.0f, 1.0f}, {0.0f, 0.0f}));  // a point on another box's corner
    boxes.push_back(BoxAt({0.0f, 0.0f}, {1.0f, 1.0f}));
    BoxGrid grid;
    grid.Build(boxes);
    for (uint32_t q = 0; q < boxes.size(); ++q) {
        std::map<uint32_t, int> counts = Reported(grid, boxes[q]);
        for (uint32_t other = 0; other < boxes.size(); ++other) {
            if (!boxes[q].Overlaps(boxes[other])) continue;
            ASSERT_EQ(counts[other], 1) << "query " << q << ", box " << other;
        }
    }
}

TEST(BoxGridTest, RebuildForgetsTheOldBoxes) {
    BoxGrid grid;
    grid.Build({BoxAt({0.0f, 0.0f}, {1.0f, 1.0f}), BoxAt({0.5f, 0.5f}, {1.0f, 1.0f})});
    grid.Build({BoxAt({10.0f, 10.0f}, {1.0f, 1.0f})});
    EXPECT_EQ(Reported(grid, BoxAt({0.0f, 0.0f}, {2.0f, 2.0f})).count(1), 0u);
    EXPECT_EQ(Reported(grid, BoxAt({10.5f, 10.5f}, {0.1f, 0.1f})).count(0), 1u);
    grid.Build({});
    EXPECT_TRUE(Reported(grid, BoxAt({10.5f, 10.5f}, {0.1f, 0.1f})).empty());
}

}  // namespace
