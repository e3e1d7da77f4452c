#pragma once

#include "engine/component.hpp"

/// The payment window of the ancient coins' shop.
class ConfirmPurchase : public engine::Component {
public:
    static inline bool& confirmPurchase = engine::class_wide(false);  ///< A coin has been bought in this visit.
};
