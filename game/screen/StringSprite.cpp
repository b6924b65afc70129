/*
 * Lays out each row in two passes: the first measures the pieces that show, the second places them
 * from the row's left edge.
 */
#include "game/screen/StringSprite.h"

#include "engine/core/GameObject.h"

namespace tarn {

void StringSprite::SetAligned() {
    for (const StringSpriteData& line : stringSpriteData) {
        const eng::Transform* mark = line.descriptionLinePoint.Get();
        if (!mark) continue;
        SetCenterAligned(line.descriptionLine, mark->localPosition());
    }
}

void StringSprite::SetCenterAligned(const std::vector<eng::Ref<eng::BaseSprite>>& target_sprite,
                                    const eng::Vector3& markPoint) {
    std::vector<eng::BaseSprite*> counted;
    counted.reserve(target_sprite.size());
    float total = 0;
    for (const auto& ref : target_sprite) {
        eng::BaseSprite* s = ref.Get();
        // A piece skipped here adds no width and keeps its old position.
        if (!s || !s->gameObject()->activeInHierarchy() || !s->rendererEnabled()) continue;
        counted.push_back(s);
        total += s->GetBounds().size.x;
    }
    // Widths 2 and 4 on a mark at x 10 total 6: the row starts at 7 and the centres land at 8 and
    // 11.
    float x = markPoint.x - total / 2;
    for (eng::BaseSprite* s : counted) {
        const float w = s->GetBounds().size.x;
        const eng::Vector3 p = s->transform()->localPosition();
        s->transform()->set_localPosition(eng::Vector3(x + w / 2, p.y, p.z));
        x += w;
    }
}

}  // namespace tarn
