#include "game/menus/MenuParts.h"

#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/language/LanguageManager.h"

namespace tarn::MenuParts {

eng::GameObject* Part(const char* name, eng::Transform* parent, float x, float y, float z) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition({x, y, z});
    return go;
}

eng::Sprite* SpritePart(const char* name, eng::Transform* parent, float x, float y, float z,
                        const char* collection, const std::string& sprite) {
    return Part(name, parent, x, y, z)->AddComponent<eng::Sprite>(collection, sprite);
}

eng::GameObject* Button(const char* name, eng::Transform* parent, float x, float y, const std::string& sprite,
                        eng::Vector3 size, eng::GameObject* target, const char* method,
                        const char* collection) {
    eng::GameObject* go = SpritePart(name, parent, x, y, -0.2f, collection, sprite)->gameObject();
    go->AddComponent<eng::BoxCollider>()->set_size(size);
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    return go;
}

std::string Say(const char* jp, const char* en) {
    return LanguageManager::Instance().IsJapanese() ? jp : en;
}

eng::SpriteText* Label(const char* name, eng::Transform* parent, float x, float y, float fontSize,
                       const std::string& text) {
    auto* label = Part(name, parent, x, y, -0.3f)->AddComponent<eng::SpriteText>();
    label->set_fontSize(fontSize);
    if (!text.empty()) label->set_text(text);
    return label;
}

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* go = part.Get()) go->SetActive(shown);
}

eng::GameObject* ScaledRoot(const char* name, eng::Transform* parent, float z) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    const eng::Vector2 s = Utility::GetResolutionScale();
    root->transform()->set_localScale({s.x, s.y, 1});
    root->transform()->set_localPosition({0, 0, z});
    return root;
}

}  // namespace tarn::MenuParts
