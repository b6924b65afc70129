/*
 * Turns rod button presses into pulls on the hooked fish, movement of the rod and timing grades.
 * The handlers registered in Start mostly raise flags; Update settles them once per frame into one
 * held button and then drives the fish, the player and the button looks. EmissionTimer grows while
 * a side button is lit or a jump runs, and the grade tables turn it into a grade at the press. A
 * jump grade changes the tension gauge and the combo, while a side grade is recorded and logged.
 * Fish, player and managers are looked up on each use and may be missing.
 */
#include "game/hud/RodButtonGUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/SpriteButton.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/tables/GameSettingParameter.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/HitBoxCollision.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/RodUpCollision.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"

namespace tarn {

namespace {
bool Shown(const eng::Sprite* s) {
    return s && s->gameObject()->activeSelf();
}
void ShowSprite(const eng::Ref<eng::Sprite>& s, bool on) {
    if (eng::Sprite* sp = s.Get()) sp->gameObject()->SetActive(on);
}
// Gives null when there is no fish manager, no fish in the fight or no Fish component on it, so
// callers test the result before using it.
Fish* PanelFish() {
    FishManager* fm = FishManager::Find();
    eng::GameObject* go = fm ? fm->FightFish() : nullptr;
    return go ? go->GetComponent<Fish>() : nullptr;
}
// The table holds four pairs of first and last time, both ends included, and pair i stands for
// grade i. The first match wins, so a time shared by pairs 0 and 1 gets grade 0. A time in no pair
// is a miss.
RodButtonGUI::Evaluation Window(const std::array<float, 8>& table, float t) {
    for (int i = 0; i < 4; ++i)
        if (table[size_t(2 * i)] <= t && t <= table[size_t(2 * i + 1)]) return RodButtonGUI::Evaluation(i);
    return RodButtonGUI::Evaluation::miss;
}
// Indexed by the grade's number, so the order must follow the Evaluation enum. The words also
// matter: EvaluationDraw compares them and builds the sprite name from them.
const char* const kGradeNames[] = {"perfect", "great", "good", "bad", "miss"};
}  // namespace

void RodButtonGUI::set_hitBoxCollision(HitBoxCollision* box) {
    m_HitBoxCollision = box;
}
void RodButtonGUI::set_rodUpCollision(RodUpCollision* trigger) {
    m_RodUpCollision = trigger;
}
HitBoxCollision* RodButtonGUI::hitBoxCollision() const {
    // The cast is valid only while the reference holds a HitBoxCollision, which
    // set_hitBoxCollision ensures by its parameter type. The rod-up trigger below follows the same
    // rule.
    return static_cast<HitBoxCollision*>(m_HitBoxCollision.Get());
}
RodUpCollision* RodButtonGUI::rodUpCollision() const {
    return static_cast<RodUpCollision*>(m_RodUpCollision.Get());
}

RodButtonGUI::Evaluation RodButtonGUI::JumpGrade(float t) {
    const Evaluation e = Window(JumpEvaluationTime, t);
    // Jumps have no "bad": a time in that window counts as a miss, which resets the combo and adds
    // tension.
    return e == Evaluation::bad ? Evaluation::miss : e;
}

RodButtonGUI::Evaluation RodButtonGUI::SideGrade(float t) {
    return Window(EvaluationTime, t);
}

void RodButtonGUI::Start() {
    // The order here must match the handlers below, since one index joins a button to its pair of
    // methods and to its collider slot.
    const eng::Ref<eng::Sprite>* buttons[5] = {&m_RodLeftButton, &m_RodRightButton, &m_RodLeftDownButton,
                                               &m_RodRightDownButton, &m_RodLeftUpButton};
    using Ev = eng::SpriteButton::Event;
    struct Pair {
        void (RodButtonGUI::*down)();
        void (RodButtonGUI::*up)();
    };
    const Pair handlers[5] = {{&RodButtonGUI::LeftDown, &RodButtonGUI::LeftUp},
                              {&RodButtonGUI::RightDown, &RodButtonGUI::RightUp},
                              {&RodButtonGUI::JumpLeftDown, &RodButtonGUI::JumpLeftUp},
                              {&RodButtonGUI::JumpRightDown, &RodButtonGUI::JumpRightUp},
                              {&RodButtonGUI::RodUpDown, &RodButtonGUI::RodUpUp}};
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* s = buttons[i]->Get();
        if (!s) continue;
        mButtonCollider[size_t(i)] = s->gameObject()->GetComponent<eng::Collider>();
        if (auto* button = s->gameObject()->GetComponent<eng::SpriteButton>()) {
            const Pair h = handlers[i];
            // The handlers hold a reference and test it at each event instead of capturing a bare
            // pointer, so an event that comes after the panel is gone calls nothing.
            eng::Ref<RodButtonGUI> self = this;
            button->AddHandler(Ev::Down, [self, h](eng::SpriteButton*) {
                if (RodButtonGUI* p = self.Get()) (p->*h.down)();
            });
            button->AddHandler(Ev::Up, [self, h](eng::SpriteButton*) {
                if (RodButtonGUI* p = self.Get()) (p->*h.up)();
            });
        }
    }
    if (FishManager* fm = FishManager::Find()) fm->setRegisterRodButtonGUI(this, &mInput);
    // Clears any old contact, so the rod-up button does not start out lit.
    if (RodUpCollision* up = rodUpCollision()) up->IsColliderHit(false);
    // Kept so that EvaluationDraw can restore the combo texts' colours before each new animation.
    if (eng::SpriteText* t = m_ComboNumText.Get()) mComboNumTextColor = t->color();
    if (eng::SpriteText* t = m_ComboText.Get()) mComboTextColor = t->color();
}

// Raises two flags with different lives: the pressed event stays up until the button is released,
// while the trigger lasts until the next Update has used it. The right button works the same way.
void RodButtonGUI::LeftDown() {
    mIsLeftPressedEvent = true;
    mTriggerLeftButton = true;
    eng::Log::Debug("RodLeftDownEvent");
}
void RodButtonGUI::LeftUp() {
    IsLeftButtonPressed = false;
    mIsLeftPressedEvent = false;
}
void RodButtonGUI::RightDown() {
    mIsRightPresseEvent = true;
    mTriggerRightButton = true;
    eng::Log::Debug("RodRightDownEvent");
}
void RodButtonGUI::RightUp() {
    IsRightButtonPreesed = false;
    mIsRightPresseEvent = false;
}

// A missing button or glow is skipped, so callers pass their references unchecked.
void RodButtonGUI::Look(eng::Sprite* button, eng::GameObject* glow, const char* sprite, bool glowOn) {
    if (button) button->SetSprite(sprite);
    if (glow) glow->SetActive(glowOn);
}

// The order of the steps matters. Presses are settled before anything reads them, visibility is
// set before hidden buttons lose their press, and the tutorial looks come after the normal ones
// they replace.
void RodButtonGUI::Update() {
    FishManager* fm = FishManager::Find();
    if (!fm) return;
    Fish* fish = PanelFish();
    Player* player = ScenePlayer();
    const float dt = eng::Time::deltaTime();

    // 1. Press arbitration: a new press wins; a held side button keeps its press while nothing else is.
    if (mTriggerLeftButton) {
        // With several triggers in one frame, left goes before right and right before rod-up; the
        // losers are dropped.
        IsLeftButtonPressed = true;
        IsRightButtonPreesed = IsUpLeftButtonPress = false;
    } else if (mTriggerRightButton) {
        IsRightButtonPreesed = true;
        IsLeftButtonPressed = IsUpLeftButtonPress = false;
    } else if (mTriggerUpLeftButton) {
        IsUpLeftButtonPress = true;
        IsLeftButtonPressed = IsRightButtonPreesed = false;
    } else if (mIsLeftPressedEvent && !IsRightButtonPreesed && !IsUpLeftButtonPress) {
        // Brings a held button back after another one interrupted it: hold left and tap right, and
        // right takes over; when right is released, left is still held and counts again from the
        // next frame.
        IsLeftButtonPressed = true;
    } else if (mIsRightPresseEvent && !IsLeftButtonPressed && !IsUpLeftButtonPress) {
        IsRightButtonPreesed = true;
    }
    // Each trigger counts for one frame only; from here on the held flags carry the press.
    mTriggerLeftButton = mTriggerRightButton = mTriggerUpLeftButton = false;

    // 2. Rod-up.
    RodUpCollision* upTrigger = rodUpCollision();
    const bool contact = upTrigger && upTrigger->IsColliderHit();
    if (contact) {
        // The timer measures the time since the last contact.
        mRodUpCollisionDelayTimer = 0.0f;
        Look(m_RodLeftUpButton.Get(), m_RodLeftUpButtonEmission.Get(), "button_rod_up_01", true);
    } else {
        mRodUpCollisionDelayTimer += dt;
        // The flag is true during a jump, so the button shows only while it is false.
        ShowSprite(m_RodLeftUpButton, !mRodUpButtonActiveFlag);
        Look(m_RodLeftUpButton.Get(), m_RodLeftUpButtonEmission.Get(), "button_rod_up_00", false);
    }
    if (IsUpLeftButtonPress) {
        if (fish) fish->setMoveSelectRodUpAttractedPhase();
        // Set after the contact look, so a pressed button shows as pressed even while the trigger
        // touches.
        Look(m_RodLeftUpButton.Get(), m_RodLeftUpButtonEmission.Get(), "button_rod_up_02", false);
    } else if (fish) {
        fish->setEndRodUp();
    }

    // 3. Jump start and end.
    const bool jump = fm->IsJump();
    // Comparing with the last frame's value makes these two branches run once each, at the start
    // and at the end of a jump.
    if (jump && !mWasJump) {
        mRodUpButtonActiveFlag = true;
        ShowSprite(m_RodLeftUpButton, false);
    } else if (!jump && mWasJump) {
        mRodUpButtonActiveFlag = false;
        ShowSprite(m_RodLeftUpButton, true);
        mIsJanpButtonFlag = false;
    }
    mWasJump = jump;

    if (jump) {
        // 4. During a jump only the jump buttons count.
        ShowSprite(m_RodLeftDownButton, true);
        ShowSprite(m_RodRightDownButton, true);
        ShowSprite(m_RodLeftButton, false);
        ShowSprite(m_RodRightButton, false);
        ShowSprite(m_RodLeftUpButton, false);
        // Reeling stops for the length of the jump, and the reel buttons are hidden with it.
        if (player) player->ReelIn = false;
        for (const auto& r : m_ReelButton)
            if (r) r->SetActive(false);
        Look(m_RodLeftDownButton.Get(), m_RodDownButtonLeftEmission.Get(),
             mIsDownLeftButtonPress ? "button_rod_left_under_02" : "button_rod_left_under_01",
             !mIsDownLeftButtonPress);
        Look(m_RodRightDownButton.Get(), m_RodDownButtonRightEmission.Get(),
             mIsDownRightButtonPress ? "button_rod_right_under_02" : "button_rod_right_under_01",
             !mIsDownRightButtonPress);
        // JumpEvaluationSetting raises IsJumpInput, so holding a jump button down is graded once
        // and not on every frame.
        if ((mIsDownLeftButtonPress || mIsDownRightButtonPress) && !IsJumpInput) {
            JumpEvaluationSetting();
            mIsJanpButtonFlag = true;
        }
        // After the jump press the rod dips frame by frame. The limit is tested before the step,
        // so the offset can end up to one step below -3.
        if (IsJumpInput && player && player->RodOffsetY.y >= -3.0f) player->RodOffsetY.y -= RodMoveSpeed * dt;
        // The held events are cleared along with the presses. A side button still under the finger
        // when the jump ends therefore does not resume by itself; it needs a new press.
        IsLeftButtonPressed = IsRightButtonPreesed = IsUpLeftButtonPress = false;
        mIsLeftPressedEvent = mIsRightPresseEvent = false;
        mTriggerLeftButton = mTriggerRightButton = mTriggerUpLeftButton = false;
        EmissionTimer += dt;
    } else {
        // 5. Outside a jump.
        ShowSprite(m_RodLeftButton, true);
        ShowSprite(m_RodRightButton, true);
        ShowSprite(m_RodLeftDownButton, false);
        ShowSprite(m_RodRightDownButton, false);
        if (!m_ReelButton.empty() && m_ReelButton[0]) m_ReelButton[0]->SetActive(true);
        // True in the tutorial until the HUD sets IsTutorialFishing. While it is true, SideButtons
        // lights the left button without starting its timer or arming its miss penalty.
        const bool tutorial =
            GameManager::IsAlive() &&
            GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial &&
            !(InGameGUIManager::IsAlive() && InGameGUIManager::Instance()->IsTutorialFishing);
        SideButtons(tutorial);
        if (player) {
            // Clamped to 1, so a long frame brings the rod exactly back to rest and not past it.
            const float k = eng::Mathf::Clamp01(RodReturnRate * dt);
            if (!IsLeftButtonPressed && !IsRightButtonPreesed)
                player->RodOffset = eng::Vector3::Lerp(player->RodOffset, eng::Vector3(), k);
            // Rod-up has its own offset, which returns to rest apart from the sideways one. While
            // pressed it grows equally in y and z until y has passed RodMoveWidth.
            if (!IsUpLeftButtonPress)
                player->RodOffsetY = eng::Vector3::Lerp(player->RodOffsetY, eng::Vector3(), k);
            else if (player->RodOffsetY.y <= RodMoveWidth)
                player->RodOffsetY = player->RodOffsetY + eng::Vector3(0.0f, RodMoveSpeed, RodMoveSpeed) * dt;
        }
    }

    // 6. A hidden button holds no press.
    const bool sideShown = !m_RodLeftButton.Get() && !m_RodRightButton.Get()
                               ? true
                               : Shown(m_RodLeftButton.Get()) || Shown(m_RodRightButton.Get());
    // A pair with neither sprite assigned counts as shown, so a panel without those sprites keeps
    // its presses. The jump pair and the rod-up button are treated the same way.
    if (!sideShown) IsLeftButtonPressed = IsRightButtonPreesed = false;
    const bool jumpShown = !m_RodLeftDownButton.Get() && !m_RodRightDownButton.Get()
                               ? true
                               : Shown(m_RodLeftDownButton.Get()) || Shown(m_RodRightDownButton.Get());
    if (!jumpShown) mIsDownLeftButtonPress = mIsDownRightButtonPress = false;
    if (m_RodLeftUpButton.Get() && !Shown(m_RodLeftUpButton.Get())) IsUpLeftButtonPress = false;

    // 7. The timer holds while the fish is in the area or the rod-up trigger touches.
    HitBoxCollision* box = hitBoxCollision();
    // Runs after step 5, so whatever was added in this frame is dropped as well and the timing
    // starts from zero once the fish is out of the area and the contact has ended.
    if ((box && box->isHitBox()) || contact) EmissionTimer = 0.0f;

    // 8. A new lit button starts a new grading.
    if (mPreEmissionButton != mCurrentEmissionButton) {
        // SideButtons names the lit button during step 5 and it becomes the current one here, so a
        // grade compares against the button of an earlier frame. None counts as a change too, so a
        // button that goes dark and lights again can be graded again.
        mCurrentEmissionButton = mPreEmissionButton;
        IsEvaluation = false;
    }

    // 9. The tutorial's rod effect overrides the looks.
    if (GameManager::IsAlive() &&
        GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial &&
        InGameGUIManager::IsAlive()) {
        const auto flag = InGameGUIManager::Instance()->GetRodEffectFlag();
        if (flag == InGameGUIManager::RodEffectFlag::RodEffectOn)
            TutorialRodEffectOn();
        else if (flag == InGameGUIManager::RodEffectFlag::RodEffectOff)
            TutorialRodEffectOff();
    }

    // 10. Combo.
    PlayerManager* pm = PlayerManager::Find();
    const int combo = pm ? pm->ComboNum() : 0;
    // The display starts at the second success in a row and shows one less than the count: a combo
    // of 2 reads "1", a combo of 5 reads "4".
    if (eng::GameObject* ui = m_ComboUI.Get()) ui->SetActive(combo >= 2);
    if (combo >= 2)
        if (eng::SpriteText* t = m_ComboNumText.Get()) t->set_text(std::to_string(combo - 1));
}

void RodButtonGUI::SideButtons(bool tutorial) {
    Fish* fish = PanelFish();
    Player* player = ScenePlayer();
    HitBoxCollision* box = hitBoxCollision();
    // Without a hit box both values are false, which leads an unpressed left button to its lit
    // state.
    const bool right = box && box->isFishRightView();
    const bool inArea = box && box->isHitBox();
    const float dt = eng::Time::deltaTime();
    eng::Sprite* left = m_RodLeftButton.Get();
    eng::Sprite* rightButton = m_RodRightButton.Get();

    if (IsLeftButtonPressed) {
        // A press disarms the miss penalty. If the button goes dark with the flag still up, the
        // player let it pass, and AddLeftMissTapHookGauge charges for it.
        mLeftEmission = false;
        Look(left, m_RodLeftButtonEmission.Get(), "button_rod_left_02", false);
        if (fish) fish->setLeftMoveSelectAttractedPhase();
        if (player) {
            // The limit is tested before the step, so the offset can go one step past the width.
            // That overshoot is what makes the next test true and reports the rod's reaction to
            // the fish.
            if (player->RodOffset.x >= -RodMoveWidth) player->RodOffset.x -= RodMoveSpeed * dt;
            if (player->RodOffset.x < -RodMoveWidth && fish) fish->setRodReaction();
        }
        // IsEvaluation allows one grade for each lit spell; step 8 of Update lowers it when the
        // lit button changes.
        if (!IsEvaluation && mCurrentEmissionButton == EmissionButton::Left) EvaluationSetting();
        if (fish && fish->IsAttractedEnd()) {
            // When the fish ends its pull, the press and the held event both go, otherwise
            // arbitration would bring the press back on the next frame. The fish's own flag is
            // lowered so that it acts once.
            IsLeftButtonPressed = mIsLeftPressedEvent = false;
            fish->IsAttractedEnd(false);
        }
    } else if (!right) {
        Look(left, m_RodLeftButtonEmission.Get(), "button_rod_left_00", false);
        // The button is dark now, so a lit spell that ended without a press is charged here.
        AddLeftMissTapHookGauge();
    } else if (!inArea) {
        Look(left, m_RodLeftButtonEmission.Get(), "button_rod_left_01", true);
        if (!tutorial) {
            mLeftEmission = true;
            // Step 8 of Update compares this with the current button to start a new grading.
            mPreEmissionButton = EmissionButton::Left;
            EmissionTimer += dt;
        }
    } else {
        AddLeftMissTapHookGauge();
        // With the fish inside the area no button is due. None makes EvaluationSetting return
        // early and lets the next lit button start afresh.
        mPreEmissionButton = EmissionButton::None;
        Look(left, m_RodLeftButtonEmission.Get(), "button_rod_left_00", false);
    }

    if (IsRightButtonPreesed) {
        mRightEmission = false;
        Look(rightButton, m_RodRightButtonEmission.Get(), "button_rod_right_02", false);
        if (fish) fish->setRightMoveSelectAttractedPhase();
        if (player) {
            // The same limit and overshoot as on the left, towards positive x.
            if (player->RodOffset.x <= RodMoveWidth) player->RodOffset.x += RodMoveSpeed * dt;
            if (player->RodOffset.x > RodMoveWidth && fish) fish->setRodReaction();
        }
        if (!IsEvaluation && mCurrentEmissionButton == EmissionButton::Right) EvaluationSetting();
        if (fish && fish->IsAttractedEnd()) {
            IsRightButtonPreesed = mIsRightPresseEvent = false;
            fish->IsAttractedEnd(false);
        }
    } else if (right) {
        if (tutorial) {
            Look(rightButton, m_RodRightButtonEmission.Get(), "button_rod_right_01", true);
        } else {
            Look(rightButton, m_RodRightButtonEmission.Get(), "button_rod_right_00", false);
            AddRightMissTapHookGauge();
        }
    } else if (!inArea) {
        mRightEmission = true;
        Look(rightButton, m_RodRightButtonEmission.Get(), "button_rod_right_01", true);
        mPreEmissionButton = EmissionButton::Right;
        EmissionTimer += dt;
    } else {
        AddRightMissTapHookGauge();
        mPreEmissionButton = EmissionButton::None;
        Look(rightButton, m_RodRightButtonEmission.Get(), "button_rod_right_00", false);
    }
}

void RodButtonGUI::AddLeftMissTapHookGauge() {
    Fish* fish = PanelFish();
    // Lowering the flag makes the charge happen once per lit spell, although this is called on
    // every dark frame. Without a fish the flag stays up.
    if (fish && mLeftEmission) {
        fish->AddTensionGauge(MissTapAddGaugeValue);
        mLeftEmission = false;
    }
}

void RodButtonGUI::AddRightMissTapHookGauge() {
    Fish* fish = PanelFish();
    if (fish && mRightEmission) {
        fish->AddTensionGauge(MissTapAddGaugeValue);
        mRightEmission = false;
    }
}

void RodButtonGUI::JumpEvaluationSetting() {
    // Raised first and for every grade, so a missed jump press also uses up the attempt.
    IsJumpInput = true;
    const Evaluation grade = JumpGrade(EmissionTimer);
    PlayerManager* pm = PlayerManager::Find();
    Fish* fish = PanelFish();
    // The combo changes before the factor is read: a perfect press already profits from the combo
    // it just extended, and any other grade sets it back.
    if (grade == Evaluation::perfect) {
        if (pm) pm->AddCombo();
    } else if (pm) {
        pm->ResetCombo();
    }
    const float factor = ReelRotation::ComboFactor(pm ? pm->ComboNum() : 0);
    const float amount = Tarn3Define::JumpSubHookGauge[int(grade)];
    if (fish) {
        // The table holds an amount for each grade, and the grade decides its direction: a miss
        // raises the tension, the others lower it. The combo factor strengthens a perfect alone.
        if (grade == Evaluation::miss)
            fish->AddTensionGauge(amount);
        else
            fish->SubTensionGauge(grade == Evaluation::perfect ? amount * factor : amount);
    }
    JumpTapRate = JumpTapRateTbl[size_t(grade)];
    mEvaluation = grade;
    EvaluationDraw(kGradeNames[int(grade)]);
}

void RodButtonGUI::EvaluationSetting() {
    HitBoxCollision* box = hitBoxCollision();
    // Leaves IsEvaluation down, so a press that comes while no button is due does not use up the
    // grade.
    if ((box && box->isHitBox()) || mPreEmissionButton == EmissionButton::None) return;
    mEvaluation = SideGrade(EmissionTimer);
    IsEvaluation = true;
    DebugManager::DebugLog(std::string("Evaluation:") + kGradeNames[int(mEvaluation)]);
}

void RodButtonGUI::EvaluationDraw(const std::string& evaluation) {
    mLastEvaluation = evaluation;
    PlayerManager* pm = PlayerManager::Find();
    const int combo = pm ? pm->ComboNum() : 0;
    eng::GameObject* ui = m_ComboUI.Get();
    // The combo shows only for a perfect that is at least the second in a row, again with one less
    // than the count.
    if (ui) ui->SetActive(combo > 1 && evaluation == "perfect");
    if (ui && combo > 1 && evaluation == "perfect")
        if (eng::SpriteText* t = m_ComboNumText.Get()) t->set_text(std::to_string(combo - 1));
    const DefineTable* define = DefineTable::Find();
    const GameSettingParameter* settings = define ? define->GameParame() : nullptr;
    if (GameManager::IsAlive() && evaluation != "miss" && evaluation != "bad") {
        // A perfect has its own vibration length, great and good share the other, and without
        // settings the length is 0.
        const int64_t ms = !settings                 ? 0
                           : evaluation == "perfect" ? settings->Vibration_PerfectEvaluationn()
                                                     : settings->Vibration_Evaluationn();
        GameManager::Instance()->VibrationActive(long(ms));
    }
    // Also set for jump grades, which holds back a side grade until the lit button changes.
    IsEvaluation = true;
    if (eng::Sprite* s = m_EvaluationSprite.Get()) {
        s->gameObject()->SetActive(true);
        s->SetSprite("e_action_" + evaluation);
        // Scale and opacity are put back before the animations start, since an earlier showing may
        // have left the sprite changed.
        s->transform()->set_localScale({0.8f, 0.8f, 1.0f});
        eng::Color c = s->color();
        c.a = 1.0f;
        s->set_color(c);
        if (auto* bounce = s->gameObject()->GetComponent<ScaleBouncingAnimation>())
            bounce->StartAnimationDeray();
        if (auto* fade = s->gameObject()->GetComponent<SpriteAlphaBouncingAnimation>())
            fade->StartAnimation();
    }
    if (ui) {
        ui->transform()->set_localScale({0.8f, 0.8f, 1.0f});
        // Restores the colours read in Start for the same reason, before the bounce begins.
        if (eng::SpriteText* t = m_ComboNumText.Get()) t->SetColor(mComboNumTextColor);
        if (eng::SpriteText* t = m_ComboText.Get()) t->SetColor(mComboTextColor);
        if (auto* bounce = ui->GetComponent<ScaleBouncingAnimation>()) bounce->StartAnimation();
    }
}

void RodButtonGUI::RodCollisionSetActive(bool active) {
    // The left button's collider stands for the whole set: if Start did not find it, none of the
    // five is switched.
    if (!mButtonCollider[0]) return;
    for (const auto& c : mButtonCollider)
        if (eng::Collider* col = c.Get()) col->set_enabled(active);
}

// Replaces sprites and glows only. Presses, timer and grading go on as the earlier steps of Update
// left them.
void RodButtonGUI::TutorialRodEffectOn() {
    Look(m_RodLeftButton.Get(), m_RodLeftButtonEmission.Get(), "button_rod_left_01", true);
    Look(m_RodRightButton.Get(), m_RodRightButtonEmission.Get(), "button_rod_right_01", true);
    Look(m_RodLeftUpButton.Get(), m_RodLeftUpButtonEmission.Get(), "button_rod_up_01", true);
}

void RodButtonGUI::TutorialRodEffectOff() {
    Look(m_RodLeftButton.Get(), m_RodLeftButtonEmission.Get(), "button_rod_left_00", false);
    Look(m_RodRightButton.Get(), m_RodRightButtonEmission.Get(), "button_rod_right_00", false);
    Look(m_RodLeftUpButton.Get(), m_RodLeftUpButtonEmission.Get(), "button_rod_up_00", false);
}

void RodButtonGUI::OnDisable() {
    // A button released while the panel is disabled may send no release event, so all presses and
    // triggers are dropped here; otherwise a button could still count as held when the panel
    // returns.
    IsLeftButtonPressed = IsRightButtonPreesed = IsUpLeftButtonPress = false;
    mIsLeftPressedEvent = mIsRightPresseEvent = false;
    mIsDownLeftButtonPress = mIsDownRightButtonPress = false;
    mTriggerLeftButton = mTriggerRightButton = mTriggerUpLeftButton = false;
    // Disarms both miss penalties, so a button that was lit when the panel closed costs nothing on
    // its return.
    mLeftEmission = mRightEmission = false;
    IsEvaluation = false;
    ShowSprite(m_EvaluationSprite, false);
}

}  // namespace tarn
