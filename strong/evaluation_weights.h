// The weights of the strong player's evaluation, in evaluation units (1024 for a step of connection
// distance) per unit of each term (strong/evaluation_terms.h), and the bonus of the side to move, on
// the small board and on the large one (a board between takes weights between them).
// The small board's weights were written by tarnwick-tune, which scripts/tune-evaluation.sh runs on
// the strong player's own games on 8 x 8: fitted to 66025 positions of 2002 games,
// predicting each game's result as 1 / (1 + exp(-value / 4611)); the mean squared error of the
// prediction went from 0.16391 with the weights before to 0.15548. The large board keeps the
// weights of the evaluation before the tuning (connection distance, obstruction, moves and spread):
// the weights fitted to games of every size played worse on 12 x 12 and 16 x 16 than these.
#pragma once

#include <cstdint>

#include "strong/evaluation_terms.h"

constexpr int32_t TEMPO_WEIGHTS[WEIGHT_BOARD_COUNT] = {1810, 2000};
constexpr int32_t TERM_WEIGHTS[WEIGHT_BOARD_COUNT][TERM_COUNT] = {
    {  // 8 x 8: fitted
        -1,  // distance
        -358,  // obstruction
        259,  // moves
        328,  // captures
        -243,  // edge_moves
        -77,  // groups
        -67,  // spread
        -630,  // concentration
        203,  // decentralisation
        -43,  // centre_offset
        -173,  // euler
        164,  // solid_quads
        -165,  // touching
        111,  // area
    },
    {  // 16 x 16: the weights before the tuning
        -1024,  // distance
        -512,   // obstruction
        1,      // moves
        0,      // captures
        0,      // edge_moves
        0,      // groups
        -64,    // spread
        0,      // concentration
        0,      // decentralisation
        0,      // centre_offset
        0,      // euler
        0,      // solid_quads
        0,      // touching
        0,      // area
    },
};
