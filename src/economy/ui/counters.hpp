#pragma once

#include "engine/component.hpp"

#include <array>

namespace engine {
class Text;
}
class CoinData;
class MoneyProgress;

/// The labels of the main screen that show a balance, and the coin in production. Each sits on the object of its label
/// or picture, and shows its value when it starts and whenever the code that changed the value asks.

/// Money.
class TextAllMoney : public engine::Component {
public:
    /// The names of the magnitudes: entry k stands for 1000 to the power of k.
    static constexpr std::array<std::string_view, 103> degreeNumbersArr{
        "",    "K",   "M",   "B",   "T",   "Qa",  "Qi",  "a",   "b",   "c",   "d",   "aa",  "ab",  "ac",  "ad",
        "ba",  "bb",  "bc",  "bd",  "ca",  "cb",  "cc",  "cd",  "da",  "db",  "dc",  "dd",  "aaa", "aab", "aac",
        "aad", "aba", "abb", "abc", "abd", "aca", "acb", "acc", "acd", "ada", "adb", "adc", "add", "baa", "bab",
        "bac", "bad", "bba", "bbb", "bbc", "bbd", "bca", "bcb", "bcc", "bcd", "bda", "bdb", "bdc", "bdd", "caa",
        "cab", "cac", "cad", "cba", "cbb", "cbc", "cbd", "cca", "ccb", "ccc", "ccd", "cda", "cdb", "cdc", "cdd",
        "daa", "dab", "dac", "dad", "dba", "dbb", "dbc", "dbd", "dca", "dcb", "dcc", "dcd", "dda", "ddb", "ddc",
        "ddd", "AAA", "AAB", "AAC", "AAD", "ABA", "ABB", "ABC", "ABD", "ACA", "ACB", "ACC", "BAA"};

    static void FormatToString();

private:
    void on_create() override;
    void on_start() override { FormatToString(); }

    static inline engine::Link<engine::Text> text;
};

/// Gold bars.
class TXTallKeyes : public engine::Component {
public:
    void FormatToString();

private:
    void on_start() override { FormatToString(); }
};

class KnowledgeTXT : public engine::Component {
public:
    void FormatToString();

private:
    void on_start() override { FormatToString(); }
};

class TapTXT : public engine::Component {
public:
    void ChangeTapQua();

private:
    void on_start() override { ChangeTapQua(); }
};

/// Merges.
class Quanity : public engine::Component {
public:
    void Change();

private:
    void on_start() override { Change(); }

    engine::Single<MoneyProgress> moneyProgress;
};

/// The picture of the coin in production.
class Loader : public engine::Component {
public:
    void ChangeImage();

private:
    void on_start() override;

    engine::Single<MoneyProgress> moneyProgress;
};

/// Its name.
class NameOfMaxCoin : public engine::Component {
public:
    void ChangeText();

private:
    void on_start() override;

    engine::Single<CoinData> coinData;
    engine::Single<MoneyProgress> moneyProgress;
};
