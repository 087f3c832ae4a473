#pragma once

#include <cstddef>
#include <vector>

// A symmetric positive definite matrix kept by its envelope: each row from
// its first non-zero entry to the diagonal. Factored in place (Cholesky,
// L L^T), the fill stays inside the envelope, so a network whose nodes are
// numbered with their neighbours near them solves in little more than
// linear time.
class EnvelopeMatrix {
public:
    // Row i's non-zero entries left of the diagonal are at the columns
    // below[i] (any order, repeats allowed).
    EnvelopeMatrix(std::size_t size, const std::vector<std::vector<std::size_t>>& below);

    // Adds v at (i, j) and, by symmetry, at (j, i); j inside i's envelope.
    void add(std::size_t i, std::size_t j, double v);

    // False when the matrix is not positive definite (a part of the network
    // without a fixed head, say).
    bool factor();

    // The solution of A x = b after factor().
    std::vector<double> solve(std::vector<double> b) const;

private:
    double& at(std::size_t i, std::size_t j) { return values_[start_[i] + (j - first_[i])]; }
    double at(std::size_t i, std::size_t j) const { return values_[start_[i] + (j - first_[i])]; }

    std::vector<std::size_t> first_; // a row's first column
    std::vector<std::size_t> start_; // a row's first entry in values_
    std::vector<double> values_;
};
