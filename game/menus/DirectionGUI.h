// The mode title that plays when the player enters missions, free fishing or a tournament; when it
// has run through, the mode's entry screen is shown.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class DirectionGUI : public eng::Behaviour {
  public:
    enum class DirectionType { None = -1, Mission = 0, FreeFish = 1, Tournament = 2, Num = 3 };
    static constexpr const char* NameSpriteName[3] = {"pagetitile_missions", "pagetitile_free",
                                                      "pagetitile_tournaments"};
    // How long the title shows, in seconds of real time (the title's clip).
    static constexpr float DirectionTime = 1.0f;

    std::array<eng::Ref<eng::GameObject>, 3> mTitleObject;
    eng::Ref<eng::Sprite> m_ModeSprite;

    void Update() override;

    void startDirection(DirectionType type);
    // Ends the title and shows the entry screen; the tournament's title waits while the lobby's
    // data is still coming.
    void endDirection();
    bool isDirectionAnime() const;
    DirectionType NowDirection() const { return m_NowDirectionNo; }

    TARN_METHODS(DirectionGUI, endDirection);

  private:
    DirectionType m_NowDirectionNo = DirectionType::None;
    float mPlayedTime = 0.0f;
};

}  // namespace tarn
