// Tuning the strong player's evaluation from games: the positions of game records, each with the
// terms of both sides and the game's result, and the weights that make the evaluation predict the
// results best. The weight of a term is what it is worth in the search's units.
#pragma once

#include <string>
#include <vector>

#include "strong/evaluation_terms.h"

// One position for the tuning: the side to move's terms less the other side's, how the game ended
// for the side to move (1 won, 0 lost, 0.5 unfinished), the share of the large board's weights in
// the evaluation on its board (0 on the small board, 1 on the large one) and the share of the sparse
// board's weights with its number of pieces (0 on a crowded board, 1 on a sparse one).
struct TuningPosition {
    double difference[TERM_COUNT];
    double result;
    double largeShare;
    double sparseShare;
};

// collectPositions() reads a game record and adds its undecided positions from ply `firstPly` on.
// Returns "" or why the record was refused.
std::string collectPositions(const std::string& recordText, int firstPly, std::vector<TuningPosition>& positions);

// Weights of the evaluation, for the small and the large board, each crowded and sparse: the bonus
// of the side to move and one weight per term.
struct Weights {
    double tempo[WEIGHT_BOARD_COUNT][WEIGHT_PHASE_COUNT];
    double term[WEIGHT_BOARD_COUNT][WEIGHT_PHASE_COUNT][TERM_COUNT];
};

// predictionError() is the mean squared difference between the results and the win probability
// that the weights predict, 1 / (1 + exp(-value / scale)).
double predictionError(const std::vector<TuningPosition>& positions, const Weights& weights, double scale);

// fitScale() is the scale under which the weights predict the results best: the units of the
// evaluation translated into chances of winning.
double fitScale(const std::vector<TuningPosition>& positions, const Weights& weights);

// tuneWeights() improves the weights by gradient descent on the prediction error under a fixed
// scale, `steps` steps, with a little weight decay toward 0 so that a term that tells nothing gets
// no weight. Terms outside `free` keep their weights; so does a set of weights that no position
// weighs.
Weights tuneWeights(const std::vector<TuningPosition>& positions, Weights start, double scale, int steps,
                    unsigned free);
