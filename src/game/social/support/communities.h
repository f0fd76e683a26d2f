#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/setting.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// A group of players elsewhere on the web.
struct ComunityData {
    std::string label;
    std::string url; ///< without its scheme
    std::string iconUrl;

    void Describe(Fields& fields) {
        fields("label", label);
        fields("url", url);
        fields("iconUrl", iconUrl);
    }
};

/// The groups that the community list shows. Nothing in the game writes it.
inline constexpr Setting<std::vector<ComunityData>> CommunityGroups{"COMMUNITY_GROUPS"};

/// One group in the list: its name and picture, and a click opens its page.
class ComunityItemView final : public UIBaseElement {
public:
    static void Layout(ComunityItemView& item);

    void Init(std::string label, std::string url, const std::string& textureUrl);
    void OpenUrl() const;

    Ref<UiText> labelText;
    Ref<UiImage> img;

private:
    void ShowPicture(std::shared_ptr<Texture> picture);

    std::string url;
};

/// Fills `content` with the stored groups, in a new random order each time.
class ComunitysLoader final : public Component {
public:
    void SpawnComunitys();
    /// The groups come from the settings alone, so these have nothing to do.
    void LoadCommunitys() {}
    void AddNewGroup() {}

    ItemTemplate<ComunityItemView> itemTemplate = &ComunityItemView::Layout;
    Ref<Node> content;

private:
    void Start() override { SpawnComunitys(); }
};

} // namespace game
