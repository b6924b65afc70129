/*
 * Looks up clips and nodes by name and builds the objects of a model. Instantiate makes one root,
 * walks the nodes breadth-first from the model's roots and hangs each new object under the one
 * already built for its parent.
 */
#include "engine/render/ModelAsset.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

std::shared_ptr<const AnimationClip> ModelAsset::FindClip(const std::string& name) const {
    for (const auto& c : m_Clips)
        if (c->name == name) return c;
    return nullptr;
}

const ModelAsset::Node* ModelAsset::FindNode(const std::string& name) const {
    // The first match wins when names repeat. The pointer refers into the model's own list and
    // must not outlive the model.
    for (const Node& n : m_Nodes)
        if (n.name == name) return &n;
    return nullptr;
}

namespace {
void AddPart(GameObject* go, const ModelAsset::Part& part) {
    go->AddComponent<MeshFilter>()->set_sharedMesh(part.mesh);
    go->AddComponent<MeshRenderer>()->set_sharedMaterial(part.material);
}
}  // namespace

GameObject* ModelAsset::Instantiate(Transform* parent) const {
    GameObject* root = parent ? GameObject::Create(m_Name, parent) : GameObject::Create(m_Name);
    // Indexed by node number, not by visiting order, so a child can find its parent's object.
    std::vector<GameObject*> objects(m_Nodes.size(), nullptr);
    // Parents before children: the roots, then each node's children in order.
    std::vector<int> queue(m_Roots);
    // The queue grows inside the loop, so it is walked by index; iterators could be left dangling.
    for (size_t q = 0; q < queue.size(); ++q) {
        const int index = queue[q];
        const Node& n = m_Nodes[size_t(index)];
        Transform* under = n.parent >= 0 && objects[size_t(n.parent)] ? objects[size_t(n.parent)]->transform()
                                                                      : root->transform();
        GameObject* go = GameObject::Create(n.name, under);
        go->transform()->set_localPosition(n.position);
        go->transform()->set_localRotation(n.rotation);
        go->transform()->set_localScale(n.scale);
        for (size_t p = 0; p < n.parts.size(); ++p) {
            const Part& part = m_Parts[size_t(n.parts[p])];
            // A node "Hull" with three parts draws the first itself and gets children "Hull_1" and
            // "Hull_2".
            if (p == 0) {
                AddPart(go, part);
            } else {
                AddPart(GameObject::Create(Format("{0}_{1}", n.name, p), go->transform()), part);
            }
        }
        objects[size_t(index)] = go;
        for (int c : n.children) queue.push_back(c);
    }
    if (!m_Clips.empty()) root->AddComponent<Animator>()->set_clips(m_Clips);
    return root;
}

}  // namespace eng
