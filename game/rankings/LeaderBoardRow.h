// The row object of a leaderboard ("...Log" + position) and the list's scrolling: the shared
// children ("Rank0", "Rank1", "Image", "ImageClothes", "Name", "ProfileButton", "Frame") with the
// board's own value cells, their pictures, and the drag that moves the list in its five-row view.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace tarn {

class LeaderBoardGUI;

namespace LeaderBoardRow {

// Row geometry on the design grid, around the row's middle.
inline constexpr float Width = 820.0f;
inline constexpr float Height = 56.0f;

// The row at display position k under the board's scroll content, its children made.
eng::GameObject* Make(const LeaderBoardGUI& board, const std::string& name, int position, eng::Vector2 s);
// "Rank0" and "Rank1" for a place.
void SetPlace(eng::GameObject* row, int place);
// "Image" and "ImageClothes"; ids outside 0..19 show picture 0.
void SetPictures(eng::GameObject* row, int face, int clothes);
// The buttons of "Frame" and "ProfileButton" send `message` to `target`.
void Wire(eng::GameObject* row, eng::GameObject* target, const std::string& message);
// The player's pictures: "icon_character" / "icon_character_body" + the id in three digits.
std::string FaceSprite(int id);
std::string ClothesSprite(int id);
// One frame of the list's scrolling: a held pointer drags it within its height; the rows outside
// the view are hidden.
void Scroll(LeaderBoardGUI& board);

}  // namespace LeaderBoardRow
}  // namespace tarn
