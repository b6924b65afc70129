// How a call of the record store and its answer travel between the game and tarn-server: JSON, one
// form for both ends, so the client and the server cannot disagree. Every value carries its type
// code ("t", the order of eng::net::Value) so an int32 comes back an int32 and an int64 an int64.
// Reading is where outside data enters: every field is checked (types, ranges, lengths) and a bad
// one is an error with a message, never an exception.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/net/Backend.h"

namespace eng::net::wire {

// The limits a request must keep to (tarn-server checks them; the client never sends more).
struct Limits {
    size_t textBytes = 64 * 1024;      // one text value, or one element of a text array
    size_t arrayElements = 64 * 1024;  // one array value
    size_t keysPerRecord = 256;
    size_t conditions = 16;
};

// The path of a call on tarn-server ("/v1/save", ...).
std::string PathOf(CallKind kind);
// The call a path names, or nullopt.
std::optional<CallKind> KindOfPath(const std::string& path);

nlohmann::json RequestToJson(const Request& request);
std::optional<Request> RequestFromJson(CallKind kind, const nlohmann::json& json, const Limits& limits,
                                       std::string& error);

// The answer of a successful call (one shape for every kind). An error travels as ErrorToJson with
// an HTTP status instead.
nlohmann::json AnswerToJson(const Answer& answer);
std::optional<Answer> AnswerFromJson(const nlohmann::json& json, const Limits& limits, std::string& error);

nlohmann::json ErrorToJson(const Error& error);
// The error an answer's body holds; `status` decides the code when the body names none.
Error ErrorFromJson(int status, const nlohmann::json& json);
int HttpStatusOf(Error::Code code);

nlohmann::json RecordToJson(const Record& record);
std::optional<Record> RecordFromJson(const nlohmann::json& json, const Limits& limits, std::string& error);

}  // namespace eng::net::wire
