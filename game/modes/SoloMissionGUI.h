// The solo mission's panel on the HUD: what the player has achieved against the goal, the goal, the
// kind that counts and, when the mission limits casting, the casts left. It hides while a fish is on.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class SoloMissionGUI : public Singleton<SoloMissionGUI> {
  public:
    static constexpr const char* fileName = "common/fish_name_";
    static constexpr const char* fileNameAny = "common/fish_name_any";
    static constexpr const char* fileNameSpecies = "common/fish_name_species";
    static constexpr const char* fileFishIconTexture = "fish_icon_lb_";
    static constexpr const char* fileFishIconNoneTexture = "fish_icon_none";

    // Scene references, one group per solo goal and one for the casts.
    eng::Ref<eng::GameObject> mFishNum;
    eng::Ref<eng::SpriteText> mFishNumNow, mFishNumNecessary;
    eng::Ref<AutoTextSetter> mFishNumKind;
    eng::Ref<eng::Sprite> mFishNumIcon;

    eng::Ref<eng::GameObject> mFishKindNum;
    eng::Ref<eng::SpriteText> mFishKindNumNow, mFishKindNumNecessary;
    eng::Ref<AutoTextSetter> mFishKindNumKind;
    eng::Ref<eng::Sprite> mFishKindIcon;

    eng::Ref<eng::GameObject> mTotalWeight;
    eng::Ref<eng::SpriteText> mTotalWeightNow, mTotalWeightNecessary, mTotalWeightUnit;
    eng::Ref<AutoTextSetter> mTotalWeightFishKind;
    eng::Ref<eng::Sprite> mTotalWeightFishIcon;

    eng::Ref<eng::GameObject> mOverWeight;
    eng::Ref<eng::SpriteText> mOverWeightNecessary, mOverWeightFishNumNow, mOverWeightFishNumNecessary,
        mOverWeightUnit;
    eng::Ref<AutoTextSetter> mOverWeightFishKind;
    eng::Ref<eng::Sprite> mOverWeightFishIcon;

    eng::Ref<eng::GameObject> mCastingNum;
    eng::Ref<eng::SpriteText> mCastingNumResidue;

    // Refreshes the progress of the goal and the casts left; the landing screen calls it after each
    // landing.
    virtual void UpdateScore();
    // Shows (true) or hides the goal's panel and, when casting is limited, the casts panel.
    virtual void HideSoloMissionUi(bool valFlag);
    bool IsShown() const { return mShown; }

    // The kind's localised text and its icon's sprite name (kind 6: "common/fish_name_06").
    static std::string KindText(int kind);
    static std::string KindIcon(int kind);

    void Start() override;
    void Update() override;

  private:
    bool Active() const;
    void ShowCastsLeft();

    bool mShown = true;
};

}  // namespace tarn
