// A name label in the world (a rival's over its boat, the targeted fish's): the "NPC/ItemEffectText" plate
// with its name drawn as plain text on a small world canvas, turned to the camera.
#pragma once

#include <string>

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

struct NpcNameLabel {
    static constexpr const char* AssetPath = "NPC/ItemEffectText";
    static constexpr const char* TextChild = "Text";
    // Canvas units per metre: the label's text is laid out at 100 units a metre.
    static constexpr float UnitsPerMetre = 100.0f;

    // The label under `canvas`, at its place, showing `name`: a localised text file's name when
    // `isTextFile`, else the text itself. Null when the label resource is missing.
    static eng::GameObject* Create(eng::Transform* canvas, const std::string& name, bool isTextFile);
    // The text the label shows.
    static std::string Text(eng::GameObject* label);
    // Turns the label to face `camera`, which draws it; nothing without one.
    static void FaceCamera(eng::GameObject* label, eng::Camera* camera);
};

}  // namespace tarn
