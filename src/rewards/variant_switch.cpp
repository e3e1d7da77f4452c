/*
 * Keeps the first switch object as the shared instance, destroys later duplicates and derives the
 * unit forms from it.
 */
#include "rewards/variant_switch.hpp"

#include "engine/object.hpp"
#include "localisation/language.hpp"

void AdsControler::on_create() {
    if (!instance)
        instance = this;
    else if (instance != this)
        object().destroy();
}

bool uses_short_forms() {
    return AdsControler::instance->CheckYandex() && Language::langv == Language::Russian;
}
