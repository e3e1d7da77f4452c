/*
 * Builds the menu panel with its languages, number notations, music switch, outside links, and
 * buttons to restart or quit, and also the restart warning and the review prompt. build_menu first
 * copies the publisher's addresses to ButtonUpgrade, then lays out the list, hiding the entries
 * whose setting is empty. Choices are highlighted through markers bound to Language and
 * NumbersFormat, so those components, not the widgets, decide which one is lit. The hub's menu
 * panel and the SoundManager instance must exist beforehand.
 */
#include "economy/ui/feedback.hpp"
#include "economy/ui/music.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/ui/screen_ratio.hpp"
#include "engine/number_text.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// One of several; `marker` gets the highlight of the chosen one.
Widget choice(const Widget& content, const Handler& choose, Link<engine::Object>& marker) {
    // The highlight is listed before the content so that it lies behind it, and floats so that it
    // takes no room. It starts hidden: until the owner of marker shows it, no choice looks chosen.
    return pressable(box(theme::shape::well, {box(theme::shape::selected).floating().hidden().bind(marker), content}),
                     choose)
        .padding(theme::gap, 12)
        .min_height(150);
}

Widget languages() {
    auto& words = the<Language>();
    // Each language goes by its own name, so that it can be found from any other.
    const auto entry = [&](Language::Index index, std::string_view flag, std::string_view name, const Handler& choose) {
        // The marker is found by index and not by position in the grid, so entries can be
        // reordered freely. The index and the handler of an entry must name the same language, or
        // the wrong one lights up.
        return choice(row({picture(flag, theme::icon), label(name, text::tab).align(Place::Start).grow()}), choose,
                      words.markers.at(index));
    };
    return card({
        label(words.languageBttfromMenu, text::heading),
        grid(3,
             {
                 entry(Language::English, "flag/gb", "English", HANDLER(words, en_EnPressed)),
                 entry(Language::Spanish, "flag/es", "Español", HANDLER(words, spn_SpainPressed)),
                 entry(Language::German, "flag/de", "Deutsch", HANDLER(words, ger_GerPressed)),
                 entry(Language::Russian, "flag/ru", "Русский", HANDLER(words, ru_RuPressed)),
                 entry(Language::Portuguese, "flag/br", "Português", HANDLER(words, por_PorPressed)),
                 entry(Language::Japanese, "flag/jp", "日本語", HANDLER(words, jpn_JpnPressed)),
                 entry(Language::French, "flag/fr", "Français", HANDLER(words, fra_FraPressed)),
                 entry(Language::Italian, "flag/it", "Italiano", HANDLER(words, ita_ItaPressed)),
                 entry(Language::Polish, "flag/pl", "Polski", HANDLER(words, pol_PolPressed)),
             })
            .justify(Place::Fill)
            .grow(),
    });
}

Widget notations() {
    auto& format = the<NumbersFormat>();
    // Two sizes are needed to tell the notations apart: letters and mixed agree on 1.5e6 and
    // differ on 1.5e36, where mixed turns to an exponent, while scientific uses an exponent for
    // both.
    constexpr double large = 1.5e6;
    constexpr double huge = 1.5e36;
    // Takes finished strings, made by calling a particular formatter instead of the player's
    // chosen one, so the samples keep their form whichever notation is active.
    const auto examples = [](const TextTable& name, const std::string& first, const std::string& second) {
        return column({label(name, text::small_value), label(first + '\n' + second, text::small_gain)}).gap(4);
    };
    return card({
        label(the<Language>().numbersFormatMenu, text::heading),
        grid(3,
             {
                 choice(examples(TranslateData::lettersNotation, fixed_letters_text(large), fixed_letters_text(huge)),
                        HANDLER(format, Press_Letters), format.letters),
                 choice(
                     examples(TranslateData::mixedNotation, fixed_letters_text(large), engine::exponent_text(huge, 3)),
                     HANDLER(format, Press_Mixed), format.mixed),
                 choice(examples(TranslateData::scientificNotation, engine::exponent_text(large, 3),
                                 engine::exponent_text(huge, 3)),
                        HANDLER(format, Press_Scientific), format.scientific),
             }),
    });
}

Widget music_switch() {
    // Dereferenced at once, so the instance has to be set before the menu is built.
    SoundManager& music = *SoundManager::instance;
    // Both signs occupy the same spot, one for music on and one for off; the SoundManager holds a
    // link to each.
    const Widget sign = stack({
        box(theme::shape::selected, {icon("icon/speaker", theme::icon, theme::gain)}).bind(music.onMusic),
        box(theme::shape::well, {icon("icon/speaker-off", theme::icon, theme::on_disabled)}).bind(music.offMusic),
    });
    // Brings the signs in line with the current setting. It has to follow the two bindings above,
    // because before them there are no signs for it to act on.
    music.MusicVisual(music.musicOn);
    return pressable(card({fact(label(TranslateData::musicCaption, text::heading), sign.size(190, theme::touch))}),
                     HANDLER(music, ChangeMusicStatus))
        .padding(theme::margin, theme::gap);
}

// Hides the control instead of leaving it out, so callers can put the result straight into a list.
// The control is an argument and is therefore built either way: an empty support address still
// makes a contact card with its CopyText, just an invisible one.
Widget only_with(std::string_view setting, const Widget& control) {
    return setting.empty() ? control.hidden() : control;
}

Widget contact(std::string_view address) {
    // Receives the same address that the label shows, so what is copied matches what is read.
    auto& copier = make<CopyText>(address);
    return card({
                    label(the<Language>().developerContact, text::note),
                    captioned_button("glyph/copy", label(address, text::tab), HANDLER(copier, CopyTexts)),
                })
        .with(copier);
}

// The button in the menu merely opens this dialog; RestartGame is called from the confirming
// button here. The caller binds the dialog to the hub.
Widget restart_warning() {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    return dialog({
        label(words.nameRestartGame, text::title),
        icon("icon/hazard-sign", 200, theme::danger),
        label(words.descriptionRestartGame, text::heading).color(theme::danger),
        row({no_button(HANDLER(hub, CloseWarningPanel)), yes_button(HANDLER(hub, RestartGame), Look::Danger)}),
    });
}

// With no store page the prompt keeps its title, stars and text and loses just the button, which
// calls the same handler as the feedback entry in the menu.
Widget review_prompt(std::string_view store_page) {
    auto& words = the<Language>();
    return dialog({
        header(label(words.welcomeFeedbackTxt, text::title), HANDLER(the<Feedback>(), ClosePan)),
        full_stars(5, theme::large_icon),
        label(words.desiptionToFeedBack, text::body),
        only_with(store_page, captioned_button("glyph/star", label(words.feedBacktxt, text::tab),
                                               HANDLER(the<ButtonUpgrade>(), FeedbackBttn), Look::Gold)),
    });
}

}  // namespace

void build_menu(Stage& stage, const Publisher& publisher) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    // The addresses go to the hub before the list is built, because hub.chat() is asked during the
    // layout to decide whether the chat button is shown.
    hub.store_page = publisher.store_page;
    hub.russian_chat = publisher.russian_chat;
    hub.other_chat = publisher.other_chat;
    Widget(*hub.menuPanel)
        .add({panel({
            header(label(TranslateData::menuLrnStr, text::title), HANDLER(hub, CloseMenu)),
            list({
                languages().grow(),
                notations(),
                music_switch(),
                only_with(publisher.store_page,
                          captioned_button("glyph/star", label(words.feedbackBttfromMenu, text::tab),
                                           HANDLER(hub, FeedbackBttn))),
                only_with(hub.chat(),
                          captioned_button("icon/chat-bubble", label(TranslateData::communityChat, text::tab),
                                           HANDLER(hub, TelegramBttn))),
                only_with(publisher.support_address, contact(publisher.support_address)),
                only_with(publisher.testers,
                          card({label(words.testersMenu, text::heading), label(publisher.testers, text::note)})),
                captioned_button("icon/anticlockwise-rotation", label(words.nameRestartGame, text::tab),
                                 HANDLER(hub, OpenWarningPanel), Look::Danger),
                captioned_button("icon/exit-door", label(TranslateData::quitGame, text::tab), HANDLER(hub, CloseGame))
                    .with<DeleteCloseBttn>(),
            }),
        })});
    // The warning and the prompt live in the stage's own layers and not inside the menu panel.
    // Binding them lets ButtonUpgrade and Feedback reach them from there.
    stage.dialogs.add({restart_warning().bind(hub.warningPanel)});
    stage.alerts.add({review_prompt(publisher.store_page).bind(the<Feedback>().feedBackPanel)});
}

}  // namespace scenes
