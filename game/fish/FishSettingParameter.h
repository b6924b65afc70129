// The fish tuning asset: the size rules for beginners, the per-mission generation settings of every
// course and the landing pull-in effect. Read from "Data/FishSettingParameter"; the scene's
// DefineTable holds it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class FishSettingParameter {
  public:
    static constexpr const char* AssetPath = "Data/FishSettingParameter";
    static constexpr const char* UnreadableText =
        "the fish settings could not be read; generation runs unchanged";
    static constexpr int CourseNum = 6;
    static constexpr int MissionNum = 20;

    struct FishSizeParameter {
        int m_SizeAppearanceRateMinimumLeve = 0;
        std::array<float, 4> m_MinimumLevelSizeAppearanceRate{};  // Monster, Big, Middle, Small
    };
    struct FishMissionGeneratedSetting {
        float m_GeneratedNumberRate = 1.0f;
        bool m_IsSurehitGenerated = false;
        float m_ForeignGeneratedRate = 1.0f;
    };
    struct FishMissionGeneratedSettingManager {
        std::vector<FishMissionGeneratedSetting> m_MissionSetting;
    };
    struct FishEffects {
        bool isPullInEffects = false;
        float m_PullInWaitTime = 0.0f;
        int m_PullInFrameNum = 0;
        float m_PullInZoomVolume = 0.0f;
    };

    FishSizeParameter m_FishSizeParameter;
    std::vector<FishMissionGeneratedSettingManager> m_FishMissionGeneratedSetting;
    FishEffects m_FishEffects;

    // Missing files and bad values are error lines; a missing setting reads as 1, 1, not surehit.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    // The scene's copy (DefineTable's), loaded and handed to it the first time it is asked for.
    static std::shared_ptr<const FishSettingParameter> Current();

    int SizeAppearanceRateMinimumLeve() const { return m_FishSizeParameter.m_SizeAppearanceRateMinimumLeve; }
    const std::array<float, 4>& MinimumLevelSizeAppearanceRate() const {
        return m_FishSizeParameter.m_MinimumLevelSizeAppearanceRate;
    }
    // Clamped to 1..10; a course or mission outside the asset is an error line and 1.
    float GetGeneratedNumberRate(int parentNum, int childrenNum) const;
    // Clamped to 0..10; outside the asset, 1 (every other fish kept).
    float GetForeignGeneratedRate(int parentNum, int childrenNum) const;
    bool IsSurehitGenerated(int parentNum, int childrenNum) const;

    bool IsPullInEffects() const { return m_FishEffects.isPullInEffects; }
    int PullInFrameNum() const { return m_FishEffects.m_PullInFrameNum; }
    float PullInZoomVolume() const { return m_FishEffects.m_PullInZoomVolume; }
    float GetPullInWaitTime(float defaultTime) const {
        return m_FishEffects.isPullInEffects ? m_FishEffects.m_PullInWaitTime : defaultTime;
    }

  private:
    const FishMissionGeneratedSetting* Setting(int parentNum, int childrenNum, const char* what) const;
};

}  // namespace tarn
