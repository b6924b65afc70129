// Reads glTF 2.0 through tinygltf into a ModelAsset, converting to the engine's left-handed space as
// ModelAsset.h describes. Every file the model names is read through the asset root's rules: a
// buffer or image outside the root is refused like any other resource path.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Faults while building: the first one is the log line.
struct Fault {
    // Worded to follow "Model X is malformed: ", the prefix LoadFile logs it under. Fault does not
    // derive from std::exception, so LoadFile needs a catch clause of its own for it.
    std::string what;
};

// Keeps a loader message of several lines to one log line: every newline becomes a space, then
// spaces and carriage returns are trimmed from the end only.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

// Both paths are made canonical first, so links and ".." steps are resolved before they are
// compared. Comparing path parts rather than text matters: with the root /a/assets,
// /a/assets/x.bin gives "x.bin" and is inside, while /a/assets2/x.bin gives "../assets2/x.bin" and
// is not. Any file system error counts as outside.
bool InsideRoot(const std::string& file) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(Resources::Root()), ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(fs::path(file), ec);
    if (ec) return false;
    const fs::path rel = real.lexically_relative(root);
    // An empty relative path means the two share no common root, as with two drives on Windows.
    return !rel.empty() && *rel.begin() != "..";
}

// File access for tinygltf: no path expansion, nothing outside the asset root.
bool FileExistsInRoot(const std::string& file, void*) {
    // The overload taking an error code reports a failed lookup as "no such file" instead of
    // throwing through tinygltf.
    std::error_code ec;
    return InsideRoot(file) && fs::is_regular_file(file, ec);
}
std::string ExpandNothing(const std::string& file, void*) {
    // Returned unchanged, so a "~" or a variable in a file name stays literal and the name
    // InsideRoot checks is the name that gets read.
    return file;
}
// Reads the files a model refers to, as tinygltf's callback, and also the model file itself, which
// LoadFile passes in directly. Messages are appended to err, which may be null.
bool ReadInRoot(std::vector<unsigned char>* out, std::string* err, const std::string& file, void*) {
    if (!InsideRoot(file)) {
        if (err) *err += "the file " + file + " lies outside the asset folder";
        return false;
    }
    auto bytes = Storage::ReadAllBytes(file);
    if (!bytes) {
        if (err) *err += "the file " + file + " could not be read";
        return false;
    }
    *out = std::move(*bytes);
    return true;
}
bool WriteNothing(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    // Only fills the write slot of the callback table; loading never needs it.
    if (err) *err += "models are not written";
    return false;
}

// The deepest nesting of arrays and objects in a model's JSON: the parser beneath turns it into
// values recursively, so a hostile file nested a million deep would overflow the stack there.
constexpr int kMaxJsonNesting = 256;

// The JSON text of a .gltf file, or of a .glb file's first chunk; empty when there is none.
std::string_view JsonOf(const std::vector<uint8_t>& bytes, bool binary) {
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    if (!binary) return std::string_view(text, bytes.size());
    // A .glb opens with a 12-byte header, then the first chunk's 4-byte length and 4-byte type, so
    // its JSON starts at byte 20. Anything shorter gives an empty text, which counts as no nesting
    // and is left for tinygltf to refuse.
    if (bytes.size() < 20) return {};
    // The chunk length is little-endian in the file; building it byte by byte gives the same
    // number on any machine and needs no alignment.
    const uint32_t length = uint32_t(bytes[12]) | uint32_t(bytes[13]) << 8 | uint32_t(bytes[14]) << 16 |
                            uint32_t(bytes[15]) << 24;
    // The length comes from the file, so it is cut to the bytes really there. The view points into
    // the caller's buffer and must not outlive it.
    return std::string_view(text + 20, std::min<size_t>(length, bytes.size() - 20));
}

// How deep the arrays and objects of a JSON text nest, strings skipped; stops counting past `limit`.
int JsonNesting(std::string_view json, int limit) {
    // One pass without recursion, so the check itself cannot run out of stack. For
    // {"a":[1,{"b":2}]} the depth goes 1, 2, 3 and the result is 3; brackets inside strings do not
    // count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Returns limit + 1 at the first bracket too deep, which is enough for LoadFile's
            // comparison and spares reading the rest.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Images are kept encoded, by index; the textures decode them when a renderer asks.
struct ImageBytes {
    // Filled by KeepImage for file and data images, and by ImageTexture for those in a buffer
    // view. An empty entry means there is no picture to decode.
    std::vector<std::vector<uint8_t>> bytes;
};
bool KeepImage(tinygltf::Image* image, const int index, std::string*, std::string*, int, int,
               const unsigned char* data, int size, void* user) {
    // The user pointer is the ImageBytes that LoadFile registers with SetImageLoader; it has to
    // live as long as the loader may call back.
    auto* kept = static_cast<ImageBytes*>(user);
    if (index < 0 || size < 0) return false;
    // Grown to the index asked for, so an image that never arrives leaves an empty entry and the
    // later ones still sit at their own index.
    if (kept->bytes.size() <= size_t(index)) kept->bytes.resize(size_t(index) + 1);
    // tinygltf hands over a buffer view's bytes without checking that the view lies inside its
    // buffer; those are copied later, from the view, once it is checked (ViewBytes).
    image->width = image->height = image->component = -1;
    // Returning true tells tinygltf that the image is dealt with, so loading goes on; the entry
    // stays empty until ImageTexture fills it.
    if (image->bufferView >= 0) return true;
    // Copied, because the data pointer belongs to tinygltf and is only good during this call.
    kept->bytes[size_t(index)].assign(data, data + size);
    return true;
}

// The bytes of a buffer view, when it lies inside its buffer; empty otherwise.
std::vector<uint8_t> ViewBytes(const tinygltf::Model& g, int view) {
    if (view < 0 || size_t(view) >= g.bufferViews.size()) return {};
    const tinygltf::BufferView& v = g.bufferViews[size_t(view)];
    if (v.buffer < 0 || size_t(v.buffer) >= g.buffers.size()) return {};
    const std::vector<unsigned char>& data = g.buffers[size_t(v.buffer)].data;
    // The length is checked first so that the subtraction cannot wrap. With 100 bytes of data and
    // a view of 40, offsets up to 60 pass and 61 does not.
    if (v.byteLength > data.size() || v.byteOffset > data.size() - v.byteLength) return {};
    const auto from = data.begin() + std::ptrdiff_t(v.byteOffset);
    return std::vector<uint8_t>(from, from + std::ptrdiff_t(v.byteLength));
}

// Whether an accessor's elements lie inside its view and the view inside its buffer; the sizes come
// from the file, so every sum is checked before it can wrap.
bool Fits(const tinygltf::BufferView& v, const tinygltf::Accessor& a, size_t stride, size_t elem,
          size_t bufferSize) {
    // A stride smaller than an element would make elements overlap and break the sum at the end,
    // so it is refused along with a view that leaves its buffer.
    if (stride < elem || v.byteLength > bufferSize || v.byteOffset > bufferSize - v.byteLength) return false;
    // No elements means nothing to read; this also keeps count - 1 below from wrapping to a huge
    // number.
    if (a.count == 0) return a.byteOffset <= v.byteLength;
    if (a.byteOffset > v.byteLength || elem > v.byteLength - a.byteOffset) return false;
    // The last element needs only elem bytes, not a whole stride. For a 36-byte view, elements of
    // 12 and a stride of 12, (36 - 0 - 12) / 12 = 2, so a count of 3 fits and 4 does not. Dividing
    // avoids a product of count and stride that could overflow.
    return a.count - 1 <= (v.byteLength - a.byteOffset - elem) / stride;
}

// An accessor's elements as floats (normalised integers become 0..1 or -1..1), `width` per element.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int width, const std::string& what) {
    if (index < 0 || size_t(index) >= m.accessors.size()) throw Fault{what + " names no accessor"};
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    const int comps = tinygltf::GetNumComponentsInType(uint32_t(a.type));
    const int compSize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    // Unknown types and component types come back from tinygltf as negative sizes; they must be
    // refused here, before they are cast to size_t below.
    if (comps != width || compSize <= 0)
        throw Fault{Format("{0} has {1} components, not {2}", what, comps, width)};
    if (a.sparse.isSparse) throw Fault{what + " is a sparse accessor, which models here do not use"};
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
        throw Fault{what + " has no buffer view"};
    const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) throw Fault{what + " has no buffer"};
    const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
    const size_t elem = size_t(comps) * size_t(compSize);
    // A byteStride of 0 means the elements are tightly packed, one straight after the other.
    const size_t stride = v.byteStride ? v.byteStride : elem;
    const size_t start = v.byteOffset + a.byteOffset;
    // Has to come before the allocation below: once it passes, the count is bounded by the bytes
    // really in the buffer, so a small file cannot ask for a huge array.
    if (!Fits(v, a, stride, elem, data.size())) throw Fault{what + " reaches past the end of its buffer"};
    std::vector<float> out(a.count * size_t(width));
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * stride;
        for (int c = 0; c < comps; ++c) {
            const unsigned char* q = p + c * compSize;
            float f = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied with memcpy because the offsets come from the file and need not be
                    // aligned for a float.
                    std::memcpy(&f, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    f = a.normalized ? float(*q) / 255.0f : float(*q);
                    break;
                case TINYGLTF_COMPONENT_TYPE_BYTE:
                    // Signed bytes run from -128 to 127, so -128 / 127 would be about -1.008; the
                    // clamp brings it back to -1. The signed 16-bit case below does the same with
                    // -32768.
                    f = a.normalized ? std::max(float(int8_t(*q)) / 127.0f, -1.0f) : float(int8_t(*q));
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    f = a.normalized ? float(s) / 65535.0f : float(s);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s;
                    std::memcpy(&s, q, 2);
                    f = a.normalized ? std::max(float(s) / 32767.0f, -1.0f) : float(s);
                    break;
                }
                default:
                    throw Fault{what + " has a component type models here do not use"};
            }
            // Stops NaN and infinity here, so positions, key times and the rest can be compared
            // and used without another check.
            if (!std::isfinite(f)) throw Fault{what + " holds a value that is not a number"};
            out[i * size_t(width) + size_t(c)] = f;
        }
    }
    return out;
}

// The counterpart of ReadFloats for triangle indices, with the same bounds check through Fits. It
// checks only that each index fits an int; Primitive compares them with the vertex count.
std::vector<int> ReadIndices(const tinygltf::Model& m, int index, const std::string& what) {
    if (index < 0 || size_t(index) >= m.accessors.size()) throw Fault{what + " names no accessor"};
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    if (a.type != TINYGLTF_TYPE_SCALAR) throw Fault{what + " are not scalars"};
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        throw Fault{what + " are not unsigned integers"};
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
        throw Fault{what + " have no buffer view"};
    const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) throw Fault{what + " have no buffer"};
    const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
    const size_t elem = size_t(tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType)));
    // Once the component type is known, an element is 1, 2 or 4 bytes, which is what the three
    // cases in the loop rely on.
    const size_t stride = v.byteStride ? v.byteStride : elem;
    if (!Fits(v, a, stride, elem, data.size())) throw Fault{what + " reach past the end of their buffer"};
    std::vector<int> out(a.count);
    const unsigned char* base = data.data() + v.byteOffset + a.byteOffset;
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = base + i * stride;
        uint32_t x = 0;
        if (elem == 1) x = *p;
        if (elem == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            x = s;
        }
        if (elem == 4) std::memcpy(&x, p, 4);
        // The engine's meshes take int indices; a larger unsigned value would turn negative in the
        // cast.
        if (x > uint32_t(INT32_MAX)) throw Fault{what + " hold an index too large"};
        out[i] = int(x);
    }
    return out;
}

// glTF's right-handed values into the engine's left-handed space (z mirrored).
Vector3 MirrorPoint(const float* v) {
    // Serves positions, normals and translations alike, since negating z acts the same on a point
    // and on a direction. The caller must have three floats at v.
    return Vector3(v[0], v[1], -v[2]);
}
Quaternion MirrorRotation(const float* q) {
    // Mirroring z reverses the turn about x and y and keeps the one about z. A quarter turn about
    // y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707): +x went to -z before and goes to +z
    // now, the mirror image.
    return Quaternion(-q[0], -q[1], q[2], q[3]);
}

// The name a file goes by as a resource: relative to the root, with forward slashes and no
// extension. With the root /assets, /assets/Models/crate.png becomes "Models/crate".
std::string ResourcePathOf(const fs::path& file) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(Resources::Root()), ec);
    fs::path rel = fs::weakly_canonical(file, ec).lexically_relative(root);
    rel.replace_extension();
    return rel.generic_string();
}

}  // namespace

struct ModelBuilder {
    // The builder only borrows what these references name; LoadFile keeps all of it alive while
    // the builder runs.
    const tinygltf::Model& g;
    ModelAsset& model;
    const std::string& file;
    ImageBytes& images;
    std::vector<std::shared_ptr<const Texture>> textures;  // per glTF image, null when unused or bad

    std::shared_ptr<const Texture> ImageTexture(int imageIndex) {
        if (imageIndex < 0 || size_t(imageIndex) >= g.images.size())
            throw Fault{Format("a texture names image {0}, which does not exist", imageIndex)};
        // Sized once on first use; from then on a second material using the same image gets the
        // texture already made.
        if (textures.size() < g.images.size()) textures.resize(g.images.size());
        auto& t = textures[size_t(imageIndex)];
        if (t) return t;
        const tinygltf::Image& img = g.images[size_t(imageIndex)];
        // A file image is the same texture as the resource of its path; an embedded one is the model's.
        std::string name = Format("{0}#image{1}", model.m_Path, imageIndex);
        // A "data:" URI holds the picture itself and names no file, so it keeps the model's own
        // name, such as "Props/Crate#image0".
        if (!img.uri.empty() && img.uri.rfind("data:", 0) != 0)
            name = ResourcePathOf(fs::path(file).parent_path() / img.uri);
        // Looked up before any bytes are touched, so models sharing a picture file share one
        // texture, whichever loaded it first.
        if (auto cached = Resources::Cached("Texture", name)) {
            t = std::static_pointer_cast<const Texture>(cached);
            return t;
        }
        // The copy KeepImage put off: ViewBytes checks the view and gives nothing when it leaves
        // its buffer, which then ends in the warning below.
        if (img.bufferView >= 0 && size_t(imageIndex) < images.bytes.size())
            images.bytes[size_t(imageIndex)] = ViewBytes(g, img.bufferView);
        // A picture that is missing or broken leaves the model whole, drawn in its colours.
        if (size_t(imageIndex) >= images.bytes.size() || images.bytes[size_t(imageIndex)].empty()) {
            Log::Warning(Format("Model {0}: image {1} ({2}) could not be read; drawn without it",
                                model.m_Path, imageIndex, img.uri));
            return nullptr;
        }
        // The encoded bytes are moved out, so this image's entry is used up; later requests are
        // answered from `textures` or the cache.
        t = Texture::FromEncoded(name, std::move(images.bytes[size_t(imageIndex)]));
        if (!t) return nullptr;  // FromEncoded has said why, naming the picture
        Resources::Cache("Texture", name, t);
        return t;
    }

    // Adds exactly one material per glTF material, in file order, because Primitive uses glTF's
    // material index directly on m_Materials.
    void Materials() {
        for (size_t i = 0; i < g.materials.size(); ++i) {
            const tinygltf::Material& gm = g.materials[i];
            auto mat = Material::Create(gm.name.empty() ? Format("Material{0}", i) : gm.name);
            const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) mat->set_color(Color(float(f[0]), float(f[1]), float(f[2]), float(f[3])));
            const int tex = gm.pbrMetallicRoughness.baseColorTexture.index;
            if (tex >= 0) {
                if (size_t(tex) >= g.textures.size())
                    throw Fault{
                        Format("material {0} names texture {1}, which does not exist", mat->name(), tex)};
                // The material takes its texture by name. ImageTexture returns null for a picture
                // that cannot be used, and the material then keeps just its colour; an image index
                // that does not exist fails the whole model instead.
                if (auto texture = ImageTexture(g.textures[size_t(tex)].source))
                    mat->set_mainTexture(texture->name());
            }
            if (gm.alphaMode == "BLEND") mat->set_renderQueue(3000);
            model.m_Materials.push_back(mat);
        }
    }

    // Builds one mesh and one part from a primitive and returns the part's index in m_Parts, which
    // Nodes stores for the nodes using the mesh.
    int Primitive(const tinygltf::Primitive& p, const std::string& meshName, size_t index) {
        const std::string what = Format("mesh {0} primitive {1}", meshName, index);
        // A mode of -1 is tinygltf's "not set", and glTF's default is triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
            throw Fault{what + " is not made of triangles"};
        auto pos = p.attributes.find("POSITION");
        if (pos == p.attributes.end()) throw Fault{what + " has no positions"};
        const std::vector<float> v = ReadFloats(g, pos->second, 3, what + " positions");
        const size_t n = v.size() / 3;
        // The first primitive keeps the mesh's name and the others add their number: "Body",
        // "Body_1", "Body_2".
        auto mesh = std::make_shared<Mesh>(index == 0 ? meshName : Format("{0}_{1}", meshName, index));
        std::vector<Vector3> vertices(n);
        for (size_t i = 0; i < n; ++i) vertices[i] = MirrorPoint(&v[i * 3]);
        mesh->set_vertices(std::move(vertices));
        if (auto it = p.attributes.find("NORMAL"); it != p.attributes.end()) {
            const std::vector<float> nv = ReadFloats(g, it->second, 3, what + " normals");
            if (nv.size() != v.size()) throw Fault{what + " has not one normal per position"};
            std::vector<Vector3> normals(n);
            for (size_t i = 0; i < n; ++i) normals[i] = MirrorPoint(&nv[i * 3]);
            mesh->set_normals(std::move(normals));
        }
        if (auto it = p.attributes.find("TEXCOORD_0"); it != p.attributes.end()) {
            const std::vector<float> uv = ReadFloats(g, it->second, 2, what + " texture coordinates");
            if (uv.size() / 2 != n) throw Fault{what + " has not one texture coordinate per position"};
            std::vector<Vector2> uvs(n);
            // glTF measures v from the top of the picture and the engine from the bottom, so 0.25
            // becomes 0.75.
            for (size_t i = 0; i < n; ++i) uvs[i] = Vector2(uv[i * 2], 1.0f - uv[i * 2 + 1]);
            mesh->set_uv(std::move(uvs));
        }
        if (auto it = p.attributes.find("COLOR_0"); it != p.attributes.end()) {
            // A type other than three components is read as four, and ReadFloats refuses it if it
            // is not. `at` throws std::out_of_range for a bad index, a negative one being huge as
            // size_t; LoadFile catches that too.
            const int width = g.accessors.at(size_t(it->second)).type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
            const std::vector<float> c = ReadFloats(g, it->second, width, what + " colours");
            if (c.size() / size_t(width) != n) throw Fault{what + " has not one colour per position"};
            std::vector<Color> colors(n);
            for (size_t i = 0; i < n; ++i)
                colors[i] = Color(c[i * size_t(width)], c[i * size_t(width) + 1], c[i * size_t(width) + 2],
                                  width == 4 ? c[i * 4 + 3] : 1.0f);
            mesh->set_colors(std::move(colors));
        }
        std::vector<int> tris;
        if (p.indices >= 0) {
            tris = ReadIndices(g, p.indices, what + " indices");
        } else {
            // Without indices the vertices are used in order, three to a triangle: 0, 1, 2, then
            // 3, 4, 5.
            tris.resize(n);
            for (size_t i = 0; i < n; ++i) tris[i] = int(i);
        }
        if (tris.size() % 3 != 0) throw Fault{what + " has an index count that is not a multiple of 3"};
        // Checked before the mesh gets them, since RecalculateNormals and later users index the
        // vertices with these numbers.
        for (int i : tris)
            if (i < 0 || size_t(i) >= n) throw Fault{what + " has an index past its vertices"};
        // Mirroring turns each triangle inside out; swapping two corners turns it back.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
        mesh->set_triangles(std::move(tris));
        // Comes after set_triangles, so the normals are worked out from the corners already
        // swapped for the mirrored space.
        if (mesh->normals().empty()) mesh->RecalculateNormals();

        ModelAsset::Part part;
        part.mesh = mesh;
        if (p.material >= 0) {
            // Works only because Materials has already run and filled m_Materials.
            if (size_t(p.material) >= model.m_Materials.size())
                throw Fault{Format("{0} names material {1}, which does not exist", what, p.material)};
            part.material = model.m_Materials[size_t(p.material)];
        } else {
            part.material = Material::Create();
        }
        model.m_Parts.push_back(std::move(part));
        return int(model.m_Parts.size()) - 1;
    }

    void Nodes() {
        // The parts of each glTF mesh, built once. Nodes naming the same mesh get the same part
        // indices, so its geometry is shared and not built again.
        std::vector<std::vector<int>> meshParts(g.meshes.size());
        for (size_t i = 0; i < g.meshes.size(); ++i) {
            const tinygltf::Mesh& gm = g.meshes[i];
            const std::string name = gm.name.empty() ? Format("Mesh{0}", i) : gm.name;
            for (size_t k = 0; k < gm.primitives.size(); ++k)
                meshParts[i].push_back(Primitive(gm.primitives[k], name, k));
        }
        // Sized up front so that a glTF node index is also the index in m_Nodes; the children,
        // parents, roots and clip targets all rely on it.
        model.m_Nodes.resize(g.nodes.size());
        for (size_t i = 0; i < g.nodes.size(); ++i) {
            const tinygltf::Node& gn = g.nodes[i];
            ModelAsset::Node& node = model.m_Nodes[i];
            node.name = gn.name.empty() ? Format("Node{0}", i) : gn.name;
            // glTF's defaults: no move, no turn, scale 1. Whatever the node leaves out keeps them.
            float t[3] = {0, 0, 0}, r[4] = {0, 0, 0, 1}, s[3] = {1, 1, 1};
            if (gn.matrix.size() == 16) {
                // Column-major; taken apart into translation, rotation and scale (no shear).
                const auto& m = gn.matrix;
                for (int k = 0; k < 3; ++k) t[k] = float(m[12 + size_t(k)]);
                Vector3 cols[3];
                for (int c = 0; c < 3; ++c) {
                    cols[c] = Vector3(float(m[size_t(c) * 4]), float(m[size_t(c) * 4 + 1]),
                                      float(m[size_t(c) * 4 + 2]));
                    // A column's length is the scale along that axis, and the column divided by it
                    // is the rotated axis. A zero scale is left undivided.
                    s[c] = cols[c].magnitude();
                    if (s[c] > 0) cols[c] = cols[c] / s[c];
                }
                // A negative determinant means the matrix mirrors, which no rotation can do, so
                // the flip goes into the x scale. For a scale of (-2, 1, 1) the lengths are 2, 1,
                // 1 and the first axis is (-1, 0, 0); the product is -1, so the scale becomes -2
                // and the axis (1, 0, 0), leaving no rotation.
                if (Vector3::Dot(Vector3::Cross(cols[0], cols[1]), cols[2]) < 0) {
                    s[0] = -s[0];
                    cols[0] = -cols[0];
                }
                // The axes are right-handed here; FromAxes reads them as numbers, which is the same
                // rotation matrix, so its quaternion is the glTF one.
                const Quaternion q = Quaternion::FromAxes(cols[0], cols[1], cols[2]);
                r[0] = q.x;
                r[1] = q.y;
                r[2] = q.z;
                r[3] = q.w;
            } else {
                if (gn.translation.size() == 3)
                    for (int k = 0; k < 3; ++k) t[k] = float(gn.translation[size_t(k)]);
                if (gn.rotation.size() == 4)
                    for (int k = 0; k < 4; ++k) r[k] = float(gn.rotation[size_t(k)]);
                if (gn.scale.size() == 3)
                    for (int k = 0; k < 3; ++k) s[k] = float(gn.scale[size_t(k)]);
            }
            node.position = MirrorPoint(t);
            node.rotation = Quaternion::Normalize(MirrorRotation(r));
            // Scale needs no mirroring: it stretches along the node's own axes, and negating z
            // before and after leaves it the same.
            node.scale = Vector3(s[0], s[1], s[2]);
            if (gn.mesh >= 0) {
                if (size_t(gn.mesh) >= g.meshes.size())
                    throw Fault{Format("node {0} names mesh {1}, which does not exist", node.name, gn.mesh)};
                node.parts = meshParts[size_t(gn.mesh)];
            }
            for (int c : gn.children) {
                if (c < 0 || size_t(c) >= g.nodes.size() || size_t(c) == i)
                    throw Fault{Format("node {0} names child {1}, which does not exist", node.name, c)};
                node.children.push_back(c);
            }
        }
        for (size_t i = 0; i < model.m_Nodes.size(); ++i)
            for (int c : model.m_Nodes[i].children) {
                // Relies on parent being negative until it is set. A node listed twice among the
                // same node's children is caught here as well.
                if (model.m_Nodes[size_t(c)].parent >= 0)
                    throw Fault{Format("node {0} has two parents", model.m_Nodes[size_t(c)].name)};
                model.m_Nodes[size_t(c)].parent = int(i);
            }
        // The default scene's nodes, or every node without a parent.
        const int scene = g.defaultScene >= 0 ? g.defaultScene : (g.scenes.empty() ? -1 : 0);
        if (scene >= 0 && size_t(scene) < g.scenes.size()) {
            for (int n : g.scenes[size_t(scene)].nodes) {
                if (n < 0 || size_t(n) >= g.nodes.size() || model.m_Nodes[size_t(n)].parent >= 0)
                    throw Fault{Format("the scene names node {0}, which is not a root node", n)};
                model.m_Roots.push_back(n);
            }
        } else {
            for (size_t i = 0; i < model.m_Nodes.size(); ++i)
                if (model.m_Nodes[i].parent < 0) model.m_Roots.push_back(int(i));
        }
        // Paths, breadth first from the roots; a cycle leaves a node without a path. A hierarchy
        // deeper than any model needs is refused here, before its paths grow with the square of
        // its depth and its objects are made.
        std::vector<int> queue(model.m_Roots);
        std::vector<bool> seen(model.m_Nodes.size(), false);
        std::vector<int> depth(model.m_Nodes.size(), 0);
        for (int r : model.m_Roots) {
            model.m_Nodes[size_t(r)].path = model.m_Nodes[size_t(r)].name;
            seen[size_t(r)] = true;
            depth[size_t(r)] = 1;
        }
        // Walks by index because the queue grows inside the loop, which could invalidate an
        // iterator. A parent is always handled before its children, so its path and depth are
        // ready when theirs are made.
        for (size_t q = 0; q < queue.size(); ++q) {
            const ModelAsset::Node& n = model.m_Nodes[size_t(queue[q])];
            for (int c : n.children) {
                if (seen[size_t(c)]) throw Fault{"the node hierarchy has a cycle"};
                depth[size_t(c)] = depth[size_t(queue[q])] + 1;
                // Roots count as depth 1, so a chain of exactly MaxDepth nodes still loads.
                if (depth[size_t(c)] > ModelAsset::MaxDepth)
                    throw Fault{Format("the node hierarchy is more than {0} nodes deep (at node {1})",
                                       ModelAsset::MaxDepth, model.m_Nodes[size_t(c)].name)};
                seen[size_t(c)] = true;
                // Names joined from the root down, such as "Body/Arm/Hand"; Clips copies these
                // paths into its channels.
                model.m_Nodes[size_t(c)].path = n.path + "/" + model.m_Nodes[size_t(c)].name;
                queue.push_back(c);
            }
        }
    }

    void Clips() {
        for (size_t i = 0; i < g.animations.size(); ++i) {
            const tinygltf::Animation& ga = g.animations[i];
            auto clip = std::make_shared<AnimationClip>();
            clip->name = ga.name.empty() ? Format("Clip{0}", i) : ga.name;
            const std::string what = "clip " + clip->name;
            for (const tinygltf::AnimationChannel& gc : ga.channels) {
                if (gc.sampler < 0 || size_t(gc.sampler) >= ga.samplers.size())
                    throw Fault{what + " has a channel without a sampler"};
                if (gc.target_node < 0 || size_t(gc.target_node) >= model.m_Nodes.size())
                    throw Fault{what + " animates a node that does not exist"};
                const tinygltf::AnimationSampler& gs = ga.samplers[size_t(gc.sampler)];
                AnimationChannel c;
                // Channels find their node by path, not by index, so Nodes must have run before.
                c.path = model.m_Nodes[size_t(gc.target_node)].path;
                if (gc.target_path == "translation")
                    c.target = AnimationChannel::Target::Translation;
                else if (gc.target_path == "rotation")
                    c.target = AnimationChannel::Target::Rotation;
                else if (gc.target_path == "scale")
                    c.target = AnimationChannel::Target::Scale;
                else {
                    Log::Warning(
                        Format("Model {0}: {1} animates {2}, which the animator does not play; skipped",
                               model.m_Path, what, gc.target_path));
                    // Drops just this channel; the clip keeps its others.
                    continue;
                }
                if (gs.interpolation == "STEP")
                    c.interpolation = AnimationChannel::Interpolation::Step;
                else if (gs.interpolation.empty() || gs.interpolation == "LINEAR")
                    c.interpolation = AnimationChannel::Interpolation::Linear;
                else
                    throw Fault{what + " uses " + gs.interpolation + " keys; only LINEAR and STEP play"};
                c.times = ReadFloats(g, gs.input, 1, what + " key times");
                // Equal neighbouring times are let through; only a step back is refused, so the
                // keys stay in order for playback.
                for (size_t k = 1; k < c.times.size(); ++k)
                    if (c.times[k] < c.times[k - 1]) throw Fault{what + " has key times that go back"};
                const int width = c.target == AnimationChannel::Target::Rotation ? 4 : 3;
                c.values = ReadFloats(g, gs.output, width, what + " key values");
                // Three keys need 9 floats for a translation or scale and 12 for a rotation.
                if (c.values.size() != c.times.size() * size_t(width))
                    throw Fault{what + " has not one value per key time"};
                for (size_t k = 0; k < c.times.size(); ++k) {
                    float* v = &c.values[k * size_t(width)];
                    // The keys get the same mirroring as the nodes' own positions and rotations;
                    // otherwise an animated node would jump to the unmirrored side. Scale keys
                    // stay as they are, like the nodes' scale.
                    if (c.target == AnimationChannel::Target::Translation) v[2] = -v[2];
                    if (c.target == AnimationChannel::Target::Rotation) {
                        const Quaternion q = Quaternion::Normalize(MirrorRotation(v));
                        v[0] = q.x;
                        v[1] = q.y;
                        v[2] = q.z;
                        v[3] = q.w;
                    }
                }
                // The clip lasts until the latest last key of its channels: with channels ending
                // at 1.5 and 2.0 the length is 2.0.
                if (!c.times.empty()) clip->length = std::max(clip->length, c.times.back());
                clip->channels.push_back(std::move(c));
            }
            model.m_Clips.push_back(std::move(clip));
        }
    }
};

// Two stages: tinygltf parses the file into g with the callbacks above, then ModelBuilder turns g
// into the asset. A failure in either logs one error and returns null, so a half-built model never
// gets out.
std::shared_ptr<const ModelAsset> ModelAsset::LoadFile(const std::string& path, const std::string& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::FsCallbacks fsCallbacks{&FileExistsInRoot, &ExpandNothing, &ReadInRoot, &WriteNothing, nullptr};
    // Both the file callbacks and the image loader must be set before loading, or tinygltf would
    // use its own file access and decode the images itself.
    loader.SetFsCallbacks(fsCallbacks);
    ImageBytes images;
    loader.SetImageLoader(&KeepImage, &images);
    tinygltf::Model g;
    std::string err, warn;
    const bool binary = fs::path(file).extension() == ".glb";
    bool ok = false;
    try {
        std::vector<unsigned char> bytes;
        if (!ReadInRoot(&bytes, &err, file, nullptr)) {
            // Nothing more to do: ReadInRoot has put the reason in err, and the error is logged
            // below.
            ok = false;
        } else if (JsonNesting(JsonOf(bytes, binary), kMaxJsonNesting) > kMaxJsonNesting) {
            err = Format("its JSON nests more than {0} deep", kMaxJsonNesting);
        } else {
            // The model's folder, against which tinygltf resolves the buffer and image files it
            // names.
            const std::string base = fs::path(file).parent_path().string();
            ok =
                binary
                    ? loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), unsigned(bytes.size()), base)
                    : loader.LoadASCIIFromString(&g, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                 unsigned(bytes.size()), base);
        }
    } catch (const std::exception& e) {
        err = e.what();
    }
    if (!ok) {
        Log::Error(Format("Model {0} could not be loaded: {1}", path, OneLine(err.empty() ? warn : err)));
        return nullptr;
    }
    auto model = std::make_shared<ModelAsset>();
    model->m_Path = path;
    model->m_Name = fs::path(path).filename().string();
    ModelBuilder b{g, *model, file, images, {}};
    try {
        // The order matters: Nodes builds the parts, which need the materials, and Clips needs the
        // node paths.
        b.Materials();
        b.Nodes();
        b.Clips();
    } catch (const Fault& f) {
        Log::Error(Format("Model {0} is malformed: {1}", path, f.what));
        return nullptr;
    } catch (const std::exception& e) {
        Log::Error(Format("Model {0} is malformed: {1}", path, e.what()));
        return nullptr;
    }
    return model;
}

template <>
std::shared_ptr<const ModelAsset> Resources::Load<ModelAsset>(const std::string& path, bool logMissing) {
    // The cache is keyed by the path as asked for, whichever folder the file was found in, so
    // repeated calls share one model.
    if (auto cached = Cached("Model", path)) return std::static_pointer_cast<const ModelAsset>(cached);
    if (!IsSafePath(path)) {
        Log::Error("Resource path refused: " + path);
        return nullptr;
    }
    // The path as given wins over the same path under Models/, and both extensions are offered
    // each time.
    auto file = FindFile(path, {".gltf", ".glb"});
    if (!file) file = FindFile("Models/" + path, {".gltf", ".glb"});
    if (!file) {
        // Only a missing file can be kept quiet with logMissing; a refused path or a broken model
        // is always logged.
        if (logMissing) Log::Warning("Resource not found: " + path);
        return nullptr;
    }
    auto model = ModelAsset::LoadFile(path, *file);
    // A failed load is not cached, so the next call tries the file again.
    if (model) Cache("Model", path, model);
    return model;
}

}  // namespace eng
