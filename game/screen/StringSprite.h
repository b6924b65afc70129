// Rows of word sprites centred on marks: the pieces that show sit side by side, the row's middle on
// its mark, so a hidden piece closes its gap.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/sprite/BaseSprite.h"

namespace tarn {

class StringSprite : public eng::Behaviour {
  public:
    struct StringSpriteData {
        std::vector<eng::Ref<eng::BaseSprite>> descriptionLine;  // the pieces, in reading order
        eng::Ref<eng::Transform> descriptionLinePoint;           // the line's centre mark
    };

    // Editor value.
    std::vector<StringSpriteData> stringSpriteData;

    // Each line on its mark (the mark's local position: marks sit beside their pieces).
    void SetAligned();
    // Only the mark's x is used; each piece keeps its own y and z.
    static void SetCenterAligned(const std::vector<eng::Ref<eng::BaseSprite>>& target_sprite,
                                 const eng::Vector3& markPoint);

    TARN_METHODS(StringSprite, SetAligned);
};

}  // namespace tarn
