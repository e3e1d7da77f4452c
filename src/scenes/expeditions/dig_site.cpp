/*
 * Builds the site with its land picker, countdown and dig field, the row of supplies, and the card
 * of a worker. The builders attach components to widgets and fill the links by which those
 * components reach their pictures and texts. dig_site() makes the ArchField that supplies() looks
 * up, and supplies() sets run.walettStart and run.chestStart, so supplies() comes after the first
 * and before anything that dereferences those two links.
 */
#include "expeditions/dig_field.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/land_rental.hpp"
#include "expeditions/panels.hpp"
#include "expeditions/pouches.hpp"
#include "expeditions/run.hpp"
#include "expeditions/workers.hpp"
#include "localisation/language.hpp"
#include "scenes/expeditions/parts.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

constexpr float inset = 10;

/// The rent button stands where the countdown will, clear of a finger that is still digging when the time runs out.
Widget rent_view() {
    auto& picker = make<RentLand>();
    LandTxt& labels = picker.landTxt;
    auto& words = the<Language>();
    const Widget lands = row({
        round_button("glyph/left", HANDLER(picker, ChooseLand, -1)),
        label(labels.nameLandTxt, text::heading).grow(),
        round_button("glyph/right", HANDLER(picker, ChooseLand, 1)),
    });
    const Widget price =
        row({box(theme::shape::pill, {picture(Currency::Gold, 42)}).size(54), label(labels.costRentTxt, text::value)});
    // The picker handles the choice of land, but the press that starts the expedition goes to
    // ManagerDigger, which also holds the link to this whole view.
    const Widget rent = button(column({label(words.rentTop_diger, text::tab).height(44), price}).gap(0),
                               HANDLER(the<ManagerDigger>(), BeginExpedition));

    constexpr float sign = 60;
    const Widget finds = row({}).gap(theme::small_gap);
    // coinsForLand is indexed by tier, with pouches and chests at entries of their own. Picture
    // and index must match, or a sign would stand for the wrong find.
    for (int tier = 0; tier < tier_count; ++tier)
        finds.add({tier_sign(tier, sign).bind(labels.coinsForLand.at(tier))});
    finds.add({picture("dig/pouch", sign).bind(labels.coinsForLand.at(LangData::pouch_entry)),
               picture("dig/chest", sign).bind(labels.coinsForLand.at(LangData::chest_entry))});
    const Widget chances = row({
        label(words.chanceProfit_diger, text::note).width(230),
        label(labels.allChance_Txt, text::value).color(theme::gain).width(110),
        finds.justify(Place::End).grow(),
    });

    // The height is fixed, so the spacer takes what the two rows leave and keeps the chances at
    // the bottom edge.
    return column({
                      row({lands.with<Image>(theme::shape::pill).place(Place::Fill, Place::Centre).grow(),
                           rent.width(360)}),
                      spacer(),
                      pressable(chances.padding(theme::gap, 0).with<Image>(theme::shape::caption_ground),
                                HANDLER(the<OpenDiger>(), OpenLaerningClass))
                          .height(theme::touch),
                  })
        .gap(0)
        .height(390)
        .with(picker)
        .bind(the<ManagerDigger>().rentLandBlock);
}

Widget countdown() {
    const Widget seconds = row({icon("icon/sands-of-time"), label(TimerTxt::text, text::huge).width(110)});
    // Starts hidden because rent_view() lies in the same stack; ManagerDigger holds links to both
    // and can swap them.
    return row({seconds.padding(theme::margin, 0).with<Image>(theme::shape::pill)})
        .height(theme::touch + inset)
        .hidden()
        .bind(the<ManagerDigger>().timer);
}

Widget layer(Link<Image>& link) {
    const Widget widget = Widget().with<Image>().bind(link);
    // The link can be dereferenced only once bind() above has set it. With upward filling, a
    // smaller amount leaves the lower part of the picture.
    link->fill_mode = engine::FillMode::Upwards;
    return widget;
}

/// The layer being dug wears away from the top, and the next one shows behind it, in shade.
Widget block(Link<LandBlock>& link) {
    auto& soil = make<LandBlock>();
    link = soil;
    // Later entries lie over earlier ones: the shade darkens the layer beneath and not the one
    // being dug, and the cracks stay on top.
    const Widget ground =
        stack({layer(soil.layer_beneath), box(theme::shape::shade), layer(soil.blockNowImage), layer(soil.cracks)});
    return box(theme::shape::pit, {ground.bind(soil.ground)}).with(soil);
}

Widget cursor() {
    auto& tool = make<WorkEffect>();
    const Widget pickaxe = Widget().with<Image>("dig/tool").width(150).with(tool);
    pickaxe.object().rotation = 5;
    // The chips are a sibling of the pickaxe and not its child, so the tool's tilt and shift leave
    // them where they are.
    return box(theme::shape::dig_cursor, {particles(tool.particle, theme::burst::chips), pickaxe.shifted(56, 0)});
}

Widget find_display() {
    auto& display = make<OneBlock>();
    // The bursts come first so that the picture of the find lies over them; it is hidden until it
    // is shown through profitObject.
    return stack({
                     particles(display.destroyerObject, theme::burst::debris),
                     particles(display.particleSystems, theme::burst::merge),
                     picture(display.profitObject, 190).entrance(Motion::Pop).hidden(),
                 })
        .size(190)
        .floating()
        .with(display);
}

/// A blow falls as soon as a finger comes down, so that two fingers can take turns.
Widget dig_field() {
    auto& field = make<ArchField>();
    const Widget blocks = grid(3, {}).gap(4).justify(Place::Fill);
    // The number of pits is the size of field.blocks, laid out three to a row. block() sets the
    // link it is given, so the elements must already be there.
    for (Link<LandBlock>& link : field.blocks)
        blocks.add({block(link)});
    // Has to follow the loop, which sets the link that front() returns. The cursor starts as a
    // child of the first pit.
    Widget(field.blocks.front()->object()).add({cursor().bind(field.cursor)});

    const Widget widget = stack({blocks, find_display()}).with(field);
    widget.object().add<engine::DragSource>(HANDLER(field, BlockDevelopment));
    return widget;
}

Widget energy_gauge() {
    auto& jars = the<Mana>();
    // Two components feed this gauge: Mana the number of jars, and the batarey of PlayerWorker the
    // energy text and bar. A press on the gauge calls UseMana.
    Batarey& gauge = the<PlayerWorker>().batarey;
    const Widget jar = picture("dig/jar", 80)
                           .add({
                               particles(jars.particleSystem_All, theme::burst::energy),
                               box(theme::shape::pill, {label(jars.numberJarsText, text::small_value)})
                                   .padding(theme::small_gap, 0)
                                   .place(Place::End, Place::End),
                           });
    const Widget energy = column({
        row({picture("dig/energy", 44), label(gauge.text, text::value)}).gap(4),
        bar(gauge.noCharge),
    });
    return pressable(row({jar, energy.gap(4).justify(Place::Centre).grow()})
                         .gap(theme::small_gap)
                         .padding({theme::small_gap, 0, theme::gap, 0})
                         .with<Image>(theme::shape::counter),
                     HANDLER(jars, UseMana))
        .width(300);
}

/// The place of a find that waits to be opened; while there is none it shows that find's shadow.
Widget find_slot(std::string_view id, const Widget& find) {
    return box(theme::shape::counter, {picture(id, 72).color(theme::row), find.entrance(Motion::Pop).hidden()})
        .width(theme::supplies_height);
}

Widget waiting_coins(std::string_view id, Link<StartPanWallet>& link) {
    auto& sign = make<StartPanWallet>();
    // opening_dialog() later reaches the sign through this link and gives it the wallet to open.
    link = sign;
    const Widget find =
        box(theme::shape::selected, {picture("particle/spark", theme::supplies_height).bind(sign.frame),
                                     picture(id, 80), particles(sign.particleSystems, theme::burst::merge)});
    return find_slot(id, pressable(find.with(sign), HANDLER(sign, OpenWalletInsert)));
}

Widget waiting_books() {
    auto& field = the<ArchField>();
    // Hidden on two levels: a book is seen only when bookPan and its own picture are both shown.
    // One button can thus stand for either picture.
    const Widget find = box(theme::shape::selected, {picture(Currency::Knowledge, 80).hidden().bind(field.first_book),
                                                     picture("dig/books", 80).hidden().bind(field.second_book)});
    return find_slot("dig/books", pressable(find, HANDLER(field, OpenBoomRewPanel)).bind(field.bookPan));
}

Widget hire_button(const Widget& sign, Link<Text>& price, const Handler& handler) {
    const Widget cost =
        row({box(theme::shape::pill, {picture(Currency::Gold, 30)}).size(38), label(price, text::small_value)});
    return button(column({sign.height(36), cost.gap(4)}).gap(0).justify(Place::Centre), handler)
        .height(theme::touch)
        .padding({6, 0, 6, 8});
}

}  // namespace

Widget dig_site() {
    const Widget surface = stack({rent_view(), countdown()}).padding(inset);
    // Must come after rent_view(), which makes the RentLand whose image link is bound here. The
    // stack below puts this picture first, so it still lies behind the controls.
    const Widget scenery = Widget().with<Image>().bind(the<RentLand>().landTxt.image);
    // The blows' chips, the debris and the sparks of a find stay within the frame.
    return column({stack({scenery, surface}), dig_field().grow()})
        .gap(0)
        .padding(4)
        .with<Image>(theme::shape::site)
        .particles_clipped();
}

Widget supplies() {
    auto& run = the<ManagerDigger>();
    return row({energy_gauge(), waiting_coins("dig/pouch", run.walettStart), waiting_coins("dig/chest", run.chestStart),
                waiting_books()})
        .gap(theme::small_gap);
}

// The worker is passed in ready made, and this function fills its colours and links. A second card
// for the same worker would take those links away from the first.
Widget worker_card(Worker& worker, std::string_view portrait, const Handler& open_panel) {
    worker.nowColor = theme::row;
    worker.sucsColor = theme::success_flash;
    worker.noColor = theme::failure_flash;
    const Widget ring = box(theme::shape::dot).color(theme::gain).hidden().bind(worker.glass);
    // The bind above has set glass. The ring lies behind the portrait and shows around it: a
    // portrait of 108 in a track of 128 leaves a rim of 10 on each side.
    worker.glass->fill_mode = engine::FillMode::Clockwise;
    const Widget person = column({
        box(theme::shape::track, {ring, picture(portrait, 108)}).size(128),
        row({label(worker.quanityTxt, text::value), label(worker.places_text, text::small_value).color(theme::quiet)})
            .gap(2),
    });
    const Widget buttons = column({
        hire_button(label("+1", text::small_value), worker.costText, HANDLER(worker, HireWorker))
            .bind(worker.hireWorkerBttn),
        hire_button(icon("glyph/double-up", 28), worker.maxHiredText, HANDLER(worker, HireMaxWorker))
            .bind(worker.maxHireWorkerBttn),
    });
    return row({pressable(person.gap(4).justify(Place::Centre), open_panel), buttons.gap(6).grow()})
        .gap(6)
        .padding(theme::small_gap)
        .with<Image>(theme::shape::plain)
        .bind(worker.lamp)
        .with(worker)
        .grow();
}

}  // namespace scenes
