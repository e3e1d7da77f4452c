/*
 * Shows a one-time prompt after a timed wait, and copies an address to the clipboard on request.
 */
#include "economy/ui/feedback.hpp"

#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "rewards/variant_switch.hpp"

namespace {

constexpr std::string_view key = "feedpanel";

}  // namespace

void Feedback::on_start() {
    const bool alreadyShown = engine::settings().get_string(key) == "true";
    if (!alreadyShown && !AdsControler::instance->CheckYandex())
        start(prompt_later());
}

engine::Task Feedback::prompt_later() {
    // The mark is stored only after the prompt is shown, so leaving earlier starts the full wait
    // again next time.
    co_await engine::real_time(900);
    feedBackPanel->show();
    engine::settings().set_string(key, "true");
}

void Feedback::ClosePan() {
    feedBackPanel->hide();
}

void CopyText::CopyTexts() {
    engine::platform().copy_text(address_);
    engine::log("Копирование Работает");
}
