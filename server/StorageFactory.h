// The storage that the settings name, opened (and seeded when new).
#pragma once

#include <memory>
#include <string>

#include "engine/net/Schema.h"
#include "server/ServerSettings.h"
#include "server/Storage.h"

namespace tarn::server {

// Null, with the reason in `error`, when the settings name a storage this build lacks. A storage
// that could not be opened is returned and says so through IsOpen.
std::unique_ptr<Storage> OpenStorage(const ServerSettings& settings, eng::net::Schema schema, int64_t nowMs,
                                     std::string& error);

}  // namespace tarn::server
