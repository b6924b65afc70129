// One mission tile of a course's mission cards: its lock, its new or cleared mark, its stars and,
// until the first clear, the coins that clear pays. The tile always shows the current course.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"

namespace tarn {

class MissionInfoSetting : public eng::Behaviour {
  public:
    static constexpr const char* JAPANESE_SUFFIX = "_jp";
    static constexpr const char* ENGLISH_SUFFIX = "_en";

    eng::Ref<eng::Sprite> m_StateIcon;
    eng::Ref<eng::Sprite> m_LockIcon;  // may be absent
    std::vector<eng::Ref<eng::Sprite>> m_StarIcon;
    int m_MissionIndex = 0;
    eng::Ref<eng::Sprite> m_MissionWeight;  // may be absent
    eng::Ref<eng::GameObject> m_CoinIcon;
    eng::Ref<eng::SpriteText> m_CoinNum;

    void OnEnable() override { MissionIconSetting(); }
    void Update() override { MissionStarSetting(); }

    // The lock and the state mark, as the tile is shown.
    void MissionIconSetting();
    // The stars and the first clear's coins, every frame.
    void MissionStarSetting();
};

}  // namespace tarn
