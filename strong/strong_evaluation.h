// The strong player's evaluation of an undecided position, for the side to move: the weighted
// differences of the two sides' terms (strong/evaluation_terms.h) with the weights of
// strong/evaluation_weights.h for the board's size and its number of pieces, and a bonus for having
// the move. Without the
// bonus the evaluation favours the side that just moved, and lines of odd and even length disagree.
#pragma once

#include <cstdint>

#include "strong/evaluation_terms.h"

// The weights that a board of one size uses, for a crowded and for a sparse board: between those of
// the small and the large board, in proportion to its size.
struct BoardWeights {
    int32_t tempo[WEIGHT_PHASE_COUNT];
    int32_t term[WEIGHT_PHASE_COUNT][TERM_COUNT];
};

// weightsOfBoard() is the weights of a board of `size` (4 to 16).
const BoardWeights& weightsOfBoard(int size);

// strongEvaluation() is the value for the side to move. The position must be undecided: no side
// has all its pieces in one group.
int32_t strongEvaluation();
