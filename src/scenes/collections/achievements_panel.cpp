/*
 * Builds the achievements page, with a row for each track and a card of exhibition milestones, and
 * the claim panels that open from it. Each widget is bound to a link in the component that owns
 * the matching data, so the components can later change what the widgets show. One table of tracks
 * feeds both the rows and their dialogs, and every claim panel goes through claim_dialog. The
 * builder hands some of the finished panels to the navigation hub, so it has to create the dialogs
 * before it copies their links.
 */
#include "collections/achievements/achievements.hpp"
#include "collections/achievements/click_milestones.hpp"
#include "collections/achievements/exhibition_track.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// How a track looks, and what its three buttons call.
struct TrackScreen {
    // The references point into Achivement and Language, so a TrackScreen may be used only while
    // both components exist.
    AchievementTrack& track;
    // The name of the icon shown small in the row and again, larger, on the medal of the claim
    // dialog.
    std::string_view emblem;
    LanguageLabel& name;
    // open belongs to the button in the row; take and take_doubled belong to the two buttons of
    // the claim dialog.
    Handler open, take, take_doubled;
};

// The order of the entries is the order of the rows on the page. Each entry must keep its track,
// label and three handlers together, since nothing else ties them to one another: a handler from
// another track would compile and pay out the wrong bonus.
std::array<TrackScreen, 6> track_screens(Achivement& tracks, Language& words) {
    return {{
        {tracks.clicks, "icon/click", words.clicksAchTxt, HANDLER(tracks, OpenGoldKnow_Click_Bonus),
         HANDLER(tracks, GetClicksBonus), HANDLER(tracks, PressRewardBttn)},
        {tracks.created_coins, "icon/two-coins", words.creationCoinAchTxt,
         HANDLER(tracks, OpenGoldKnow_CreateCoin_Bonus), HANDLER(tracks, GetCreateCoinBonus),
         HANDLER(tracks, PressRewardBttn_CreateCoin)},
        {tracks.collection_size, "icon/coins-pile", words.collectLenghtAchTxt,
         HANDLER(tracks, OpenGoldKnow_SizeCollect), HANDLER(tracks, GetSizeCollectBonus),
         HANDLER(tracks, PressRewardBttn_SizeCollect)},
        {tracks.gifts, "icon/receive-money", words.commonGiftAchTxt, HANDLER(tracks, OpenGoldKnow_GiftCommon),
         HANDLER(tracks, GetGiftCommonBonus), HANDLER(tracks, PressRewardBttn_GiftCommon)},
        {tracks.play_time, "icon/sands-of-time", words.timeAchTxt, HANDLER(tracks, OpenGoldKnow_TimeInGamePanel),
         HANDLER(tracks, GetTimeInGameBonus), HANDLER(tracks, PressRewardBttn_TimeInGame)},
        {tracks.found_coins, "icon/dig-dug", words.findCoinsTxt, HANDLER(tracks, OpenGoldKnow_FindCoins),
         HANDLER(tracks, GetFindCoinsBonus), HANDLER(tracks, PressRewardBttn_FindCoins)},
    }};
}

// The bar and the dot on it are bound to separate links of the block, so the owner can switch the
// dot independently of the filling.
Widget progress_bar(AchiveBlock& block) {
    return bar(block.progerssFillng).add({box(theme::shape::dot).color(theme::gold).bind(block.fullSprt)});
}

// The three signs lie on top of one another in a single button, each with its own link, so that
// the owner of the block can choose which of them is seen. The button itself is bound as well.
Widget claim_button(AchiveBlock& block, const Handler& open) {
    return button(stack({
                      icon("glyph/lock", theme::small_icon).bind(block.noSprt),
                      icon("icon/trophy", theme::icon).bind(block.yesSprt),
                      icon("glyph/check", theme::small_icon).bind(block.claimed_sign),
                  }),
                  open)
        .bind(block.button);
}

Widget track_row(const TrackScreen& screen) {
    AchiveBlock& block = screen.track.row;
    // An empty rating list marks a track that pays gold and knowledge; otherwise it pays rating.
    // track_dialog makes the same test, so the row and its claim panel agree on the currency.
    const Widget pays = screen.track.rating.empty() ? row({picture(Currency::Gold), picture(Currency::Knowledge)})
                                                    : row({picture(Currency::Rating)});
    return row({
                   box(theme::shape::well, {icon(screen.emblem, theme::large_icon)}).size(128),
                   column(
                       {
                           label(screen.name, text::heading).align(Place::Start).height(48),
                           progress_bar(block),
                           fact(label(block.progerssTxt, text::small_value), pays.gap(theme::small_gap)).min_height(0),
                       })
                       .gap(6)
                       .grow(),
                   claim_button(block, screen.open).width(140),
               })
        .padding(theme::gap)
        .with<Image>(theme::shape::card);
}

// The number serves three purposes: it picks the milestone, picks the row that shows its progress
// and is passed to PressBttn. Milestones and rows must therefore stay in the same order, with a
// row for every milestone.
Widget milestone_tile(ExpoCoinAch& exhibitions, int number) {
    // Indexed by least_grade, so that must lie between 0 and 4. A milestone with least_grade 2,
    // for example, reads "XF – MS" under two full stars, while 0 reads "F – MS" under an empty
    // star.
    constexpr std::array grades{"F – MS", "VF – MS", "XF – MS", "AU – MS", "MS"};
    const auto index = static_cast<std::size_t>(number);
    const int grade = ExpoCoinAch::milestones.at(index).least_grade;
    AchiveBlock& block = exhibitions.rows.at(index);
    return column({
                      grade > 0 ? full_stars(grade, 40) : picture("star/empty", 40),
                      label(grades.at(static_cast<std::size_t>(grade)), text::note),
                      progress_bar(block),
                      label(block.progerssTxt, text::small_value),
                      claim_button(block, HANDLER(exhibitions, PressBttn, number)).height(theme::touch),
                  })
        .gap(6)
        .padding(theme::gap)
        .with<Image>(theme::shape::well);
}

// Makes one tile for each entry in milestones, so a new milestone appears here without a change to
// the layout. The button at the bottom leaves this page for the museum through to_museum.
Widget exhibition_card(ExpoCoinAch& exhibitions, OpenRaitingPanel& to_museum, Language& words) {
    Widgets tiles;
    for (int number = 0; number < std::ssize(ExpoCoinAch::milestones); ++number)
        tiles.push_back(milestone_tile(exhibitions, number));
    return card({
        row({picture("museum/exhibition", theme::large_icon),
             label(words.epxoAchTxt, text::heading).align(Place::Start).grow(),
             picture(Currency::Weight, theme::icon)}),
        grid(3, tiles),
        button(label(TranslateData::giftAncientCoinStr, text::heading), HANDLER(to_museum, OpenPanel), Look::Quiet),
    });
}

/// What a claim panel holds, besides the threshold.
struct Claim {
    // The members are filled by position in the braces passed to claim_dialog, so a change in
    // their order has to be repeated in all three callers.
    Widget heading;
    Widget emblem;
    Widget name;
    Widgets rewards;
    Currency doubled;  ///< The chief part of the rewards.
    Handler take, take_doubled;
};

Widget medal(const Widget& emblem) {
    return box(theme::shape::medal, {emblem}).size(260);
}

// The layout shared by all claim panels. Besides placing the parts, it binds the threshold's text,
// both buttons and the whole dialog to claim_panel; claim_panel.object is thus set only once this
// has run. The caller has to bind the reward texts and any close button through the widgets it
// passes in.
Widget claim_dialog(ClaimPanel& claim_panel, const Claim& claim) {
    return dialog({
                      claim.heading,
                      claim.emblem,
                      column({claim.name, label(claim_panel.valueTxt, text::huge)}).gap(0),
                      card(claim.rewards),
                      row({
                          doubling_button(claim.doubled, claim.take_doubled).bind(claim_panel.rwrdBttn),
                          yes_button(claim.take).bind(claim_panel.yesBttn),
                      }),
                  })
        .bind(claim_panel.object);
}

// Binds the whole header, and not just its close button, to cancelBttn.
Widget claim_header(ClaimPanel& claim_panel, const Handler& close) {
    return header(label(TranslateData::clickAchievement, text::title), close).bind(claim_panel.cancelBttn);
}

// Binds goldTxt and knowTxt as it makes the widgets; shared by the tracks without a rating and by
// the click milestones.
Widgets gold_and_knowledge(ClaimPanel& claim_panel) {
    return {amount(Currency::Gold, claim_panel.goldTxt, text::large_value),
            amount(Currency::Knowledge, claim_panel.knowTxt, text::large_value)};
}

// The currency on the doubling button follows the rewards: with an empty rating list the card
// shows gold and knowledge and the button shows gold, otherwise both show rating.
Widget track_dialog(const TrackScreen& screen, Achivement& tracks) {
    ClaimPanel& claim = screen.track.panel;
    return claim_dialog(claim, {
                                   claim_header(claim, HANDLER(tracks, close_claim)),
                                   medal(icon(screen.emblem, 160)),
                                   label(screen.name, text::note),
                                   screen.track.rating.empty()
                                       ? gold_and_knowledge(claim)
                                       : Widgets{amount(Currency::Rating, claim.raitingTxt, text::large_value)},
                                   screen.track.rating.empty() ? Currency::Gold : Currency::Rating,
                                   screen.take,
                                   screen.take_doubled,
                               });
}

// Differs from a track's dialog in two ways: the medal has a row of eight stars bound to the claim
// below it, and the rewards card explains the payment in words above and below the amount.
Widget exhibition_dialog(ExpoCoinAch& exhibitions, Language& words) {
    PanelExpoBonus& claim = exhibitions.panelRaitingBonus;
    return claim_dialog(claim, {
                                   claim_header(claim, HANDLER(exhibitions, close_claim)),
                                   column({medal(picture("museum/exhibition", 170)), stars(claim.stars, 8, 52)}),
                                   label(words.epxoAchTxt, text::note),
                                   {
                                       label(words.raitingValue, text::heading),
                                       amount(Currency::Weight, claim.raitingTxt, text::large_value),
                                       label(words.learningPercentforRaitingText, text::note),
                                   },
                                   Currency::Weight,
                                   HANDLER(exhibitions, GetExpoBonus),
                                   HANDLER(exhibitions, PressRewardBttn),
                               });
}

// Its heading is a bare label without a close button, so the two buttons at the bottom are the
// only controls it offers. The reward is gold and knowledge, as for a track without a rating.
Widget click_milestone_popup(ClicksAchievement& milestones, Language& words) {
    ClaimPanel& claim = milestones.achieveBonusPanel;
    return claim_dialog(claim, {
                                   label(words.clickAchievement, text::title),
                                   medal(icon("icon/click", 160)),
                                   label(words.clicksAchTxt, text::note),
                                   gold_and_knowledge(claim),
                                   Currency::Gold,
                                   HANDLER(milestones, PressOkBttn),
                                   HANDLER(milestones, PressRewardBttn),
                               });
}

// Puts the lamp component on the button that opens the page and gives it links to that button, to
// the light and to the page's heading. The light starts hidden, so it is up to the component to
// show it.
void light_navigation_button(const Widget& opener, const Widget& heading) {
    auto& lamp = make<ButtonAchive>();
    heading.bind(lamp.closeAchive);
    const Widget light = stack({icon("icon/trophy", 80), picture("star/full", 44).place(Place::End, Place::Start)});
    opener.with(lamp).bind(lamp.button).add({light.entrance(Motion::Bump).hidden().bind(lamp.Ach)});
}

}  // namespace

void build_achievements_panel(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    auto& tracks = the<Achivement>();
    auto& exhibitions = make<ExpoCoinAch>();
    auto& to_museum = make<OpenRaitingPanel>();
    // Copies the link as it stands now, so hub.raitingPanel has to be set before this builder
    // runs.
    to_museum.raitingPanel = hub.raitingPanel;

    Widgets rows;
    // Each pass adds the row to the page and the dialog to the stage. The six tracks give six rows
    // and six dialogs, and the exhibition card then becomes the seventh row.
    for (const TrackScreen& screen : track_screens(tracks, words)) {
        rows.push_back(track_row(screen));
        stage.dialogs.add({track_dialog(screen, tracks)});
    }
    rows.push_back(exhibition_card(exhibitions, to_museum, words));
    const Widget heading =
        header(label(TranslateData::achievementsTitle, text::title), HANDLER(hub, CloseAchievementPAnel));
    // Wraps an object that already exists instead of creating one, so the hub's link must be set
    // beforehand. The two components made above are attached here.
    Widget(*hub.achievementPAnel)
        .with<AchivePanel>()
        .with(exhibitions)
        .with(to_museum)
        .add({panel({heading, list(rows)})});
    // The heading is already in the panel by now; the widget still refers to the same object, so
    // binding it here works.
    light_navigation_button(stage.parts.achievements, heading);

    // This dialog gets two links: claim_dialog has bound it to the claim's own object, and the
    // hub's link is added here.
    stage.dialogs.add({exhibition_dialog(exhibitions, words).bind(hub.expoBonus_Ach)});
    stage.alerts.add({click_milestone_popup(the<ClicksAchievement>(), words)});
    // These links are filled by claim_dialog during the loop above. Copied any earlier, they would
    // not yet refer to the dialogs.
    hub.clicks_Ach = tracks.clicks.panel.object;
    hub.createCoin_Ach = tracks.created_coins.panel.object;
    hub.colletionLenght_Ach = tracks.collection_size.panel.object;
    hub.gitfCommon_Ach = tracks.gifts.panel.object;
}

}  // namespace scenes
