#include "strong/strong_evaluation.h"

#include "position/game_state.h"
#include "strong/evaluation_weights.h"

namespace {

// between() is the weight `steps` of WEIGHT_BOARD_STEPS of the way from `small` to `large`, rounded
// to the nearest whole unit.
constexpr int32_t between(int32_t small, int32_t large, int steps) {
    const int32_t sum = small * (WEIGHT_BOARD_STEPS - steps) + large * steps;
    const int32_t half = WEIGHT_BOARD_STEPS / 2;
    return sum >= 0 ? (sum + half) / WEIGHT_BOARD_STEPS : -((half - sum) / WEIGHT_BOARD_STEPS);
}

// The weights of every board size, worked out once.
struct WeightsBySize {
    BoardWeights of[MAX_BOARD_SIZE + 1];
    constexpr WeightsBySize() : of() {
        for (int size = 0; size <= MAX_BOARD_SIZE; ++size) {
            const int steps = largeBoardSteps(size);
            of[size].tempo = between(TEMPO_WEIGHTS[SMALL_BOARD_WEIGHTS], TEMPO_WEIGHTS[LARGE_BOARD_WEIGHTS], steps);
            for (int k = 0; k < TERM_COUNT; ++k)
                of[size].term[k] =
                    between(TERM_WEIGHTS[SMALL_BOARD_WEIGHTS][k], TERM_WEIGHTS[LARGE_BOARD_WEIGHTS][k], steps);
        }
    }
};
constexpr WeightsBySize weightsBySize;

// WEIGHTED_TERMS is the set of terms of some weight on some board: the search measures only these.
constexpr uint32_t weightedTerms() {
    uint32_t terms = 0;
    for (int k = 0; k < TERM_COUNT; ++k)
        if (TERM_WEIGHTS[SMALL_BOARD_WEIGHTS][k] != 0 || TERM_WEIGHTS[LARGE_BOARD_WEIGHTS][k] != 0)
            terms |= termBit(k);
    return terms;
}
constexpr uint32_t WEIGHTED_TERMS = weightedTerms();

}  // namespace

const BoardWeights& weightsOfBoard(int size) { return weightsBySize.of[size]; }

int32_t strongEvaluation() {
    const int q = game.sideToMove;
    SideTerms sides[2];
    measureSides(WEIGHTED_TERMS, sides);
    const SideTerms &mine = sides[q], &theirs = sides[q ^ 1];
    const BoardWeights& weights = weightsBySize.of[game.boardSize];
    int32_t value = weights.tempo;
    for (int k = 0; k < TERM_COUNT; ++k) value += weights.term[k] * (mine.value[k] - theirs.value[k]);
    return value;
}
