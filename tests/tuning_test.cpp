// The tuning of the evaluation: the positions a game record gives, each with the result for its side
// to move, and weights fitted to results that one term decides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/record.h"
#include "tuning/evaluation_tuning.h"

namespace {

// A game that side 1 wins with its first move: both undecided positions from the first on, each
// labelled for the side to move, the winner's 1 and the loser's 0.
TEST(Tuning, PositionsOfARecordCarryTheResultForTheSideToMove) {
    const std::string record = "[Size \"4\"]\n\n1. B1xD3 D2-B2 0-1\n";
    std::vector<TuningPosition> positions;
    ASSERT_EQ(collectPositions(record, 0, positions), "");
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].result, 0.0);
    EXPECT_EQ(positions[1].result, 1.0);
    EXPECT_EQ(positions[0].largeShare, 0.0);
    // The 8 pieces of 4 x 4 and then 7 after the capture: (80 - 64) / 64 and (80 - 56) / 64.
    EXPECT_EQ(positions[0].sparseShare, 0.25);
    EXPECT_EQ(positions[1].sparseShare, 0.375);
    positions.clear();
    ASSERT_EQ(collectPositions(record, 1, positions), "");
    EXPECT_EQ(positions.size(), 1u);
    positions.clear();
    ASSERT_EQ(collectPositions("[Size \"6\"]\n\n1. B1-B3 *\n", 0, positions), "");
    EXPECT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].result, 0.5);
    positions.clear();
    ASSERT_EQ(collectPositions("[Size \"12\"]\n\n1. B1-B3 *\n", 0, positions), "");
    EXPECT_EQ(positions[0].largeShare, 0.5);
    EXPECT_NE(collectPositions("1. B1-B4 *", 0, positions), "");
}

// Results that the difference in moves alone decides: tuning gives that term a large positive weight
// and leaves the terms that tell nothing near nought, and the prediction improves.
TEST(Tuning, WeightsFollowTheTermThatDecidesTheResults) {
    std::vector<TuningPosition> positions;
    for (int moves = -10; moves <= 10; ++moves)
        for (int noise = 0; noise < 5; ++noise) {
            TuningPosition p{};
            p.difference[TERM_MOVES] = moves;
            p.difference[TERM_AREA] = (noise * 7) % 5 - 2;  // unrelated to the result
            p.result = moves > 0 ? 1.0 : moves < 0 ? 0.0 : 0.5;
            positions.push_back(p);
        }
    Weights start{};
    start.term[SMALL_BOARD_WEIGHTS][CROWDED_WEIGHTS][TERM_MOVES] = 1;
    const double scale = fitScale(positions, start);
    const double before = predictionError(positions, start, scale);
    const Weights tuned = tuneWeights(positions, start, scale, 500, ~0u);
    EXPECT_LT(predictionError(positions, tuned, scale), before / 2);
    const double* fitted = tuned.term[SMALL_BOARD_WEIGHTS][CROWDED_WEIGHTS];
    EXPECT_GT(fitted[TERM_MOVES], 5.0);
    EXPECT_LT(std::abs(fitted[TERM_AREA]), fitted[TERM_MOVES] / 10);
    // No position lies on the large board or on a sparse one: their weights stay as they were.
    EXPECT_EQ(tuned.term[LARGE_BOARD_WEIGHTS][CROWDED_WEIGHTS][TERM_MOVES], 0.0);
    EXPECT_EQ(tuned.term[SMALL_BOARD_WEIGHTS][SPARSE_WEIGHTS][TERM_MOVES], 0.0);
    // A term held fixed keeps its weight.
    const Weights held = tuneWeights(positions, start, scale, 500, ~0u & ~(1u << TERM_MOVES));
    EXPECT_EQ(held.term[SMALL_BOARD_WEIGHTS][CROWDED_WEIGHTS][TERM_MOVES], 1.0);
}

// Results that one term decides on the small board and another on the large one, or on a crowded
// board and a sparse one, with positions on both and halfway: each set of weights follows its own
// deciding term.
TEST(Tuning, EachSetOfWeightsFollowsTheResultsOfItsPositions) {
    struct Case {
        bool byPhase;  // the two kinds of positions differ in phase, or else in board
        int first[2], second[2];  // board and phase of the sets that moves and area decide
    };
    for (const Case& c : {Case{false, {SMALL_BOARD_WEIGHTS, CROWDED_WEIGHTS}, {LARGE_BOARD_WEIGHTS, CROWDED_WEIGHTS}},
                          Case{true, {SMALL_BOARD_WEIGHTS, CROWDED_WEIGHTS}, {SMALL_BOARD_WEIGHTS, SPARSE_WEIGHTS}}}) {
        std::vector<TuningPosition> positions;
        for (double share : {0.0, 0.5, 1.0})
            for (int moves = -4; moves <= 4; ++moves)
                for (int area = -4; area <= 4; ++area) {
                    TuningPosition p{};
                    (c.byPhase ? p.sparseShare : p.largeShare) = share;
                    p.difference[TERM_MOVES] = moves;
                    p.difference[TERM_AREA] = area;
                    const double deciding = (1 - share) * moves + share * area;
                    p.result = deciding > 0 ? 1.0 : deciding < 0 ? 0.0 : 0.5;
                    positions.push_back(p);
                }
        const Weights tuned = tuneWeights(positions, Weights{}, 1.0, 1000, ~0u);
        const double* first = tuned.term[c.first[0]][c.first[1]];
        const double* second = tuned.term[c.second[0]][c.second[1]];
        EXPECT_GT(first[TERM_MOVES], 5 * std::abs(first[TERM_AREA])) << c.byPhase;
        EXPECT_GT(second[TERM_AREA], 5 * std::abs(second[TERM_MOVES])) << c.byPhase;
    }
}

}  // namespace
