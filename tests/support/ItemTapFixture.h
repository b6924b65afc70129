// A free-fishing outing whose HUD is tapped as a player taps it: a touch goes down on an object's
// screen place and comes up a frame later. The fixture of the item windows' scenarios.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn::test {

class ItemTapFixture : public CatchFixture {
  protected:
    void SetUp() override {
        CatchFixture::SetUp();
        feed = std::make_unique<TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Input::Reset();
        CatchFixture::TearDown();
    }
    void Tap(eng::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "none");
        TapOn(*feed, engine(), go, 3);
    }
    // An object under root by its path, shown or not.
    static eng::GameObject* Find(eng::GameObject* root, const std::string& path) {
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::unique_ptr<TouchFeed> feed;
};

}  // namespace tarn::test
