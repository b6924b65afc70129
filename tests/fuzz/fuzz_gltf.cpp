// The model loader: any .gltf text or .glb file loads or is refused with a log line. The first byte
// picks the form, so one corpus holds both.
#include <cstdint>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/ModelAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    if (size < 1) return 0;
    const auto& dir = tarn::fuzz::ScratchDir();
    // The loader reads buffers only under the asset root; the scratch folder is that root.
    static const bool rooted = [&] {
        eng::Resources::SetRoot(dir.string());
        return true;
    }();
    (void)rooted;
    const bool binary = data[0] & 1;
    const auto file = dir / (binary ? "model.glb" : "model.gltf");
    tarn::fuzz::WriteBytes(file, data + 1, size - 1);
    auto model = eng::ModelAsset::LoadFile("fuzz/model", file.string());
    (void)model;
    return 0;
}
