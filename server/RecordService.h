// What tarn-server does with one request, apart from the socket: the token checked against the
// registered installations, the body read and checked (JSON, every class and key name against the
// game's schema, every value's type and length), the call carried out by the storage as the
// token's installation, and the answer as a status and a JSON body. A refused request changes
// nothing. Tokens and passwords never reach a log line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/Schema.h"
#include "engine/net/WireFormat.h"
#include "server/Storage.h"

namespace tarn::server {

struct Reply {
    int status = 200;
    std::string body;  // JSON
};

class RecordService {
  public:
    // `clock`: the server time in milliseconds since 1970 UTC.
    RecordService(Storage& storage, eng::net::Schema schema, std::function<int64_t()> clock,
                  size_t maxBodyBytes, eng::net::wire::Limits limits = {});

    // POST /v1/installations: a new installation and its token, answered once and kept only as a hash.
    Reply Register();
    // POST /v1/<call>: `authorization` is the request's Authorization header ("Bearer <token>").
    Reply Call(const std::string& path, const std::string& authorization, const std::string& body);
    // GET /v1/time: the server clock.
    Reply Time();

    // The hash a token is kept and looked up by (SHA-256, in hex): a token is 256 random bits, so no
    // salt is needed, and the same token must always find its installation.
    static std::string TokenHash(const std::string& token);

  private:
    Reply Refuse(int status, eng::net::Error::Code code, const std::string& what, const std::string& message);

    Storage& m_Storage;
    eng::net::Schema m_Schema;
    std::function<int64_t()> m_Clock;
    size_t m_MaxBody;
    eng::net::wire::Limits m_Limits;
};

}  // namespace tarn::server
