// The record store of a run: --backend URL, else the "url" of the settings file
// <data-dir>/backend.json, else the embedded store <data-dir>/backend.db. Addresses and keys are
// settings: never printed, never logged.
#pragma once

#include <memory>
#include <string>

#include "engine/net/Backend.h"

namespace tarn {

// The store, or null with the reason in `error` (the run then ends with 2).
std::shared_ptr<eng::net::Backend> ChooseBackend(const std::string& url, const std::string& dataFolder,
                                                 std::string& error);

}  // namespace tarn
