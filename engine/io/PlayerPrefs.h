// Key-value preferences of the installation (not the save files): ints, floats and texts by key,
// kept in "prefs.json" in the data folder. Changes are written at the end of the frame they were made
// in (at once when no engine runs) and by Save, always atomically. A damaged file is set aside as
// "prefs.json.corrupt" (then numbered, never over an earlier copy) with a log line; the entries that
// could be read are kept. A file that cannot be read at all is left alone and never saved over.
#pragma once

#include <string>

namespace eng {

class PlayerPrefs {
  public:
    // A key holding another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    // A key or text that is not UTF-8 is refused with a log line.
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes now; false when the file cannot be written (with a log line) or is
    // held as unreadable (said once, when it was read).
    static bool Save();

    // The file in the current data folder.
    static std::string FilePath();

  private:
    static void Changed();
};

}  // namespace eng
