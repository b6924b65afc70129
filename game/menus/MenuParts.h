// The few building blocks every menu panel is made of, on the 960 x 540 design grid: a child object
// at a place, a sprite of a collection, a pressable sprite button that calls a method by name, and
// a sprite-font label.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn::MenuParts {

// The collection of the menu screens' sprites.
inline constexpr const char* Collection = "Menu";

eng::GameObject* Part(const char* name, eng::Transform* parent, float x, float y, float z);
eng::Sprite* SpritePart(const char* name, eng::Transform* parent, float x, float y, float z,
                        const char* collection, const std::string& sprite);
// A sprite of `collection` (the menus' by default) with a box of `size` that sends `method` to
// `target` when pressed.
eng::GameObject* Button(const char* name, eng::Transform* parent, float x, float y, const std::string& sprite,
                        eng::Vector3 size, eng::GameObject* target, const char* method,
                        const char* collection = Collection);
// The text of the game's language.
std::string Say(const char* jp, const char* en);
eng::SpriteText* Label(const char* name, eng::Transform* parent, float x, float y, float fontSize,
                       const std::string& text = {});
// Shows or hides a part that may be missing (a null reference is left alone).
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown);
// A panel root scaled from the design grid to the screen, at depth z.
eng::GameObject* ScaledRoot(const char* name, eng::Transform* parent, float z);

}  // namespace tarn::MenuParts
