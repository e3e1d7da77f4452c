#pragma once

#include "engine/object.hpp"

/// Hides the object that carries it.
class CloseButton : public engine::Component {
public:
    void Close() { object().hide(); }
};
