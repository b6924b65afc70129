// Runs one callback of game code; an exception it throws becomes an error line naming the object
// and the callback, and never leaves the frame loop.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {

template <typename F>
void Guard(const Object* who, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + who->name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + who->name() + " failed");
    }
}

}  // namespace eng
