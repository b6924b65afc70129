// The record store of a run: --backend URL, else the "url" of the settings file
// <data-dir>/backend.json, else the embedded store <data-dir>/backend.db. Addresses and keys are
// settings: never printed, never logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Backend.h"

namespace tarn {

// The store, or null with the reason in `error` (the run then ends with 2). The embedded store keeps
// its time by `clock` (milliseconds since 1970 UTC) when one is given, else by the system clock; a
// server keeps its own.
std::shared_ptr<eng::net::Backend> ChooseBackend(const std::string& url, const std::string& dataFolder,
                                                 std::string& error, std::function<int64_t()> clock = {});

}  // namespace tarn
