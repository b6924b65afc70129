// Each engine numbers its objects from 1, as a fresh process would: a second run of one seed and
// script in the same process shows the same instance ids as the first.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

std::vector<int> FirstObjectIdsOfARun() {
    eng::Engine engine;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(eng::GameObject::Create("Numbered")->GetInstanceID());
    engine.Step();
    return ids;
}

TEST(ObjectNumbering, EachRunNumbersItsObjectsAfresh) {
    const std::vector<int> first = FirstObjectIdsOfARun();
    EXPECT_EQ(FirstObjectIdsOfARun(), first);
    // Within a run every object has its own number.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
}

}  // namespace
