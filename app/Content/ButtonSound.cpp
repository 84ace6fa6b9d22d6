/*
 * Lets the base button handle the click first, then plays the sound if a set is assigned.
 */
#include "app/Content/ButtonSound.h"

namespace app {

void ButtonSound::OnClick() {
    ButtonElement::OnClick();
    if (auto* set = sounds.Get()) set->Play("Button");
}

}  // namespace app
