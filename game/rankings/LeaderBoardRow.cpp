/*
 * Builds the row objects of a leaderboard list, fills in their places and pictures, wires their
 * buttons and scrolls the list. Make creates the children under fixed names, and SetPlace,
 * SetPictures and Wire find them again by those names, so a renamed child is silently left as it
 * was built. Scroll runs once a frame and keeps its drag state on the board between calls.
 */
#include "game/rankings/LeaderBoardRow.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/rankings/LeaderBoardGUI.h"
#include "game/rankings/LeaderBoardRules.h"

namespace tarn::LeaderBoardRow {

namespace {
constexpr const char* kRowCollection = LeaderBoardGUI::SpriteCollectionName;
constexpr float kRank0X = -372.0f, kRank1X = -346.0f;
constexpr float kFaceX = -290.0f, kClothesX = -244.0f, kNameX = -210.0f, kProfileX = 372.0f;
constexpr float kRowText = 24.0f;

// The depths step from 0 for the frame to -0.3 for the profile button, which keeps overlapping
// parts off one plane.
eng::GameObject* RowChild(const char* name, eng::Transform* parent, float x, float z) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition({x, 0.0f, z});
    return go;
}

// Null when the row, the child or its sprite is absent; the callers test for it.
eng::Sprite* RowSprite(eng::GameObject* row, const char* child) {
    eng::Transform* t = row ? row->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<eng::Sprite>() : nullptr;
}

// With the stem "icon_character", id 7 gives "icon_character007"; an id that PictureId refuses
// gives "icon_character000".
std::string ThreeDigitName(const char* stem, int id) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%03d", stem, LeaderBoardRules::PictureId(id));
    return text;
}
}  // namespace

eng::GameObject* Make(const LeaderBoardGUI& board, const std::string& name, int position, eng::Vector2 s) {
    eng::Transform* parent = board.m_ScrollViewContent ? board.m_ScrollViewContent->transform() : nullptr;
    eng::GameObject* row = eng::GameObject::Create(name, parent);
    // Position 0 stands at ReferenceHeight and each further position one AddHeightValue lower, all
    // scaled by s.y.
    row->transform()->set_localPosition(
        {LeaderBoardRules::ReferenceWidth * s.x,
         (-LeaderBoardRules::AddHeightValue * float(position) + LeaderBoardRules::ReferenceHeight) * s.y,
         0.0f});
    // The content cancels the screen scale, so the row takes it back for its children.
    row->transform()->set_localScale({s.x, s.y, 1.0f});
    eng::Transform* t = row->transform();

    eng::GameObject* frame = RowChild("Frame", t, 0, 0.0f);
    frame->AddComponent<eng::Sprite>(kRowCollection, "ranking_line_0");
    frame->AddComponent<eng::BoxCollider>()->set_size({Width, Height, 0.2f});
    frame->AddComponent<eng::SpriteButton>();
    // The digits and pictures start at number 0 and hold no data until SetPlace and SetPictures
    // run.
    RowChild("Rank0", t, kRank0X, -0.1f)->AddComponent<eng::Sprite>(kRowCollection, "ranking_num_0");
    RowChild("Rank1", t, kRank1X, -0.1f)->AddComponent<eng::Sprite>(kRowCollection, "ranking_num_0");
    RowChild("Image", t, kFaceX, -0.1f)->AddComponent<eng::Sprite>(kRowCollection, FaceSprite(0));
    RowChild("ImageClothes", t, kClothesX, -0.1f)
        ->AddComponent<eng::Sprite>(kRowCollection, ClothesSprite(0));
    auto* nameText = RowChild("Name", t, kNameX, -0.2f)->AddComponent<eng::SpriteText>();
    nameText->set_fontSize(kRowText);
    nameText->set_anchor(eng::TextAnchor::MiddleLeft);
    for (const LeaderBoardGUI::RowCell& cell : board.RowCells()) {
        auto* text = RowChild(cell.name, t, cell.x, -0.2f)->AddComponent<eng::SpriteText>();
        text->set_fontSize(kRowText);
        text->set_anchor(cell.rightAligned ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleLeft);
    }
    eng::GameObject* profile = RowChild("ProfileButton", t, kProfileX, -0.3f);
    profile->AddComponent<eng::Sprite>(kRowCollection, "ranking_profile_button");
    // This collider spans x 340 to 404, inside the frame's -410 to 410. Wire gives both buttons
    // the same message, so a tap on either has the same result.
    profile->AddComponent<eng::BoxCollider>()->set_size({64.0f, Height, 0.2f});
    profile->AddComponent<eng::SpriteButton>();
    return row;
}

void SetPlace(eng::GameObject* row, int place) {
    const LeaderBoardRules::RowPlace p = LeaderBoardRules::RowPlaceDigits(place);
    eng::Sprite* tens = RowSprite(row, "Rank0");
    eng::Sprite* units = RowSprite(row, "Rank1");
    if (!tens || !units) return;
    if (p.tensShown) {
        tens->set_color(eng::Color::white());
        tens->SetSprite("ranking_num_" + std::to_string(p.tens));
    } else {
        // The tens digit is made transparent and not removed, because its position is still needed
        // to shift the units.
        tens->set_color(eng::Color(0, 0, 0, 0));
        eng::Vector3 u = units->transform()->localPosition();
        // For place 7 the units move 0.3 of the way from -346 to -372, which is to -353.8. The
        // shift starts from the current position, so this expects a freshly made row; a second
        // call would move the digit further.
        u.x += p.unitsShift * (tens->transform()->localPosition().x - u.x);
        units->transform()->set_localPosition(u);
    }
    units->SetSprite("ranking_num_" + std::to_string(p.units));
}

void SetPictures(eng::GameObject* row, int face, int clothes) {
    if (eng::Sprite* image = RowSprite(row, "Image")) image->SetSprite(FaceSprite(face));
    if (eng::Sprite* image = RowSprite(row, "ImageClothes")) image->SetSprite(ClothesSprite(clothes));
}

void Wire(eng::GameObject* row, eng::GameObject* target, const std::string& message) {
    for (const char* child : {"Frame", "ProfileButton"}) {
        eng::Transform* t = row ? row->transform()->Find(child) : nullptr;
        if (auto* button = t ? t->gameObject()->GetComponent<eng::SpriteButton>() : nullptr)
            button->SetTarget(eng::SpriteButton::Event::Pressed, target, message);
    }
}

std::string FaceSprite(int id) {
    return ThreeDigitName("icon_character", id);
}
std::string ClothesSprite(int id) {
    return ThreeDigitName("icon_character_body", id);
}

void Scroll(LeaderBoardGUI& board) {
    if (!board.mContent) return;
    eng::Transform* content = board.mContent->transform();
    // Pointer pixels to the list's own units, and the build's height (scaled by sy) back to them.
    const float unit = content->parent() ? std::max(0.01f, content->parent()->lossyScale().y) : 1.0f;
    // The floor of 0.01 keeps the division below from blowing up on a zero scale.
    const float sy = std::max(0.01f, Utility::GetResolutionScale().y);
    const float y = eng::Input::mousePosition().y;
    if (eng::Input::GetMouseButton(0)) {
        // The first frame of a press only records the pointer; moving already would make the list
        // jump by the distance from the previous drag.
        if (board.mScrollHeld) {
            eng::Vector3 p = content->localPosition();
            // The list may move by what exceeds the window: a built height of (FixHeight + 3 *
            // AddHeightValue) * sy leaves three row steps, and a list that fits leaves 0.
            const float limit = std::max(0.0f, board.mContentHeight / sy - LeaderBoardRules::FixHeight);
            p.y = std::clamp(p.y + (y - board.mScrollPointerY) / unit, 0.0f, limit);
            content->set_localPosition(p);
        }
        // Stored even when the clamp stopped the list, so a drag that turns back at the end moves
        // it at once.
        board.mScrollPointerY = y;
        board.mScrollHeld = true;
    } else {
        board.mScrollHeld = false;
    }
    // Only the rows within the five-row window are shown (and pressable).
    if (!board.m_ScrollViewContent) return;
    // Read after the drag, so the rows are judged by this frame's position. This part also runs
    // with no pointer held, which hides the surplus rows of a new list.
    const float top = content->localPosition().y;
    eng::Transform* rows = board.m_ScrollViewContent->transform();
    const float rowScale = std::max(0.01f, rows->localScale().y);
    for (int i = 0; i < rows->childCount(); ++i) {
        eng::Transform* r = rows->GetChild(i);
        // Rows lie at negative heights and scrolling raises them: a row at -200 with scale 1 and
        // the content at 250 has its centre at 50, above the window, and is hidden.
        const float centre = r->localPosition().y * rowScale + top;
        const bool inView = centre <= 0.0f && centre >= -LeaderBoardRules::FixHeight;
        if (r->gameObject()->activeSelf() != inView) r->gameObject()->SetActive(inView);
    }
}

}  // namespace tarn::LeaderBoardRow
