/*
 * Builds the envelope layout once from each row's lower neighbours, lets callers sum entries into
 * it, factors it in place into L, and solves with that L; factor() must succeed before solve(),
 * and add() only reaches cells inside the envelope fixed at construction.
 */
#include "simulation/envelope_cholesky.h"

#include <algorithm>
#include <cmath>
#include <utility>

EnvelopeMatrix::EnvelopeMatrix(std::size_t size, const std::vector<std::vector<std::size_t>>& below)
    : first_(size), start_(size + 1, 0)
{
    for (std::size_t i = 0; i < size; ++i) {
        first_[i] = i;
        if (i < below.size())
            for (const std::size_t j : below[i])
                first_[i] = std::min(first_[i], j);
        // Row i holds columns first_[i] to i; e.g. first_ = {0, 0, 1} gives start_ = {0, 1, 3, 5}.
        start_[i + 1] = start_[i] + (i - first_[i] + 1);
    }
    values_.assign(start_[size], 0.0);
}

void EnvelopeMatrix::add(std::size_t i, std::size_t j, double v)
{
    if (j > i)
        std::swap(i, j);
    at(i, j) += v;
}

bool EnvelopeMatrix::factor()
{
    const std::size_t size = first_.size();
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = first_[i]; j < i; ++j) {
            double sum = at(i, j);
            // Entries left of either row's first column are zero, so the sum starts at the later
            // one.
            for (std::size_t k = std::max(first_[i], first_[j]); k < j; ++k)
                sum -= at(i, k) * at(j, k);
            at(i, j) = sum / at(j, j);
        }
        double diagonal = at(i, i);
        for (std::size_t k = first_[i]; k < i; ++k)
            diagonal -= at(i, k) * at(i, k);
        // The negated test also rejects a NaN diagonal.
        if (!(diagonal > 0.0))
            return false;
        at(i, i) = std::sqrt(diagonal);
    }
    return true;
}

std::vector<double> EnvelopeMatrix::solve(std::vector<double> b) const
{
    const std::size_t size = first_.size();
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t k = first_[i]; k < i; ++k)
            b[i] -= at(i, k) * b[k];
        b[i] /= at(i, i);
    }
    // Back substitution with L transposed: each b[i] is finished first, then removed from the
    // earlier unknowns of row i.
    for (std::size_t i = size; i-- > 0;) {
        b[i] /= at(i, i);
        for (std::size_t k = first_[i]; k < i; ++k)
            b[k] -= at(i, k) * b[i];
    }
    return b;
}
