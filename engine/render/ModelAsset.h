// A 3D model loaded from a glTF 2.0 file: its node hierarchy with transforms, meshes (one per
// primitive) with their materials, and its animation clips. Resources::Load<ModelAsset>("boat/Boat00")
// finds assets/boat/Boat00.gltf (or .glb), else assets/Models/boat/Boat00.gltf; Instantiate builds
// the objects.
//
// Handedness: glTF is right-handed (y up, a model's front facing +z); the engine is left-handed (y up,
// z forward). The loader mirrors z, once, for everything it reads: positions and normals (x, y, -z),
// rotations (-x, -y, z, w), scales as they are, and each triangle's winding reversed so that faces
// keep their front. A glTF node at (1, 2, 3) stands at (1, 2, -3), a model whose front faces glTF's -z
// faces the engine's forward (+z). Texture coordinates flip v (v = 1 - v), since glTF's images start at
// the top row and the engine's at the bottom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class GameObject;
class Transform;

class ModelAsset {
  public:
    // The deepest node hierarchy a model may have (a root alone is 1 deep); a deeper file is
    // refused with one log line. The game's deepest rig is a few dozen nodes.
    static constexpr int MaxDepth = 256;

    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;  // shared by every instance
    };
    struct Node {
        std::string
            name;  // unique among its siblings' names is up to the author; unnamed nodes get "Node<i>"
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        Vector3 scale = Vector3(1, 1, 1);
        int parent = -1;
        std::vector<int> children;
        // The mesh's primitives: one is drawn by the node's own object, more by children named
        // "<node>_<i>" (i from 1 on).
        std::vector<int> parts;
        std::string path;  // of object names below the model's root object
    };

    const std::string& path() const { return m_Path; }
    const std::vector<Node>& nodes() const { return m_Nodes; }
    const std::vector<int>& roots() const { return m_Roots; }
    const std::vector<Part>& parts() const { return m_Parts; }
    const std::vector<std::shared_ptr<Material>>& materials() const { return m_Materials; }
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return m_Clips; }
    // Null when there is none of that name.
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
    const Node* FindNode(const std::string& name) const;

    // A new object named after the model's file, at the origin (or under `parent`, at its local
    // origin), with an object per node. A model with clips gets an Animator holding them; give it a
    // controller whose states name the clips.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // Parses glTF text (and its buffers, found beside `file` and under the asset root) into a model;
    // null with one log line naming `path` on any fault. `file` is the .gltf or .glb on disk.
    static std::shared_ptr<const ModelAsset> LoadFile(const std::string& path, const std::string& file);

  private:
    friend struct ModelBuilder;
    std::string m_Path;
    std::string m_Name;
    std::vector<Node> m_Nodes;
    std::vector<int> m_Roots;
    std::vector<Part> m_Parts;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
};

// .gltf or .glb files under the asset root (or its Models/ folder).
template <>
std::shared_ptr<const ModelAsset> Resources::Load<ModelAsset>(const std::string& path, bool logMissing);

}  // namespace eng
