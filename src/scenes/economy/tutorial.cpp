/*
 * Builds the tutorial, a greeting followed by numbered pages about the main screen, and the four
 * shorter hints. A page lists topics, and the part of the main screen that a topic is about gets a
 * ring that is shown along with the page. FirstLearning keeps the sheets in panels in the order
 * they are built, with the greeting at index 0 and the pages from 1; SecondLearning holds the
 * hints. Both builders add rings to widgets in stage.parts, so the main screen must be built
 * first.
 */
#include "economy/ui/tutorial.hpp"

#include "economy/ui/counters.hpp"
#include "economy/ui/navigation.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// One thing on the main screen: its picture, what it is, and where it is.
struct Topic {
    Widget sign;
    Widget words;
    // Not drawn on the page: this is the widget on the main screen that receives the ring.
    Widget part;
};

Widget sentence(auto& words) {
    return label(words, text::paragraph);
}

Widget sign(std::string_view id) {
    // The prefix decides how the id is drawn: \"icon/click\" and \"glyph/sort\" become icons,
    // while \"coin/0\" or \"currency/gold\" become pictures. Either way the size is 76, so the
    // words beside them start at the same place.
    return id.starts_with("icon/") || id.starts_with("glyph/") ? icon(id, 76) : picture(id, 76);
}

Widget explained(const Widget& mark, const Widget& words) {
    return row({mark, words.grow()}).gap(theme::margin);
}

Widget merge_example(float side) {
    // The plus and the arrow are a third of a coin: 50 beside coins of 150 in the greeting, 24
    // beside coins of 72 in the hint.
    return row({picture("coin/0", side), icon("glyph/plus", side / 3), picture("coin/0", side),
                icon("glyph/arrow-right", side / 3), picture("coin/1", side)})
        .gap(theme::small_gap);
}

/// A sheet that blocks only what it covers, so that the game can be played around it.
Widget sheet(const Widgets& content) {
    const Widget widget = column(content).padding(theme::margin).with<Image>(theme::shape::dialog);
    // Set on the sheet's own object and not on the frame around it, which is what leaves the rest
    // of the screen open to presses.
    widget.object().blocks_input = true;
    // Sheets start hidden, and so do the rings that follow them, until the component that holds
    // the sheet shows it.
    return widget.place(Place::Fill, Place::End).hidden();
}

/// Rings a part of the main screen while `cause` is shown.
void point_at(const Widget& part, const Widget& cause) {
    // The ring is a child of the part, so it goes wherever the part goes, and it floats so that
    // the part's own layout does not change. Its visibility follows cause, which spares the
    // tutorial from tracking rings.
    part.add({box(theme::shape::pointer).floating().entrance(Motion::Bump).shown_with(cause.object())});
}

Widget number_table_button(FirstLearning& tutorial) {
    // The same handler closes the table from the header of its dialog, so it has to work as a
    // toggle.
    return button(label("1 K = 1000", text::value), HANDLER(tutorial, toggle_number_table), Look::Quiet).grow();
}

Widget greeting(FirstLearning& tutorial) {
    auto& words = the<Language>();
    // Leaving by the close button goes through ButtonUpgrade, whereas the refusal below goes to
    // the tutorial itself.
    return sheet({
        header(label(words.welcomeTxt, text::title), HANDLER(the<ButtonUpgrade>(), CloseLearnPanel)),
        merge_example(150),
        label(words.simpleGreeting, text::body),
        row({no_button(HANDLER(tutorial, NoLearning)), number_table_button(tutorial),
             button(icon("glyph/right"), HANDLER(tutorial, Forvard)).grow()}),
    });
}

Widget page(FirstLearning& tutorial, const std::vector<Topic>& topics, std::size_t number, std::size_t count) {
    // Left empty for now, because its topics need the finished sheet for their rings. A Widget
    // refers to a shared object, so lines added later still appear in the sheet.
    const Widget content = column({}).padding(theme::small_gap);
    // Numbers start from 1, so the page whose number equals count is the last: of 8 pages, the
    // seventh still has an arrow and the eighth has the button that finishes.
    const Widget onwards = number < count ? button(icon("glyph/right"), HANDLER(tutorial, Forvard)).grow()
                                          : yes_button(HANDLER(tutorial, finish));
    const Widget widget = sheet({
        header(label(std::to_string(number) + " / " + std::to_string(count), text::heading),
               HANDLER(tutorial, EndLearning), {round_button("glyph/minimize", HANDLER(tutorial, MinimizeWindows))}),
        content,
        row({button(icon("glyph/left"), HANDLER(tutorial, Back), Look::Quiet).grow(), onwards}),
    });
    // Each topic adds its line to the page and its ring to the main screen, so a part named by two
    // topics of one page carries two rings in the same place.
    for (const Topic& topic : topics) {
        content.add({explained(topic.sign, topic.words)});
        point_at(topic.part, widget);
    }
    return widget;
}

std::vector<std::vector<Topic>> topics_by_page(const Stage& stage) {
    auto& words = the<Language>();
    const auto& parts = stage.parts;
    const Widget countdown = icon("icon/sands-of-time", 76);
    // The outer order is the order of the pages, and the page count follows from it, so a page can
    // be added here without touching the numbering. The parts are copied as handles that refer to
    // the widgets on the main screen, which is why they must be filled by now.
    return {
        {{sign("icon/click"), sentence(words.tapLrn), parts.create},
         {countdown, sentence(words.indicatorLrn), parts.create},
         {sign("coin/0"), sentence(TranslateData::tutorialCoinName), parts.coin_name}},
        {{sign("currency/merges"), sentence(words.firstPanelText1), parts.board},
         {sign("coin/1"), sentence(TranslateData::tutorialDrag), parts.board}},
        {{sign("currency/money"), sentence(words.scoreLrn), parts.money},
         {sign("currency/gold"), sentence(words.goldBarsLrn), parts.gold},
         {sign("currency/knowledge"), sentence(words.knowledgeLrn), parts.knowledge}},
        {{sign("currency/rating"), sentence(words.raitingLrnPanel), parts.rating},
         {sign("icon/histogram"), sentence(words.statsLrnPanel), parts.statistics},
         {sign("museum/exhibition"), sentence(TranslateData::tutorialMuseum), parts.museum}},
        {{sign("glyph/sort"), sentence(words.sortCoinLrnPanel), parts.sort},
         {sign("currency/taps"), sentence(TranslateData::tutorialTaps), parts.taps},
         {sign("currency/merges"), sentence(TranslateData::tutorialMerges), parts.merges}},
        {{sign("icon/magnet"), sentence(words.coonectCoinLrn), parts.auto_merge},
         {sign("offer/free"), sentence(words.adsLrn), parts.reward},
         {sign("boost/money"), sentence(words.bonusLrn), parts.boosts}},
        {{sign("icon/upgrade"), sentence(words.upgradeLrn), parts.upgrades},
         {sign("icon/coins-pile"), sentence(words.allCountriesLrn), parts.gallery},
         {sign("icon/treasure-map"), sentence(TranslateData::tutorialExpeditions), parts.maps}},
        {{sign("icon/trophy"), sentence(TranslateData::tutorialAchievements), parts.achievements},
         {sign("icon/shop"), sentence(TranslateData::tutorialCollectorCoins), parts.shop},
         {sign("icon/gears"), sentence(words.menuLrn), parts.menu}},
    };
}

Widget table_row(const Widgets& cells) {
    // The background floats behind the cells and takes no room, so the fixed height of 72 holds
    // for headings and number rows alike.
    return stack({box(theme::shape::ledger_row).floating(), row(cells).padding(theme::margin, 0)}).height(72);
}

Widget number_blocks() {
    const Widget content = column({}).with<NumLearningPAnel>();
    // Counts index 0 too, which would stand for 1e+0 and gets no row; the loops therefore begin at
    // 1.
    const int names = engine::length(TextAllMoney::degreeNumbersArr);
    // Each step of magnitude is a factor of a thousand: 1 gives 1e+3 and 2 gives 1e+6.
    const auto power = [](int magnitude) { return "1e+" + std::to_string(3 * magnitude); };
    for (int first = 1; first < names; first += NumLearningPAnel::names_per_block) {
        // The last block may be short, and min() cuts it off at the final name. With 12 names and
        // 5 in a block, the blocks would run 1 to 5, 6 to 10 and 11 to 11.
        const int last = std::min(first + NumLearningPAnel::names_per_block, names) - 1;
        const Widget block = column({table_row({label(power(first) + " – " + power(last), text::ledger_heading)})});
        for (int magnitude = first; magnitude <= last; ++magnitude) {
            // An explicit std::string, because it is joined to a literal with + below.
            const std::string name(engine::at(TextAllMoney::degreeNumbersArr, magnitude));
            block.add({table_row({label("1 " + name, text::ledger).align(Place::End).grow(),
                                  label("=", text::ledger).width(80),
                                  label(power(magnitude), text::ledger).align(Place::Start).grow()})});
        }
        // Every block is a direct child of content, the object that carries NumLearningPAnel, so
        // wrapping a block in another widget would change what that component finds among its
        // children.
        content.add({block.gap(6).padding(theme::gap).with<Image>(theme::shape::ledger)});
    }
    return content;
}

void add_tutorial_dialogs(const Stage& stage, FirstLearning& tutorial) {
    // The reward is printed from FirstLearning::end_reward, so the text follows the constant. The
    // three dialogs are bound to the tutorial, whose handlers answer their buttons.
    stage.dialogs.add({
        dialog({
                   label(TranslateData::tutorialEndQuestion, text::title),
                   icon("icon/info", 200),
                   row({no_button(HANDLER(tutorial, NoEndLearning)), yes_button(HANDLER(tutorial, CloseLearning))}),
               })
            .bind(tutorial.closeLearningPanel),
        dialog({
                   label(TranslateData::tutorialDone, text::title),
                   picture(Currency::Knowledge, 240),
                   label("+" + engine::fixed_text(FirstLearning::end_reward, 0), text::huge).color(theme::knowledge),
                   row({yes_button(HANDLER(tutorial, CloseEndPanel))}),
               })
            .bind(tutorial.endLearningPanel),
        dialog({
                   header(label(TranslateData::numbersFormatMenu, text::title), HANDLER(tutorial, toggle_number_table)),
                   scroll(number_blocks()).height(1300),
               })
            .bind(tutorial.number_table),
    });
}

/// A hint lies over the slots that a new game has not opened yet.
Widget hint(const Widgets& content, const Handler& close) {
    const Widget words = column(content).gap(theme::small_gap).justify(Place::Centre).grow();
    // Builds on sheet(), so a hint also starts hidden and blocks presses on its own area. The
    // padding and height set afterwards are those of a hint, and the close button sits at the top
    // beside the words.
    return sheet({row({words, round_button("glyph/close", close).place(Place::Fill, Place::Start)}).grow()})
        .padding(theme::margin, theme::gap)
        .height(344)
        .entrance(Motion::Appear);
}

}  // namespace

void build_tutorial(Stage& stage) {
    auto& tutorial = make<FirstLearning>();
    // The greeting must take the first slot of panels, because the page numbers below are read
    // from the size of that list.
    const Widget frame = stack({greeting(tutorial).bind(tutorial.panels.emplace_back())});
    const auto pages = topics_by_page(stage);
    for (const std::vector<Topic>& topics : pages) {
        // The size is read before the next line adds a slot: it is 1 for the first page, as only
        // the greeting is in the list, and equals pages.size() for the last.
        const Widget widget = page(tutorial, topics, tutorial.panels.size(), pages.size());
        frame.add({widget.bind(tutorial.panels.emplace_back())});
    }
    // Kept out of panels, so it does not count as a page. It starts hidden and calls
    // ExpandWindows, the counterpart of the minimise button in a page's header.
    const Widget put_aside =
        button(row({icon("icon/info"), icon("glyph/expand", theme::small_icon)}), HANDLER(tutorial, ExpandWindows));
    frame.add({put_aside.width(200).place(Place::End, Place::End).hidden().bind(tutorial.minimizePanel)});

    // The tutorial goes on the hub's learning panel, while firstLearningPanel is the frame within
    // it, so the two can be shown apart. The bottom padding leaves a strip as high as the action
    // buttons plus a margin free beneath the sheets.
    Widget(*the<ButtonUpgrade>().learningPanel)
        .with(tutorial)
        .add({frame.padding({theme::small_gap, 0, theme::small_gap, theme::actions_height + theme::margin})
                  .bind(tutorial.firstLearningPanel)});
    add_tutorial_dialogs(stage, tutorial);
}

void build_hints(Stage& stage) {
    auto& hints = make<SecondLearning>();
    auto& words = the<Language>();
    const auto line = [](LanguageLabel& said) { return label(said, text::hint); };
    // The order matters beyond the layout: a sheet's position here selects the part that it points
    // at below.
    const Widgets sheets{
        hint(
            {
                row({line(words.firstPanelText), icon("icon/click", theme::small_icon)}).justify(Place::Start),
                explained(merge_example(72), line(words.firstPanelText1)),
                row({line(words.firstPanelText2), line(words.firstPanelText3).color(theme::gain)})
                    .justify(Place::Start),
            },
            HANDLER(hints, Close1Panel))
            .bind(hints.panel1),
        hint({explained(sign("icon/coins-pile"), sentence(words.secondPanelText)),
              explained(sign("ancient/7/obverse"), sentence(words.secondPanelText1))},
             HANDLER(hints, Close3Panel))
            .bind(hints.panel2),
        hint({explained(sign("icon/upgrade"), sentence(words.thirdPanelText)),
              explained(sign("currency/gold"), sentence(words.thirdPanelText1))},
             HANDLER(hints, Close2Panel))
            .bind(hints.panel3),
        hint({explained(sign("icon/info"), sentence(words.fourthPanelText))}, HANDLER(hints, Close4Panel))
            .bind(hints.panel4),
    };
    const auto& parts = stage.parts;
    // Runs parallel to sheets: 0 rings the create button, 1 the gallery, 2 the upgrades and 3 the
    // learning button. The loop goes by the size of sheets, so a new hint needs its part at the
    // same index here, or the access runs past the end.
    const Widgets meant{parts.create, parts.gallery, parts.upgrades, parts.learning};
    for (std::size_t i = 0; i < sheets.size(); ++i)
        point_at(meant[i], sheets[i]);
    // The hints float over the board and share one spot, so they add nothing to its layout. The
    // stack also carries the SecondLearning component that their close buttons call.
    parts.board.add({stack(sheets).padding(theme::small_gap).floating().with(hints)});
}

}  // namespace scenes
