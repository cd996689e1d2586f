// The measures of a side's position that the strong player's evaluation weighs, each worked out by
// a file of its own: the classic connection distance and obstruction (moves/evaluate.h), the kinds of
// moves (strong/mobility.h), the groups and quads (strong/quads.h), and how the pieces gather
// (strong/concentration.h). The evaluation is a weighted sum of their differences between the two
// sides; a tuning run finds the weights from games.
#pragma once

#include <cstdint>

enum Term {
    TERM_DISTANCE,          // connection distance: moves still needed to join the pieces (0..32)
    TERM_OBSTRUCTION,       // enemy pieces inside the bands of lines of the side's pieces
    TERM_MOVES,             // legal moves
    TERM_CAPTURES,          // legal moves that capture
    TERM_EDGE_MOVES,        // legal moves that land on the board's edge
    TERM_GROUPS,            // groups of touching pieces
    TERM_SPREAD,            // 16 x mean squared distance from the centre of mass
    TERM_CONCENTRATION,     // 16 x mean king distance from it beyond the least possible
    TERM_DECENTRALISATION,  // 16 x mean king distance from the board's middle
    TERM_CENTRE_OFFSET,     // 16 x king distance of the centre of mass from the board's middle
    TERM_EULER,             // 4 x Euler number: groups less holes, from the quads
    TERM_SOLID_QUADS,       // 2 x 2 windows with three or four of the side's pieces
    TERM_TOUCHING,          // pairs of the side's pieces that touch
    TERM_AREA,              // squares of the rectangle the pieces span
    TERM_COUNT
};

struct SideTerms {
    int32_t value[TERM_COUNT];
};

// The weight of a term depends on the board's size: the evaluation has a set of weights for a small
// board and one for a large board, and between the two each weight goes linearly with the size, so
// that a term may matter more on a large board than on a small one. Smaller boards take the small
// board's weights.
enum WeightBoard { SMALL_BOARD_WEIGHTS, LARGE_BOARD_WEIGHTS, WEIGHT_BOARD_COUNT };
constexpr int SMALL_WEIGHT_BOARD = 8, LARGE_WEIGHT_BOARD = 16;
constexpr int WEIGHT_BOARD_STEPS = LARGE_WEIGHT_BOARD - SMALL_WEIGHT_BOARD;

// largeBoardSteps() is how far a board of `size` lies from the small board toward the large one, in
// steps of one square (0 .. WEIGHT_BOARD_STEPS): its share of the large board's weights, in
// WEIGHT_BOARD_STEPS-ths.
constexpr int largeBoardSteps(int size) {
    return size <= SMALL_WEIGHT_BOARD ? 0 : size >= LARGE_WEIGHT_BOARD ? WEIGHT_BOARD_STEPS : size - SMALL_WEIGHT_BOARD;
}

// The weights depend on how crowded the board is, too: each board has a set of weights for a crowded
// board and one for a sparse board, and between the two each weight goes linearly with the number
// of pieces. What holds a side together among many pieces is not what does among a few.
enum WeightPhase { CROWDED_WEIGHTS, SPARSE_WEIGHTS, WEIGHT_PHASE_COUNT };

// The share of the sparse board's weights in a position, in parts of `whole`.
struct PhaseShare {
    int32_t sparse, whole;
};

// phaseShare() is the sparse board's share with `pieces` on a board of `size`: none while the pieces
// take 5/8 of the squares or more (the two rings of the fullest setup take 40 of 64), all of it from
// 1/8 down (8 pieces on 8 x 8), and in between in proportion.
constexpr PhaseShare phaseShare(int size, int pieces) {
    const int32_t whole = 4 * size * size, sparse = 5 * size * size - 8 * pieces;
    return {sparse < 0 ? 0 : sparse > whole ? whole : sparse, whole};
}

// termBit() is the term's bit in a set of terms; ALL_TERMS holds every term.
constexpr uint32_t termBit(int term) { return uint32_t{1} << term; }
constexpr uint32_t ALL_TERMS = (uint32_t{1} << TERM_COUNT) - 1;

// measureSides() measures the terms in `wanted` of both sides, side 0 into sides[0] and side 1 into
// sides[1], in the position as it is; the others are 0. A term of no weight costs nothing in the
// search. The terms of a side's own pieces alone are kept by the arrangement of those pieces, for
// the next time it comes up.
void measureSides(uint32_t wanted, SideTerms sides[2]);

// measureSidesAfresh() measures them all again, without what was kept: the twin that the tests
// compare measureSides() with.
void measureSidesAfresh(uint32_t wanted, SideTerms sides[2]);

// termName() is the term's name, as the tuning run writes it: "distance", "obstruction", ...
const char* termName(int term);
