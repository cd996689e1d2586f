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
            for (int phase = 0; phase < WEIGHT_PHASE_COUNT; ++phase) {
                of[size].tempo[phase] = between(TEMPO_WEIGHTS[SMALL_BOARD_WEIGHTS][phase],
                                                TEMPO_WEIGHTS[LARGE_BOARD_WEIGHTS][phase], steps);
                for (int k = 0; k < TERM_COUNT; ++k)
                    of[size].term[phase][k] = between(TERM_WEIGHTS[SMALL_BOARD_WEIGHTS][phase][k],
                                                      TERM_WEIGHTS[LARGE_BOARD_WEIGHTS][phase][k], steps);
            }
        }
    }
};
constexpr WeightsBySize weightsBySize;

// WEIGHTED_TERMS is the set of terms of some weight on some board: the search measures only these.
constexpr uint32_t weightedTerms() {
    uint32_t terms = 0;
    for (int board = 0; board < WEIGHT_BOARD_COUNT; ++board)
        for (int phase = 0; phase < WEIGHT_PHASE_COUNT; ++phase)
            for (int k = 0; k < TERM_COUNT; ++k)
                if (TERM_WEIGHTS[board][phase][k] != 0) terms |= termBit(k);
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
    int64_t crowded = weights.tempo[CROWDED_WEIGHTS], sparse = weights.tempo[SPARSE_WEIGHTS];
    for (int k = 0; k < TERM_COUNT; ++k) {
        const int32_t difference = mine.value[k] - theirs.value[k];
        crowded += weights.term[CROWDED_WEIGHTS][k] * difference;
        sparse += weights.term[SPARSE_WEIGHTS][k] * difference;
    }
    // Where the two sets are equal (the large board's), the mix is that value exactly.
    const PhaseShare share = phaseShare(game.boardSize, game.pieceCount[0] + game.pieceCount[1]);
    return static_cast<int32_t>((crowded * (share.whole - share.sparse) + sparse * share.sparse) / share.whole);
}
