#include "strong/strong_evaluation.h"

#include "position/game_state.h"
#include "strong/evaluation_terms.h"
#include "strong/evaluation_weights.h"

int32_t strongEvaluation() {
    const int q = game.sideToMove;
    SideTerms sides[2];
    measureSides(WEIGHTED_TERMS, sides);
    const SideTerms &mine = sides[q], &theirs = sides[q ^ 1];
    int32_t value = TEMPO_WEIGHT;
    for (int k = 0; k < TERM_COUNT; ++k) value += TERM_WEIGHTS[k] * (mine.value[k] - theirs.value[k]);
    return value;
}
