#pragma once

/// What a rare coin, one of its items or one of its grades costs.
struct RarePrice {
    double gold = 0;
    double knowledge = 0;
    double rating = 0;
    double weight = 0;  ///< Rating weight.

    bool affordable() const;
    /// Pays and rewrites the counters; false, and nothing changes, if a balance falls short. No statistic counts the
    /// payment, and the income feels it only at the rating's next recomputation.
    [[nodiscard]] bool pay() const;
};
