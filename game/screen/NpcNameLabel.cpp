/*
 * Builds a name label from a model resource plus a text child that carries its own world canvas,
 * then reads or turns that label later. No state is kept between calls: the child's name is the
 * only link, so Text and FaceCamera find again by TextChild what Create set up.
 */
#include "game/screen/NpcNameLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

eng::GameObject* NpcNameLabel::Create(eng::Transform* canvas, const std::string& name, bool isTextFile) {
    auto model = eng::Resources::Load<eng::ModelAsset>(AssetPath);
    if (!model) return nullptr;
    eng::GameObject* label = model->Instantiate();
    label->transform()->set_position(canvas->position());
    label->transform()->set_rotation(canvas->rotation());
    label->transform()->SetParent(canvas, true);
    // Set after parenting, so the label has scale 1 relative to the canvas whatever the change of
    // parent did to it.
    label->transform()->set_localScale({1, 1, 1});
    // A text child already in the model is reused; otherwise an empty one is made under the same
    // name, so later lookups work either way.
    eng::Transform* textNode = label->transform()->Find(TextChild);
    eng::GameObject* textObject =
        textNode ? textNode->gameObject() : eng::GameObject::Create(TextChild, label->transform());
    auto* worldCanvas = textObject->AddComponent<eng::ui::Canvas>();
    worldCanvas->set_renderMode(eng::ui::Canvas::RenderMode::WorldSpace);
    auto* rect = eng::ui::RectTransform::Of(textObject);
    rect->set_sizeDelta({160.0f, 36.0f});
    // Shrinks layout units to metres: the 160 by 36 rectangle covers 1.6 by 0.36 metres while the
    // parents' scale is 1.
    textObject->transform()->set_localScale(eng::Vector3(1, 1, 1) / UnitsPerMetre);
    auto* text = textObject->AddComponent<eng::ui::Text>();
    text->set_fontSize(26);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    if (isTextFile) {
        textObject->AddComponent<AutoTextSetter>()->setTextFileName(name, 0);
    } else {
        text->set_text(name);  // another player's name: drawn as it is, never read as markup
    }
    // The label starts hidden; whoever asked for it has to activate it.
    label->SetActive(false);
    return label;
}

// Gives an empty string for a null label, a missing child or a child without a text component.
std::string NpcNameLabel::Text(eng::GameObject* label) {
    eng::Transform* node = label ? label->transform()->Find(TextChild) : nullptr;
    auto* text = node ? node->gameObject()->GetComponent<eng::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
}

void NpcNameLabel::FaceCamera(eng::GameObject* label, eng::Camera* camera) {
    if (!label || !camera) return;
    // Copies the camera's rotation instead of aiming at its position, so labels anywhere in the
    // view stay parallel to the picture.
    label->transform()->set_rotation(camera->transform()->rotation());
    if (eng::Transform* node = label->transform()->Find(TextChild))
        if (auto* canvas = node->gameObject()->GetComponent<eng::ui::Canvas>())
            canvas->set_worldCamera(camera);
}

}  // namespace tarn
