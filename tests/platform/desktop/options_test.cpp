/*
 * Runs lists of arguments through the parser and compares a one-line summary of the options, or
 * the reason for a refusal, with the expected text. A thrown std::invalid_argument is turned into
 * its message, so accepted and refused lists share one table.
 */
#include "platform/desktop/options.hpp"

#include <gtest/gtest.h>

namespace {

std::string outcome(const std::vector<std::string_view>& arguments) {
    try {
        const auto options = platform::Options::parse(arguments);
        return options.help ? "help" : (options.web_variant ? "web " : "mobile ") + options.data_dir.string();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

TEST(Options, AreUnderstoodOrRefusedWithTheReason) {
    // Where a variant is given twice the last one counts, and "--data-dir=a=b" splits at its first
    // "=", which leaves "a=b".
    const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
        {{}, "mobile "},
        {{"--variant", "web", "--data-dir", "my saves"}, "web my saves"},
        {{"--data-dir=a=b", "--variant=web", "--variant=mobile"}, "mobile a=b"},
        {{"--variant", "web", "--help"}, "help"},
        {{"--variant", "phone"}, R"(the variant is "mobile" or "web", not "phone")"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--data-dir", "--variant", "web"}, "--data-dir needs a value"},
        {{"--variants"}, R"(there is no option "--variants")"},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(outcome(arguments), expected);
}

}  // namespace
