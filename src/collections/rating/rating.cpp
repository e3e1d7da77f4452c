#include "collections/rating/rating.hpp"

#include "economy/ui/number_forms.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

void TxtRaitingMain::FormatToString() {
    TextForm::FormatToString(Raiting::raitingAll, *object().get<engine::Text>());
}
