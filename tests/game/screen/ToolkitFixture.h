// A headless engine with a screen of a chosen size, the interface camera "GUICamera" and the app
// information, plus a small sprite collection for the toolkit's tests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/device/AppInfo.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

// Layout positions agree to a thousandth of a unit.
inline void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected, const std::string& what) {
    constexpr float kEps = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

class ToolkitFixture : public EngineFixture {
  protected:
    // The screen size in pixels and the interface camera's design resolution; the app table's base
    // resolution is the shipped 960 × 540.
    void Screen(int w, int h, eng::Vector2 native = eng::Vector2(1024, 512)) {
        eng::Screen::SetSize(w, h);
        camera = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        camera->set_nativeResolution(native);
        eng::GameObject::Create("AppInfo")->AddComponent<AppInfo>();
    }

    // "box" 100 × 50, "wide" 200 × 100, "digit" 20 × 30, and the digit sets num_b_ (with the
    // infinity mark) and num_r_.
    static std::shared_ptr<const eng::SpriteCollection> Collection() {
        nlohmann::json sprites = nlohmann::json::array();
        auto add = [&](const std::string& name, int w, int h) {
            sprites.push_back({{"name", name}, {"size", {w, h}}});
        };
        add("box", 100, 50);
        add("wide", 200, 100);
        for (int d = 0; d < 10; ++d) {
            add("num_b_" + std::to_string(d), 20, 30);
            add("num_r_" + std::to_string(d), 20, 30);
        }
        add("num_b_mugen", 20, 30);
        return eng::SpriteCollection::FromJson({{"sprites", sprites}}, "Toolkit");
    }

    eng::SpriteCamera* camera = nullptr;
};

}  // namespace tarn::test
