/*
 * Checks that a purchase, claim or grant is saved as a whole. Each case is played twice to learn
 * the touched values before and after the action, then again for each moment of a kill, from the
 * same store and with the same steps. What a relaunch makes of the killed game's store must equal
 * one of the two, so a mixture of old and new values fails.
 */
#include "support/whole_actions.hpp"

#include <fmt/format.h>

#include <charconv>

namespace {

std::string describe(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    std::string text;
    // Names and values are paired by position, which holds because touched_values() keeps the
    // order of the names.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += fmt::format("\n  {} = {}", names[i], values.at(i));
    return text;
}

}  // namespace

void AKillKeepsAnActionWhole::take_steps() {
    for (const std::string& step : GetParam().steps) {
        if (step.starts_with("wait ")) {
            wait(std::stod(step.substr(5)));
            continue;
        }
        if (step.starts_with("slide ")) {
            // The last blank parts handler and value: "slide Volume 0.5" gives "Volume" and 0.5.
            const std::size_t blank = step.rfind(' ');
            slide(step.substr(6, blank - 6), std::stof(step.substr(blank + 1)));
            continue;
        }
        // "Coin.ChooseCoin#2" presses that handler's control with index 2; without a "#" the index
        // stays 0.
        const std::size_t hash = step.find('#');
        int nth = 0;
        if (hash != std::string::npos)
            std::from_chars(step.data() + hash + 1, step.data() + step.size(), nth);
        press(step.substr(0, hash), nth);
    }
}

std::vector<std::string> AKillKeepsAnActionWhole::touched_values() {
    std::vector<std::string> values;
    for (const std::string& touched : GetParam().touched) {
        const std::size_t dot = touched.find('.');
        values.push_back(dot == std::string::npos ? stored(touched)
                                                  : stored(touched.substr(0, dot), touched.substr(dot + 1)));
    }
    return values;
}

std::vector<std::string> AKillKeepsAnActionWhole::relaunched(const std::string& store) {
    launch({.store = store});
    press("ToMainScene.LoadScene");
    // Quitting makes the game save what it has loaded, so that these values compare with the ones
    // read after a normal quit.
    quit();
    return touched_values();
}

Store explorer(Store further) {
    further.emplace_back("sv", R"({"allCoinSV": [10], "allKeyesSV": 1e7, "knowledgeSV": 1e7})");
    for (const char* marker :
         {"Open_Expedition_Panel", "ChoosenAustralia", "ChoosenAfrica", "ChoosenSouthAfrica", "ChoosenEurope"})
        further.emplace_back(marker, marker);
    return further;
}

std::vector<std::string> then(std::vector<std::string> steps, const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

std::string name_of(const testing::TestParamInfo<WholeAction>& info) {
    return info.param.name;
}

TEST_P(AKillKeepsAnActionWhole, AfterItsPressTheStoreHoldsAllOfItOrNoneOfIt) {
    const WholeAction& action = GetParam();
    play(action.store);
    take_steps();
    quit();
    const std::vector<std::string> before = touched_values();

    play(action.store);
    take_steps();
    press(action.control);
    wait(action.seconds);
    quit();
    const std::vector<std::string> after = touched_values();
    // If nothing changed, the comparisons below would pass whatever the kill did.
    ASSERT_NE(before, after) << action.control << " changes nothing of" << describe(action.touched, before);

    // An action of 0.1 seconds is killed at 0, 0.05 and 0.1.
    for (const double moment : {0.0, action.seconds / 2, action.seconds}) {
        play(action.store);
        take_steps();
        press(action.control);
        wait(moment);
        kill();
        const std::vector<std::string> found = relaunched(store());
        // Only at the last moment is a granted action surely paid; from then on the old values no
        // longer pass.
        const bool paid = action.granted && moment == action.seconds;
        EXPECT_TRUE(found == after || (found == before && !paid))
            << "killed " << moment << " s after " << action.control << ", the game holds"
            << describe(action.touched, found) << "\nbefore the press" << describe(action.touched, before)
            << "\nand after the action" << describe(action.touched, after);
    }
}
