// The main menu's screen manager. For now the forwarder the save records call, and the way back
// from a course preview into the course selection it was opened from.
#pragma once

namespace tarn {

class GameGUIManager {
  public:
    // The volume the menu music's change takes off per frame.
    static constexpr float MusicFadeStep = 0.1f;

    // Has the bingo card screen deal a new random card into the event record, and saves.
    static void CreateRandomBingoCard();

    // The course selection the main menu opened when it was entered.
    enum class CourseSelect { None = 0, Mission, FreeFishing };
    // Entering the main menu in mode Preview: reopens the mission or the free-fishing course
    // selection the preview was chosen from, and its mode. In any other mode nothing opens.
    static CourseSelect EnterMainMenu();
    // The menu music of the scene's first frame: at once after the lesson, else faded in over what
    // the last scene left playing (restarted when the channel still remembers it).
    static void StartMenuMusic();
    static CourseSelect OpenedCourseSelect() { return s_OpenedCourseSelect; }

  private:
    static inline CourseSelect s_OpenedCourseSelect = CourseSelect::None;
};

}  // namespace tarn
