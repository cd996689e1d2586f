// The weights of the strong player's evaluation, in evaluation units (1024 for a step of connection
// distance) per unit of each term (strong/evaluation_terms.h), and the bonus of the side to move, on
// the small board and on the large one (a board between takes weights between them), each for a
// crowded and for a sparse board (a number of pieces between takes weights between them).
// The small board's weights were written by tarnwick-tune, which scripts/tune-evaluation.sh runs on
// the strong player's own games on 8 x 8: fitted to 139203 positions of 4000 games,
// predicting each game's result as 1 / (1 + exp(-value / 4738)); the mean squared error of the
// prediction went from 0.15475 with the weights before (one set for crowded and sparse) to 0.14764.
// The large board keeps the weights of the evaluation before the tuning (connection distance,
// obstruction, moves and spread), crowded and sparse alike: the weights fitted to games of every size
// played worse on 12 x 12 and 16 x 16 than these.
#pragma once

#include <cstdint>

#include "strong/evaluation_terms.h"

constexpr int32_t TEMPO_WEIGHTS[WEIGHT_BOARD_COUNT][WEIGHT_PHASE_COUNT] = {{1762, 1890}, {2000, 2000}};
constexpr int32_t TERM_WEIGHTS[WEIGHT_BOARD_COUNT][WEIGHT_PHASE_COUNT][TERM_COUNT] = {
    {  // 8 x 8: fitted
        {  // crowded
            269,  // distance
            -412,  // obstruction
            418,  // moves
            819,  // captures
            -512,  // edge_moves
            643,  // groups
            252,  // spread
            -1764,  // concentration
            -42,  // decentralisation
            -85,  // centre_offset
            -102,  // euler
            -44,  // solid_quads
            -127,  // touching
            279,  // area
        },
        {  // sparse
            -468,  // distance
            -292,  // obstruction
            208,  // moves
            310,  // captures
            -119,  // edge_moves
            -203,  // groups
            -218,  // spread
            8,  // concentration
            49,  // decentralisation
            94,  // centre_offset
            -100,  // euler
            -702,  // solid_quads
            542,  // touching
            65,  // area
        },
    },
    {  // 16 x 16: kept as they were, as no position was on a board that weighs them
        {  // crowded
            -1024,  // distance
            -512,  // obstruction
            1,  // moves
            0,  // captures
            0,  // edge_moves
            0,  // groups
            -64,  // spread
            0,  // concentration
            0,  // decentralisation
            0,  // centre_offset
            0,  // euler
            0,  // solid_quads
            0,  // touching
            0,  // area
        },
        {  // sparse
            -1024,  // distance
            -512,  // obstruction
            1,  // moves
            0,  // captures
            0,  // edge_moves
            0,  // groups
            -64,  // spread
            0,  // concentration
            0,  // decentralisation
            0,  // centre_offset
            0,  // euler
            0,  // solid_quads
            0,  // touching
            0,  // area
        },
    },
};
