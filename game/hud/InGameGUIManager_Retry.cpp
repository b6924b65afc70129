// The hook-off retry offer and the fish-on and hook-off messages of the screen manager.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/MyADManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/MessageGUI.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/screen/PauseManager.h"

namespace tarn {

namespace {
void ShowObject(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* o = go.Get()) o->SetActive(shown);
}

// Indexed by the fish's SizeType, so the order must follow that enum: 0 gives "g_fishsize_monster"
// and 3 gives "g_fishsize_small".
const char* const kSizeNames[4] = {"monster", "big", "middle", "small"};

// Prefers the Fish the manager holds and falls back to the component on its fight object. The
// result is null when neither exists, so callers have to test it.
Fish* HookedOffFish() {
    FishManager* fm = FishManager::Find();
    if (!fm) return nullptr;
    if (Fish* fish = fm->FightFishGameObject()) return fish;
    eng::GameObject* go = fm->FightFish();
    return go ? go->GetComponent<Fish>() : nullptr;
}

void InitCameraMoveTime() {
    if (StageCameraManager* cameras = StageCameraManager::Find()) cameras->InitMoveTime();
}

void EndPause() {
    if (PauseManager* pause = PauseManager::Find()) pause->endPause();
}
}  // namespace

void InGameGUIManager::startFishOnMessage() {
    mFishOnMessage = true;
    if (MessageGUI* message = MessageGUI::Find()) message->startFishOnMessage();
}

void InGameGUIManager::startHookOffMessage() {
    mHookOffMessage = true;
    // Cleared for each new hook-off. A flag left over from an earlier retry would make
    // NotCoveredFishType skip the end of this fight.
    mRetried = false;
    if (MessageGUI* message = MessageGUI::Find()) message->startHookOffMessage();
}

std::string InGameGUIManager::HookOffSizeText(float centimetres, bool english) {
    char text[32];
    // Two decimals in either unit: 43.5 cm reads "43.50", and the English form divides by OneInch
    // first.
    std::snprintf(text, sizeof text, "%.2f", english ? centimetres / Tarn3Define::OneInch : centimetres);
    return text;
}

void InGameGUIManager::HookOffGUI(bool flag) {
    ShowObject(mFightGUI, flag);
    ShowObject(mLineLength, flag);
}

void InGameGUIManager::closeCastingCancel() {
    if (RetrieveGUI* retrieve = FindPanel<RetrieveGUI>()) retrieve->castingCancel();
}

void InGameGUIManager::ShowModeDisplays(bool visible) {
    const GameManager::GameStatusNum mode = FishGameState::Mode();
    const bool mission = mode == GameManager::GameStatusNum::Mission;
    const bool versus = mission && GameManager::Instance()->GetMissionInformation().missionType ==
                                       GameManagerTypes::MissionType::VS_Mission;
    // A versus mission also satisfies the plain mission test, so it has to be checked first. Modes
    // that are neither a mission nor a tournament have nothing to switch here.
    if (versus || mode == GameManager::GameStatusNum::Tournament) {
        if (MissionMoveGUI* board = MissionMoveGUI::Find()) board->RenderEnabled(visible);
        if (NpcGetFishIconGUI* icons = NpcGetFishIconGUI::Find()) icons->HideSprite(visible);
    } else if (mission) {
        if (SoloMissionGUI* solo = SoloMissionGUI::Find()) solo->HideSoloMissionUi(visible);
    }
}

void InGameGUIManager::DrawHookOffReward() {
    // Only LookEndMovie raises the count, so an offer that is shown and declined uses up nothing.
    // With a maximum of 1, one restarted fight makes 1 >= 1 true and no further offer appears.
    if (ReStartFightNum >= GetReStartFightMaxNum()) return;
    Fish* fish = HookedOffFish();
    if (!fish) {
        eng::Log::Warning("retry offer asked for without a hooked-off fish; not shown");
        return;
    }
    // The serial ties a video's answer to the offer that asked for it. If offer 3 opens while the
    // answer for offer 2 is still out, that answer arrives carrying 2 and OnVideoAnswer drops it.
    ++mOfferSerial;
    mOfferLive = true;
    mVideoPending = false;
    mHeldNotCovered = false;
    ShowObject(mHookOffReward, true);
    if (AutoTextSetter* name = mHookOffFishName.Get()) {
        char file[32];
        std::snprintf(file, sizeof file, "common/fish_name_%02d", int(fish->getFishType()));
        name->LoadText(0, file);
    }
    if (eng::SpriteText* size = mHookOffFishSize.Get())
        size->set_text(HookOffSizeText(fish->HookOffLength(), GameManager::Instance()->CheckLanguage()));
    const int sizeClass = int(fish->SizeType());
    // A size class outside 0 to 3 leaves the picture as it was instead of reading past kSizeNames.
    if (eng::BaseSprite* image = mHookOffFishSizeImage.Get(); image && sizeClass >= 0 && sizeClass < 4)
        image->SetSprite(std::string("g_fishsize_") + kSizeNames[sizeClass]);
}

void InGameGUIManager::LookMovieReward() {
    ShowObject(mHookOffReward, false);
    if (!mOfferLive || mVideoPending) return;
    // Has to be set before ShowAD, because the answer can arrive inside that call and
    // OnVideoAnswer ignores an answer when nothing is pending.
    mVideoPending = true;
    MyADManager* ads = MyADManager::Instance();
    const int offer = mOfferSerial;
    // The callback may run after this screen is gone, so it keeps a reference to resolve at that
    // time instead of a bare this.
    eng::Ref<InGameGUIManager> self(this);
    // The host's answer comes back through the channel; with no receiver it is "not watched" at once.
    ads->ShowAD(MyADManager::MyAdType::ADShowVideo,
                {std::string("LookEndMovie"), ads->RewardVideoTest(),
                 ClientIdeSystem::BoolCallback([self, offer](bool watched) {
                     if (InGameGUIManager* hud = self.Get()) hud->OnVideoAnswer(offer, watched);
                 })});
}

void InGameGUIManager::OnVideoAnswer(int offer, bool watched) {
    if (offer != mOfferSerial || !mVideoPending) {
        eng::Log::Info("a video answer for an offer that has ended; ignored");
        return;
    }
    mVideoPending = false;
    if (watched) {
        LookEndMovie();
    } else if (mHeldNotCovered) {
        mHeldNotCovered = false;
        NotCoveredFishType();
    }
}

void InGameGUIManager::LookEndMovie() {
    // Whoever reports the video's end, nothing is pending any more: a held end of the fight must
    // not wait for a second answer.
    mVideoPending = false;
    Fish* fish = HookedOffFish();
    // The fight restarts only while the offer is live and the fish still carries its hook-off
    // flag. A fish already released by NotLookMovie or a second report of the same video ends
    // here.
    if (!mOfferLive || !fish || !fish->HookOffFlag()) {
        eng::Log::Info("video watched after the fish was released; the fight is not restarted");
        return;
    }
    mOfferLive = false;
    // Tells NotCoveredFishType that the hook-off message still on screen belongs to a fight that
    // is running again.
    mRetried = true;
    ++ReStartFightNum;
    EndPause();
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    ShowObject(mCameraController, true);
    InitCameraMoveTime();
    ShowObject(mHookOffReward, false);
    ShowObject(mFightGUI, true);
    ChangeRetrieveGUI();
    ShowObject(mLineLength, true);
    fish->LookMovieInit();
}

void InGameGUIManager::FailureMovieReward() {
    ShowObject(mHookOffReward, false);
    // With no video under way the hook-off message's end closes the lost fight, as when the offer
    // is left alone.
    if (mVideoPending) OnVideoAnswer(mOfferSerial, false);
}

// Closes the offer at once, even with a video pending. Clearing mVideoPending makes a later answer
// for this offer fall through in OnVideoAnswer. Unlike NotCoveredFishType, it also restarts the
// clock and shows the mode displays.
void InGameGUIManager::NotLookMovieReward() {
    mOfferLive = false;
    mVideoPending = false;
    mHeldNotCovered = false;
    EndPause();
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    InitCameraMoveTime();
    HookOffGUI(true);
    if (Fish* fish = HookedOffFish()) fish->NotLookMovie();
    closeCastingCancel();
    ShowModeDisplays();
    ShowObject(mHookOffReward, false);
}

void InGameGUIManager::NotCoveredFishType() {
    // The end of the message has three outcomes: after a retry it is swallowed once, during a
    // video it is held for OnVideoAnswer, and otherwise the lost fight is closed below.
    if (mRetried) {
        // The message outlived a watched video: ending now would cancel the restarted fight.
        mRetried = false;
        eng::Log::Info("the hook-off message ended after the retry began; the fight goes on");
        return;
    }
    if (mVideoPending) {
        // The player is watching: the fight's end waits for the host's answer.
        mHeldNotCovered = true;
        return;
    }
    mOfferLive = false;
    mHeldNotCovered = false;
    EndPause();
    InitCameraMoveTime();
    HookOffGUI(true);
    // The flag test keeps a fish that is no longer hooked off from being released here.
    if (Fish* fish = HookedOffFish(); fish && fish->HookOffFlag()) fish->NotLookMovie();
    closeCastingCancel();
    ShowObject(mHookOffReward, false);
}

}  // namespace tarn
