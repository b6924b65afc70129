/*
 * Subscribes once to a sprite button's down and up events and plays a sound cue by name for each,
 * an empty name meaning silence.
 */
#include "game/screen/ButtonSoundEvent.h"

#include "engine/core/GameObject.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ButtonSoundEvent::Start() {
    if (!parent) parent = GetComponent<eng::SpriteButton>();
    eng::SpriteButton* button = parent.Get();
    if (!button) {
        eng::Destroy(this);
        // The method goes on running after the destroy call, so the return keeps the null button
        // from being used below.
        return;
    }
    // The handlers ask for this component by handle: it may go before the button does.
    eng::Ref<ButtonSoundEvent> self(this);
    button->AddHandler(eng::SpriteButton::Event::Down, [self](eng::SpriteButton*) {
        if (ButtonSoundEvent* s = self.Get()) s->ButtonDownSound();
    });
    button->AddHandler(eng::SpriteButton::Event::Up, [self](eng::SpriteButton*) {
        if (ButtonSoundEvent* s = self.Get()) s->ButtonUpSound();
    });
}

void ButtonSoundEvent::ButtonDownSound() {
    PlayCue(buttonDownSoundName);
}

void ButtonSoundEvent::ButtonUpSound() {
    PlayCue(buttonUpSoundName);
}

void ButtonSoundEvent::PlayCue(const std::string& name) {
    // The name is tested first, so a button without a cue never asks for the sound manager's
    // instance.
    if (!name.empty()) SoundManager::Instance()->PlaySE(name);
}

}  // namespace tarn
