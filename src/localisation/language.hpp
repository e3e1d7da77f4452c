#pragma once

#include "engine/component.hpp"
#include "localisation/language_labels.hpp"

#include <array>
#include <list>

/// Decides the language, from the stored setting "Lang" or else from the system's, and changes it at the player's wish.
/// It rewrites its labels at once; any other text takes the new language the next time its owner writes it.
class Language : public engine::Component, public LanguageLabels {
public:
    /// The columns of every text table.
    enum Index : std::uint8_t { Russian, English, Spanish, German, Portuguese, Japanese, French, Italian, Polish };

    static inline int& langv = engine::class_wide(0);  ///< The current language.

    /// By language; that of the current one is shown.
    std::array<engine::Link<engine::Object>, TextTable::language_count> markers;
    bool short_russian_forms = false;  ///< True in the web-platform variant.
    engine::Event applied;             ///< Raised after the labels have been rewritten.

    /// A label for a caption that has no name of its own among the language labels.
    LanguageLabel& further_label(const TextTable& table) { return further_labels_.emplace_back(all, table); }
    void LanguageActivation(int lang);

    void ru_RuPressed() { choose(Russian); }
    void en_EnPressed() { choose(English); }
    void spn_SpainPressed() { choose(Spanish); }
    void ger_GerPressed() { choose(German); }
    void por_PorPressed() { choose(Portuguese); }
    void jpn_JpnPressed() { choose(Japanese); }
    void fra_FraPressed() { choose(French); }
    void ita_ItaPressed() { choose(Italian); }
    void pol_PolPressed() { choose(Polish); }

private:
    void on_start() override;
    void choose(int lang);
    void show(int lang);

    std::list<LanguageLabel> further_labels_;
};

/// A text in the current language.
inline std::string_view localised(const TextTable& table) {
    return table[Language::langv];
}

/// Writes one text of the catalogue into the label on its own object whenever that is shown.
class SelfCaption : public engine::Component {
public:
    explicit SelfCaption(const TextTable& table) : table_(table) {}

private:
    void on_enable() override;

    const TextTable& table_;
};

/// The caption of the ancient coins' store.
class ChooseCoin : public SelfCaption {
public:
    ChooseCoin() : SelfCaption(TranslateData::ancientShopChooseCoin) {}
};
