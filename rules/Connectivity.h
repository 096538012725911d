// Which pieces of copper are one conductor (a net): pieces that touch or overlap on one
// copper layer, and the copper of a plated hole on every layer, which its plating joins.
#pragma once

#include <cstddef>
#include <vector>

class Connectivity {
public:
    explicit Connectivity(std::size_t elements = 0);

    // The two elements are one net from now on.
    void Join(std::size_t a, std::size_t b);
    // Settles every element's net; NetOf and NetCount read it.
    void Finish();

    // A number shared by every element of one net, from 0 to NetCount() - 1.
    std::size_t NetOf(std::size_t element) const { return nets_[element]; }
    std::size_t NetCount() const { return netCount_; }

private:
    std::size_t Root(std::size_t element);

    std::vector<std::size_t> parent_;
    std::vector<std::size_t> nets_;
    std::size_t netCount_ = 0;
};
