#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Gives the parts of its node the positions and scales that their namesakes have in another model.
class SizeTransforms final : public Component {
public:
    void DOIT();

    Ref<Node> sourceModel;
    bool rename = false; ///< whether the node also takes the model's name

private:
    void Copy(const Node& source, Node& target) const;
};

} // namespace game
