/*
 * Builds sprite collections from JSON and shares them between their users. Load looks in the run's
 * cache, then reads the asset and passes it to FromJson, which checks each sprite with ReadSprite
 * before it reads the clips. A sprite's id is its index in the list of accepted sprites, and clips
 * store these ids, so sprites must be complete before clips are resolved. Bad entries are dropped
 * one by one, while a missing sprite list fails the whole collection.
 */
#include "engine/sprite/SpriteCollection.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"

namespace eng {

namespace {

// Collections are shared by every sprite that shows them; a new engine (a new test) loads afresh.
struct Cache {
    // Holds a strong reference, so a loaded collection stays alive for the run even when no sprite
    // uses it.
    std::map<std::string, std::shared_ptr<const SpriteCollection>> loaded;
};
Cache& TheCache() {
    return Engine::CurrentRunState<Cache>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadNumber(const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    // An absent key is a success that leaves the caller's default in out; only a present value of
    // the wrong type fails. ReadColor and ReadText keep the same rule.
    if (it == j.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

bool ReadColor(const nlohmann::json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    return it->is_string() && ParseHexColor(it->get<std::string>(), out);
}

bool ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// One sprite entry; false when a field has the wrong type or the size is not two positive numbers.
bool ReadSprite(const nlohmann::json& j, SpriteDefinition& s) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    s.name = j["name"].get<std::string>();
    if (s.name.empty()) return false;
    const auto size = j.find("size");
    if (size == j.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number())
        return false;
    s.size = Vector2((*size)[0].get<float>(), (*size)[1].get<float>());
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(s.size.x > 0) || !(s.size.y > 0)) return false;
    SpriteLook& look = s.look;
    // A failure may leave s half filled, which does no harm because FromJson discards the entry.
    if (!ReadColor(j, "fill", look.fill) || !ReadColor(j, "border", look.border) ||
        !ReadColor(j, "labelColor", look.labelColor) || !ReadNumber(j, "borderWidth", look.borderWidth) ||
        !ReadNumber(j, "corner", look.cornerRadius) || !ReadText(j, "label", look.label) ||
        !ReadText(j, "glyph", look.glyph) || !ReadNumber(j, "labelSize", look.labelSize))
        return false;
    if (!(look.labelSize > 0.0f) || look.labelSize > 1.0f) return false;
    if (!ReadText(j, "texture", look.texture)) return false;
    if (const auto rect = j.find("rect"); rect != j.end()) {
        // A rect needs a texture to cut from, which is why the texture is read first.
        if (look.texture.empty() || !rect->is_array() || rect->size() != 4) return false;
        float* parts[4] = {&look.rectX, &look.rectY, &look.rectWidth, &look.rectHeight};
        for (size_t i = 0; i < 4; ++i) {
            if (!(*rect)[i].is_number()) return false;
            *parts[i] = (*rect)[i].get<float>();
        }
        // Width 0 is the default and means the whole picture, so an explicit rect must have a
        // positive width and height.
        if (look.rectX < 0 || look.rectY < 0 || !(look.rectWidth > 0) || !(look.rectHeight > 0)) return false;
    }
    if (const auto slice = j.find("slice"); slice != j.end()) {
        if (!slice->is_array() || slice->size() != 4) return false;
        // The order must match the JSON: left, right, top, bottom. Negative borders become 0
        // instead of failing the entry, so [8, 8, -2, 4] gives a top border of 0.
        float* borders[4] = {&s.sliceLeft, &s.sliceRight, &s.sliceTop, &s.sliceBottom};
        for (size_t i = 0; i < 4; ++i) {
            if (!(*slice)[i].is_number()) return false;
            *borders[i] = Mathf::Max(0.0f, (*slice)[i].get<float>());
        }
    }
    look.borderWidth = Mathf::Max(0.0f, look.borderWidth);
    look.cornerRadius = Mathf::Max(0.0f, look.cornerRadius);
    return true;
}

}  // namespace

bool ParseHexColor(const std::string& text, Color& out) {
    // Seven characters are the # and three digit pairs; nine add a pair for alpha.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Each pair fills one channel: "#ff8000" gives 255/255, 128/255 and 0/255, and alpha keeps its
    // starting 1. The accepted lengths are odd, so i + 1 stays inside the text.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = float(hi * 16 + lo) / 255.0f;
    }
    // Written only after every digit has passed, so a bad text leaves the caller's colour as it
    // was.
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(const std::string& name) {
    Cache& cache = TheCache();
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    auto asset = Resources::LoadJson("Sprites/" + name);
    if (!asset) return nullptr;  // Resources has logged why
    std::shared_ptr<const SpriteCollection> collection = FromJson(asset->json, name);
    // Failures are not cached, so the next Load of that name tries again and logs again.
    if (collection) cache.loaded[name] = collection;
    return collection;
}

std::shared_ptr<SpriteCollection> SpriteCollection::FromJson(const nlohmann::json& json,
                                                             const std::string& name) {
    if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
        Log::Error(Format("Sprite collection {0}: no \"sprites\" list", name));
        return nullptr;
    }
    auto collection = std::make_shared<SpriteCollection>();
    collection->m_Name = name;
    const auto& sprites = json["sprites"];
    for (size_t i = 0; i < sprites.size(); ++i) {
        SpriteDefinition s;
        if (!ReadSprite(sprites[i], s)) {
            Log::Error(Format(
                "Sprite collection {0}: entry {1} is not a sprite (name, size [w, h] > 0, look, texture rect "
                "[x, y, w, h]); skipped",
                name, i));
            // A skipped entry uses up no id: if entry 1 of three is bad, entry 2 gets id 1. The
            // log gives the position in the JSON, not the id.
            continue;
        }
        // Names must be unique because lookups stop at the first match. This scans all sprites
        // accepted so far, so load time grows with the square of their number.
        if (collection->GetSpriteIdByName(s.name) >= 0) {
            Log::Error(Format("Sprite collection {0}: sprite \"{1}\" appears twice; the first is kept", name,
                              s.name));
            continue;
        }
        collection->m_Sprites.push_back(std::move(s));
    }
    if (const auto clips = json.find("clips"); clips != json.end() && clips->is_array()) {
        for (const auto& c : *clips) {
            SpriteAnimationClip clip;
            std::string wrap = "loop";
            // The type checks come first and short-circuit, so the reads below touch only fields
            // known to exist with the right type.
            bool ok = c.is_object() && c.contains("name") && c["name"].is_string() && c.contains("frames") &&
                      c["frames"].is_array() && ReadNumber(c, "fps", clip.fps) && ReadText(c, "wrap", wrap) &&
                      clip.fps > 0;
            if (ok) {
                clip.name = c["name"].get<std::string>();
                // An unknown wrap word falls through to Loop here and is then refused by the test
                // below.
                clip.wrapMode = wrap == "once"       ? SpriteAnimationClip::WrapMode::Once
                                : wrap == "pingpong" ? SpriteAnimationClip::WrapMode::PingPong
                                                     : SpriteAnimationClip::WrapMode::Loop;
                ok = wrap == "loop" || wrap == "once" || wrap == "pingpong";
                for (const auto& f : c["frames"]) {
                    const int id = f.is_string() ? collection->GetSpriteIdByName(f.get<std::string>()) : -1;
                    // An unknown frame still pushes -1, but it also clears ok and the clip is
                    // dropped; stored clips therefore hold only valid ids, and at least one.
                    if (id < 0) ok = false;
                    clip.frames.push_back(id);
                }
                ok = ok && !clip.frames.empty();
            }
            if (!ok) {
                Log::Error(
                    Format("Sprite collection {0}: a clip is malformed (name, frames of this collection, "
                           "fps > 0, wrap loop/once/pingpong); skipped",
                           name));
                continue;
            }
            collection->m_Clips.push_back(std::move(clip));
        }
    }
    return collection;
}

int SpriteCollection::GetSpriteIdByName(const std::string& name) const {
    for (size_t i = 0; i < m_Sprites.size(); ++i)
        if (m_Sprites[i].name == name) return int(i);
    return -1;
}

const SpriteDefinition* SpriteCollection::GetSprite(int id) const {
    // The pointer refers into the collection's own list, so it must not outlive the collection.
    return id >= 0 && id < int(m_Sprites.size()) ? &m_Sprites[size_t(id)] : nullptr;
}

const SpriteAnimationClip* SpriteCollection::GetClip(const std::string& name) const {
    // Clip names are not checked for duplicates on loading; the first one with the name wins.
    for (const auto& c : m_Clips)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace eng
