#pragma once

#include "engine/component.hpp"

#include <string_view>

/// The review prompt. In the mobile variant it comes once, after a quarter of an hour in one stay; that it has come is
/// stored as "feedpanel".
class Feedback : public engine::Component {
public:
    engine::Link<engine::Object> feedBackPanel;

    void ClosePan();

private:
    void on_start() override;
    engine::Task prompt_later();
};

/// Copies the support address to the clipboard.
class CopyText : public engine::Component {
public:
    explicit CopyText(std::string_view address) : address_(address) {}

    void CopyTexts();

private:
    std::string_view address_;
};
