// Prints the sample key-value table to the engine's log when it starts: a quick check that a keyed
// designer table loads and keeps its order. The entries come from "Data/SerializableTest".
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/SampleTable.h"

namespace tarn {

class SerializableTest : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/SerializableTest";
    static constexpr const char* UnreadableText = "the sample table could not be read";

    SampleTable sample;

    void Awake() override { LoadTable(*this); }
    // Builds the table and writes "Key : <key>  Value : <value>" per entry, whatever the debug
    // log flag says.
    void Start() override;

    void Read(TableJsonReader& reader, const nlohmann::json& json);
    void ReadMissing() { sample = SampleTable{}; }
};

}  // namespace tarn
