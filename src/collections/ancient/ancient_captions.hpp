#pragma once

#include "localisation/language.hpp"

/// What the ancient coins' shop sells.
class TxtAncientShiop : public SelfCaption {
public:
    TxtAncientShiop() : SelfCaption(TranslateData::AncientNameOfGoldBarShop) {}
};

/// The heading of the ancient coins' grid.
class TxtUpAncientCoin : public SelfCaption {
public:
    TxtUpAncientCoin() : SelfCaption(TranslateData::UpgardeAncientNameOfGoldBarShop) {}
};
