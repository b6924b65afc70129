// The parts the mission screens of the fishing scene are made of, on the HUD's 2D camera (the origin
// at the screen's centre, laid out on the 960 x 540 design screen and scaled to the screen): a node,
// a text, a picture of the HUD's, the common or the menus' set, and a button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/outing/OutingAssetPaths.h"

namespace tarn {

struct MissionKit {
    std::shared_ptr<const eng::SpriteCollection> hud =
        eng::SpriteCollection::Load(OutingAssetPaths::HudSpriteCollection);
    std::shared_ptr<const eng::SpriteCollection> common = eng::SpriteCollection::Load("Common");
    std::shared_ptr<const eng::SpriteCollection> menu = eng::SpriteCollection::Load("Menu");
    eng::Vector2 s = Utility::GetResolutionScale();

    eng::GameObject* Node(const std::string& name, eng::Transform* parent, float x, float y,
                          bool shown = true) const {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        go->transform()->set_localPosition({x * s.x, y * s.y, -0.1f});
        go->SetActive(shown);
        return go;
    }
    eng::SpriteText* Text(const std::string& name, eng::Transform* parent, float x, float y, float size,
                          const std::string& text = {}) const {
        auto* t = Node(name, parent, x, y)->AddComponent<eng::SpriteText>();
        t->set_fontSize(size * s.y);
        t->set_color(eng::Color::white());
        if (!text.empty()) t->set_text(text);
        return t;
    }
    // A picture of the HUD, the common set or the menus' (the place digits, the face and clothes
    // icons); none when no set has it, so a scene without that art shows its texts only.
    eng::Sprite* Picture(const std::string& name, eng::Transform* parent, float x, float y,
                         const std::string& sprite, bool shown = true) const {
        std::shared_ptr<const eng::SpriteCollection> set;
        for (const auto& candidate : {hud, common, menu})
            if (candidate && candidate->GetSpriteIdByName(sprite) >= 0) {
                set = candidate;
                break;
            }
        if (!set) return nullptr;
        eng::GameObject* go = Node(name, parent, x, y, shown);
        auto* picture = go->AddComponent<eng::Sprite>();
        picture->SetSprite(set, sprite);
        go->transform()->set_localScale({s.x, s.y, 1.0f});
        return picture;
    }
    eng::GameObject* Button(const std::string& name, eng::Transform* parent, float x, float y,
                            const std::string& sprite, eng::GameObject* target, const char* method) const {
        eng::Sprite* picture = Picture(name, parent, x, y, sprite);
        eng::GameObject* go = picture ? picture->gameObject() : Node(name, parent, x, y);
        go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
        return go;
    }
};

}  // namespace tarn
