/*
 * Settles the language at start and writes it into the labels. on_start stores the system's
 * language if none is stored, then shows the stored one; choose shows first and stores afterwards.
 * Both go through show, which sets langv before anything is rewritten, so a listener of applied
 * that calls localised already reads the new language.
 */
#include "localisation/language.hpp"

#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr std::string_view key = "Lang";

constexpr std::pair<std::string_view, Language::Index> system_languages[] = {
    {"ru", Language::Russian}, {"be", Language::Russian},    {"uk", Language::Russian},  {"es", Language::Spanish},
    {"de", Language::German},  {"pt", Language::Portuguese}, {"ja", Language::Japanese}, {"fr", Language::French},
    {"it", Language::Italian}, {"pl", Language::Polish},
};

int language_of_system() {
    const std::string system = engine::platform().system_language();
    for (const auto& [code, language] : system_languages)
        if (code == system)
            return language;
    // Codes outside the table, even longer forms of a listed one, end here, because the comparison
    // is exact.
    return Language::English;
}

}  // namespace

LanguageLabel::LanguageLabel(std::vector<LanguageLabel*>& list, const TextTable& table, std::string_view short_russian)
    : table_(table), short_russian_(short_russian) {
    // The list keeps this address, so the label must not move afterwards.
    list.push_back(this);
}

void LanguageLabel::bind(engine::Text& label) {
    labels_.emplace_back(label);
}

void LanguageLabel::apply(int language, bool short_russian_forms) const {
    // A label without a short form falls back to the full Russian text.
    const bool shortened = short_russian_forms && language == Language::Russian && !short_russian_.empty();
    for (const auto& label : labels_)
        if (label)
            label->set_text(shortened ? short_russian_ : table_[language]);
}

void Language::on_start() {
    if (!engine::settings().has(key))
        engine::settings().set_int(key, language_of_system());
    show(static_cast<int>(TextTable::column(engine::settings().get_int(key, English))));
}

void Language::choose(int lang) {
    show(lang);
    engine::settings().set_int(key, lang);
}

void Language::show(int lang) {
    langv = lang;
    for (const auto& marker : markers)
        if (marker)
            marker->set_active(marker == engine::at(markers, lang));
    LanguageActivation(lang);
}

void Language::LanguageActivation(int lang) {
    for (const LanguageLabel* label : all)
        label->apply(lang, short_russian_forms);
    applied.raise();
}

void SelfCaption::on_enable() {
    object().get<engine::Text>()->set_text(localised(table_));
}
