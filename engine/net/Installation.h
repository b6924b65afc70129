// This installation's token for the record stores: made once from the secure random generator and
// kept in the data folder ("installation"), so the records it makes stay its own across runs.
#pragma once

#include <string>

namespace eng::net {

// The token kept in `folder`, or a new one written there. A damaged file is replaced, with a log
// line; when nothing can be written the token lives for this run only.
std::string LoadOrCreateInstallationId(const std::string& folder);

}  // namespace eng::net
