/*
 * Lays out the panels that open over the grid and the dig site, from the sale and the skills to
 * the worker, help, coin and tier panels. Each builder passes a title, a close handler and its
 * content to sheet, which returns a hidden floating widget, and that widget is then bound to a
 * link of OpenDiger, whose handlers close it. Components made here are attached with with() to the
 * widget they serve. expedition_panels calls the builders in turn and needs OpenDiger, SalerPanel
 * and the three workers to be made beforehand.
 */
#include "expeditions/panels.hpp"

#include "expeditions/buyer.hpp"
#include "expeditions/skills.hpp"
#include "expeditions/workers.hpp"
#include "localisation/language.hpp"
#include "scenes/expeditions/parts.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// A panel over the grid and the dig site. The buttons around it stay within reach.
Widget sheet(const Widget& title, const Handler& close, const Widgets& content) {
    // The header goes in ahead of the content, so its close button is the first button in the
    // sheet. sale_panel relies on this when it binds closeBttn, and a button put before the header
    // would take that link instead.
    const Widget widget = panel({header(title, close)}).add(content);
    widget.object().get<Image>()->shape = theme::shape::site_panel;
    return widget.floating().entrance(Motion::Appear).hidden();
}

/// A picture beside what it stands for.
Widget explained(const Widget& sign, LanguageLabel& caption) {
    return row({sign, label(caption, text::body).align(Place::Start).grow()})
        .gap(theme::margin)
        .padding(theme::gap, 4)
        .with<Image>(theme::shape::card)
        .grow();
}

// Both ways to sell end in the Saler: the doubling button calls CallReward, the yes button
// SellAllCoins. SalerPanel is fetched and not made here, because the title row has already added
// exits to it by the time this panel is built.
Widget sale_panel() {
    auto& panels = the<OpenDiger>();
    auto& words = the<Language>();
    auto& buyer = the<Saler>();
    auto& sale = the<SalerPanel>();
    const Widget widget =
        sheet(label(words.saler_D, text::title), HANDLER(panels, ClosedSalerPan),
              {
                  Widget().with<Image>("dig/buyer").grow(),
                  card({
                      fact(label(words.totalCoins, text::body),
                           row({picture("dig/coins/1", theme::icon), label(sale.coins_text, text::large_value)})),
                      fact(label(words.costWord, text::body), amount(Currency::Gold, sale.text, text::large_value)),
                  }),
                  row({doubling_button(Currency::Gold, HANDLER(buyer, CallReward)).bind(sale.rwrdBttn),
                       yes_button(HANDLER(buyer, SellAllCoins))}),
              });
    // The first button of a sheet is the one that closes it.
    return widget.bind(sale.closeBttn).with(sale).bind(panels.salerPanClass);
}

Widget skill_row(UpData::SkillName name, const Widget& sign, LanguageLabel& caption, const TextTable& subject,
                 const Handler& buy) {
    // The order of UpData::SkillName decides the kind: names before DiggerPlaces are personal and
    // cost knowledge, while DiggerPlaces and those after it belong to the manager and cost gold. A
    // new skill has to be placed on the right side of that border.
    const bool personal = name < UpData::DiggerPlaces;
    // The cast gives the first branch the base type, so that the conditional can yield one
    // reference for two different component classes.
    UpParameter& skill =
        personal ? static_cast<UpParameter&>(make<UpPalyerParametr>(name)) : make<UpManagerParametr>(name);
    const Currency currency = personal ? Currency::Knowledge : Currency::Gold;
    const Widget words = column({
        label(caption, text::tab).align(Place::Start),
        label(subject, text::note).align(Place::Start),
    });
    // Fixed widths for the value and the price keep those columns in line from row to row, as the
    // words take whatever width remains.
    return row({
                   sign,
                   words.gap(0).justify(Place::Centre).grow(),
                   label(skill.valueNowTxt, text::gain).width(116),
                   price_button(currency, skill.costNowTxt, buy).width(270).bind(skill.upBttn),
               })
        .padding(theme::gap, 4)
        .with<Image>(theme::shape::card)
        .with(skill)
        .grow();
}

// Two pages of five skills share one stack, and SwitchParams reaches them through the links bound
// below. Each tab is given the object of its page, so its highlight shows together with that page.
Widget skills_panel() {
    using Words = TranslateData;
    auto& panels = the<OpenDiger>();
    auto& words = the<Language>();
    auto& skills = the<UpData>();
    auto& tabs = make<SwitchParams>();
    const auto sign = [](std::string_view id) { return picture(id, 104); };
    const Widget personal = column({
        skill_row(UpData::CoinChance, sign("dig/coins/0"), words.chanceCoin, Words::coins_in_layer,
                  HANDLER(skills, UpCoinChance)),
        skill_row(UpData::WalletChance, sign("dig/pouch"), words.chanceWallet, Words::pouch_in_layer,
                  HANDLER(skills, UpWalletChance)),
        skill_row(UpData::ChestChance, sign("dig/chest"), words.chanceChest, Words::chest_in_layer,
                  HANDLER(skills, UpChestChance)),
        skill_row(UpData::Recovery, sign("dig/energy"), words.recoveryEducation, Words::energy_per_second,
                  HANDLER(skills, UpRecovery)),
        skill_row(UpData::Strength, sign("dig/tool"), words.strenght, Words::damage_per_blow,
                  HANDLER(skills, UpStrenght)),
    });
    const Widget management = column({
        skill_row(UpData::DiggerPlaces, sign("worker/digger"), words.maxStuff_Dg, Words::dieggerProfesy,
                  HANDLER(skills, UpMaxDigger)),
        skill_row(UpData::TreasureHunterPlaces, sign("worker/treasure-hunter"), words.maxStuff_Th,
                  Words::treasureProfesy, HANDLER(skills, UpMaxTreasure)),
        skill_row(UpData::ArchaeologistPlaces, sign("worker/archaeologist"), words.maxStuff_Ar,
                  Words::archeologistProfesy, HANDLER(skills, UpMaxArcheolog)),
        skill_row(UpData::CoinPrice, sign("dig/buyer"), words.coinCost, Words::buyer_pays_more,
                  HANDLER(skills, UpCostCoin)),
        skill_row(UpData::ExpeditionTime, icon("icon/sands-of-time", 104), words.expedotionTime, Words::in_seconds,
                  HANDLER(skills, UpExpeditiionTime)),
    });
    // A Widget is a handle on its object, so these calls act on the same page that goes into the
    // stack below, though their results are dropped.
    personal.gap(theme::small_gap).bind(tabs.playersSkills);
    // The two pages fill the same place, so this one must start hidden; the personal page is the
    // one seen first.
    management.gap(theme::small_gap).hidden().bind(tabs.managerSkills);
    return sheet(label(words.upSkills, text::title), HANDLER(panels, ClosedPlayersSkilssPan),
                 {
                     row({
                         tab(label(words.personalData, text::tab), HANDLER(tabs, PressToPersonalSkills),
                             personal.object()),
                         tab(label(words.managerData, text::tab), HANDLER(tabs, PressToManagerSkills),
                             management.object()),
                     }),
                     stack({personal, management}).grow(),
                 })
        .with(tabs)
        .bind(panels.playersSkillsPanClass);
}

Widget storage_panel() {
    auto& panels = the<OpenDiger>();
    auto& storage = make<StorageCoin>();
    return sheet(label(TranslateData::findCoinsTxt, text::title), HANDLER(panels, CloseStoragePan),
                 {label(TranslateData::map_purpose, text::note), coin_grid(storage.coinDiggers, 6, true).grow()})
        .with(storage)
        .bind(panels.storageCoinClass);
}

/// The captions of a worker's panel; the last three only where they apply.
struct WorkerWords {
    // expedition_panels fills these by position and they share one type, so two swapped captions
    // would still compile. As references, the six must always be given.
    LanguageLabel &name, &cost, &time, &success, &staff, &finds;
    // Null leaves the line out of the panel. The digger passes none of these three, the treasure
    // hunter the pouch, the archaeologist all of them.
    LanguageLabel* pouch = nullptr;
    LanguageLabel* chest = nullptr;
    LanguageLabel* remark = nullptr;
};

// One layout serves the three trades; what differs comes from the words and from the worker behind
// info. The figures are bound to links of info, so they can change after the panel is built, while
// the tier signs are settled here once.
Widget worker_panel(WorkerPanel& info, std::string_view portrait, const WorkerWords& words, const Handler& close) {
    // The link is followed at once, so info must already point to its worker when the panel is
    // built.
    Worker& worker = *info.worker;
    const auto caption = [](LanguageLabel& said) { return label(said, text::body).align(Place::Start); };
    const Widget facts = card({
        fact(caption(words.cost), amount(Currency::Gold, info.cost)),
        fact(caption(words.time),
             row({icon("icon/stopwatch", theme::small_icon), label(info.FindTimeTxt, text::value)})),
        fact(caption(words.success), label(info.chanceFinding, text::value)),
        fact(caption(words.staff), label(info.maxStaff, text::value)),
    });
    // A chance gets its line only if the trade has a caption for it; without one, its link in info
    // is not bound here.
    const auto add_chance = [&](LanguageLabel* said, std::string_view id, Link<Text>& value) {
        if (said)
            facts.add({fact(row({picture(id, 56), caption(*said).grow()}), label(value, text::value))});
    };
    add_chance(words.pouch, "dig/pouch", info.walletChance);
    add_chance(words.chest, "dig/chest", info.chestChance);
    if (words.remark)
        facts.add({label(*words.remark, text::body).color(theme::gain)});

    const Widget tiers = row({}).gap(theme::small_gap);
    // Adds a sign for each tier whose chance is above zero. With chances of 70, 30 and 0 for tiers
    // 0 to 2, the row gets the signs of tiers 0 and 1 and skips tier 2.
    for (int tier = 0; tier < tier_count; ++tier)
        if (worker.trade.differentCoinChacne.at(tier) > 0)
            tiers.add({tier_sign(tier, 76)});
    const Widget finds = fact(caption(words.finds), tiers).padding(theme::margin, 0).with<Image>(theme::shape::counter);

    return sheet(
               label(words.name, text::title), close,
               {
                   Widget().with<Image>(portrait).grow(),
                   facts.gap(4).padding(theme::margin, theme::gap),
                   pressable(finds, HANDLER(the<OpenDiger>(), OpenLaerningClassInWorkerPan)).height(theme::touch + 8),
                   button(label(TranslateData::dismiss_workers, text::tab), HANDLER(worker, ReleaseWorker), Look::Quiet)
                       .height(theme::touch)
                       .bind(worker.release_button),
               })
        .with(info);
}

Widget help_panel() {
    auto& panels = the<OpenDiger>();
    auto& words = the<Language>();
    constexpr float side = 112;
    return sheet(label(words.rentTop_diger, text::title), HANDLER(panels, ClosedLearnAboutGamePan),
                 {
                     explained(picture("land/2", side), words.chooseLand),
                     explained(picture("worker/digger", side), words.hireWorker),
                     explained(picture(Currency::Gold, side), words.payToLand),
                     explained(picture("dig/tool", side), words.workYourSelf),
                     explained(picture("dig/buyer", side), words.saleMoney),
                     explained(icon("icon/upgrade", side), words.upSkills),
                 })
        .bind(panels.learningAboutGamePan);
}

Widget coin_popup() {
    auto& panels = the<OpenDiger>();
    auto& popup = make<CoinPanel>();
    // One popup serves whichever coin is to be shown: its name, tier, price and both pictures are
    // links of CoinPanel. The photo has a side of 560 inside a slot picture of 640, so the slot
    // stays visible around it.
    return sheet(label(popup.coinNameTxt, text::title), HANDLER(panels, ClosedCointPan),
                 {
                     stack({picture(popup.slotImg, 640).add({picture(popup.photoCoinImg, 560)})}).grow(),
                     label(popup.tier_name, text::heading),
                     card({fact(label(the<Language>().costWord, text::body),
                                amount(Currency::Gold, popup.coinCostTxt, text::large_value))}),
                 })
        .with(popup)
        .bind(panels.coinInfoClass);
}

Widget tiers_panel() {
    auto& panels = the<OpenDiger>();
    auto& words = the<Language>();
    constexpr float side = 104;
    const Widget entries = grid(2, {}).justify(Place::Fill);
    // Counts along with the list below, so the names must stand in tier order: aCoin gets the
    // frame of tier 0, uCoin that of tier 5.
    int tier = 0;
    for (LanguageLabel* name : {&words.aCoin, &words.cCoin, &words.sCoin, &words.vsCoin, &words.roin, &words.uCoin})
        entries.add({explained(tier_sign(tier++, side), *name)});
    // Pouches and chests have no tier, so they follow the six names with plain pictures, which
    // makes eight entries in four rows of two.
    entries.add(
        {explained(picture("dig/pouch", side), words.walletion), explained(picture("dig/chest", side), words.chest)});
    return sheet(label(TranslateData::possibleFind_D, text::title), HANDLER(panels, CloseLaerningClass),
                 {entries.grow()})
        .bind(panels.learningCoinClass);
}

}  // namespace

Widgets expedition_panels() {
    auto& panels = the<OpenDiger>();
    auto& words = the<Language>();
    // The list runs from the back to the front. The coin popup comes after the storage, and the
    // tiers panel after the worker panels that have a button for it, so each can open over them.
    return {
        sale_panel(),
        skills_panel(),
        storage_panel(),
        worker_panel(make<DigPanel>(), "worker/digger",
                     {words.dieggerProfesy, words.costWord_D, words.timeFind_D, words.suscsesChance_D, words.maxStaff_D,
                      words.possableFind_D},
                     HANDLER(panels, ClosedDiggerPan))
            .bind(panels.diggerInfoClass),
        worker_panel(make<TreasPanel>(), "worker/treasure-hunter",
                     {words.treasureProfesy, words.costWord_TH, words.timeFind_TH, words.suscsesChance_TH,
                      words.maxStaff_TH, words.possableFind_TH, &words.chanceWallet_TH},
                     HANDLER(panels, ClosedTreasureHunterPan))
            .bind(panels.treasureHanterInfoClass),
        worker_panel(make<ArchPan>(), "worker/archaeologist",
                     {words.archeologistProfesy, words.costWord_Ar, words.timeFind_Ar, words.suscsesChance_Ar,
                      words.maxStaff_Ar, words.possableFind_Ar, &words.chanceWallet_Ar, &words.chanceChest_Ar,
                      &words.findTwoCoin_Ar},
                     HANDLER(panels, ClosedArcheologistPan))
            .bind(panels.archeologistInfoClass),
        help_panel(),
        coin_popup(),
        tiers_panel(),
    };
}

}  // namespace scenes
