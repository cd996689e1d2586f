#include "tuning/evaluation_tuning.h"

#include <cmath>

#include "position/game_state.h"
#include "position/history.h"
#include "records/record.h"

std::string collectPositions(const std::string& recordText, int firstPly, std::vector<TuningPosition>& positions) {
    GameRecord record;
    RecordError error;
    if (!readRecord(recordText, record, error)) return describeRecordError(error);
    loadRecord(record);
    const int won = winner();
    while (game.historyPosition > 0) undoStep();
    for (size_t ply = 0; ply < record.moves.size(); ++ply) {
        if (static_cast<int>(ply) >= firstPly && winner() < 0) {
            const int side = game.sideToMove;
            SideTerms sides[2];
            measureSides(ALL_TERMS, sides);
            TuningPosition p;
            for (int k = 0; k < TERM_COUNT; ++k) p.difference[k] = sides[side].value[k] - sides[side ^ 1].value[k];
            p.result = won < 0 ? 0.5 : won == side ? 1.0 : 0.0;
            p.largeShare = static_cast<double>(largeBoardSteps(game.boardSize)) / WEIGHT_BOARD_STEPS;
            const PhaseShare phase = phaseShare(game.boardSize, game.pieceCount[0] + game.pieceCount[1]);
            p.sparseShare = static_cast<double>(phase.sparse) / phase.whole;
            positions.push_back(p);
        }
        redoStep();
    }
    return "";
}

namespace {

// The weights as one vector of parameters: parameter (b, h, k) is board b's weight of term k in
// phase h, and (b, h, TERM_COUNT) its tempo. Each weighs a feature of the position: the term's
// difference (1 for the tempo) times the board's share and the phase's share.
constexpr int FEATURES = TERM_COUNT + 1;
constexpr int SETS = WEIGHT_BOARD_COUNT * WEIGHT_PHASE_COUNT;
constexpr int PARAMETERS = SETS * FEATURES;

inline double boardShareOf(const TuningPosition& p, int board) {
    return board == LARGE_BOARD_WEIGHTS ? p.largeShare : 1 - p.largeShare;
}

inline double phaseShareOf(const TuningPosition& p, int phase) {
    return phase == SPARSE_WEIGHTS ? p.sparseShare : 1 - p.sparseShare;
}

// shareOf() is the share of a set of weights, set = board * WEIGHT_PHASE_COUNT + phase.
inline double shareOf(const TuningPosition& p, int set) {
    return boardShareOf(p, set / WEIGHT_PHASE_COUNT) * phaseShareOf(p, set % WEIGHT_PHASE_COUNT);
}

inline double featureOf(const TuningPosition& p, int parameter) {
    const int k = parameter % FEATURES;
    return shareOf(p, parameter / FEATURES) * (k == TERM_COUNT ? 1.0 : p.difference[k]);
}

double& parameterOf(Weights& w, int parameter) {
    const int set = parameter / FEATURES, k = parameter % FEATURES;
    const int board = set / WEIGHT_PHASE_COUNT, phase = set % WEIGHT_PHASE_COUNT;
    return k == TERM_COUNT ? w.tempo[board][phase] : w.term[board][phase][k];
}

double valueOf(const TuningPosition& p, const Weights& w) {
    double v = 0;
    for (int set = 0; set < SETS; ++set) {
        const int board = set / WEIGHT_PHASE_COUNT, phase = set % WEIGHT_PHASE_COUNT;
        double sum = w.tempo[board][phase];
        for (int k = 0; k < TERM_COUNT; ++k) sum += w.term[board][phase][k] * p.difference[k];
        v += shareOf(p, set) * sum;
    }
    return v;
}

double sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

}  // namespace

double predictionError(const std::vector<TuningPosition>& positions, const Weights& weights, double scale) {
    double sum = 0;
    for (const TuningPosition& p : positions) {
        const double miss = p.result - sigmoid(valueOf(p, weights) / scale);
        sum += miss * miss;
    }
    return positions.empty() ? 0 : sum / positions.size();
}

// fitScale() searches the logarithm of the scale by golden sections: the error is smooth and has
// one minimum in it.
double fitScale(const std::vector<TuningPosition>& positions, const Weights& weights) {
    double low = std::log(10.0), high = std::log(1e7);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = high - ratio * (high - low), b = low + ratio * (high - low);
        if (predictionError(positions, weights, std::exp(a)) < predictionError(positions, weights, std::exp(b))) high = b;
        else low = a;
    }
    return std::exp((low + high) / 2);
}

// tuneWeights() descends with the Adam rule, each weight in units of its feature's spread, so that
// terms of very different sizes (a count of moves, a sixteenth of a square) learn at one pace. A
// feature that no position has (a board or phase of no position) has no gradient and keeps its weight.
Weights tuneWeights(const std::vector<TuningPosition>& positions, Weights start, double scale, int steps,
                    unsigned free) {
    constexpr double RATE = 0.01, DECAY = 1e-5, BETA1 = 0.9, BETA2 = 0.999, EPSILON = 1e-12;
    const size_t n = positions.size();
    if (n == 0) return start;
    double spread[PARAMETERS];
    bool tuned[PARAMETERS];
    for (int j = 0; j < PARAMETERS; ++j) {
        double squares = 0;
        for (const TuningPosition& p : positions) squares += featureOf(p, j) * featureOf(p, j);
        spread[j] = std::sqrt(squares / n);
        const int k = j % FEATURES;
        tuned[j] = spread[j] > 0 && (k == TERM_COUNT || (free & (1u << k)));
        if (spread[j] == 0) spread[j] = 1;
    }
    // The features in units of their spread, worked out once: a row of PARAMETERS per position.
    std::vector<double> features(n * PARAMETERS);
    for (size_t i = 0; i < n; ++i)
        for (int j = 0; j < PARAMETERS; ++j) features[i * PARAMETERS + j] = featureOf(positions[i], j) / spread[j];
    // u: the weights in units of spread / scale.
    double u[PARAMETERS], m[PARAMETERS] = {}, v[PARAMETERS] = {};
    for (int j = 0; j < PARAMETERS; ++j) u[j] = parameterOf(start, j) * spread[j] / scale;
    for (int step = 1; step <= steps; ++step) {
        double gradient[PARAMETERS] = {};
        for (size_t i = 0; i < n; ++i) {
            const double* f = &features[i * PARAMETERS];
            double x = 0;
            for (int j = 0; j < PARAMETERS; ++j) x += u[j] * f[j];
            const double s = sigmoid(x);
            const double g = -2 * (positions[i].result - s) * s * (1 - s) / n;
            for (int j = 0; j < PARAMETERS; ++j) gradient[j] += g * f[j];
        }
        for (int j = 0; j < PARAMETERS; ++j) {
            if (!tuned[j]) continue;
            const double grad = gradient[j] + DECAY * u[j];
            m[j] = BETA1 * m[j] + (1 - BETA1) * grad;
            v[j] = BETA2 * v[j] + (1 - BETA2) * grad * grad;
            const double mHat = m[j] / (1 - std::pow(BETA1, step)), vHat = v[j] / (1 - std::pow(BETA2, step));
            u[j] -= RATE * mHat / (std::sqrt(vHat) + EPSILON);
        }
    }
    Weights result = start;
    for (int j = 0; j < PARAMETERS; ++j) parameterOf(result, j) = u[j] * scale / spread[j];
    return result;
}
