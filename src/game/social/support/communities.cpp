/*
 * Fills the community list from the stored groups and opens a group's page on a click.
 * SpawnComunitys makes one row for each group. Init sets the row's name and asks for its picture,
 * which ShowPicture puts in place when the loader calls back.
 */
#include "game/social/support/communities.h"

#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "game/social/pictures/www_texture_loader.h"
#include "game/ui/kit/kit.h"

namespace game {

void ComunityItemView::Layout(ComunityItemView& item) {
    using namespace kit;
    Build(item, Clickable(Row({
                                  Picture().Size(size::largeIcon).Into(item.img),
                                  Text().OneLine().Grow().Into(item.labelText),
                                  Symbol(Icon::OpenInNew),
                              })
                              .Gap(space::normal))
                    .OnClick(&ComunityItemView::OpenUrl));
}

void ComunityItemView::Init(std::string label, std::string url, const std::string& textureUrl) {
    labelText->SetText(std::move(label));
    this->url = std::move(url);
    WWWTextureLoader::Create().LoadImageByUrl(
        textureUrl, WWWTextureLoader::Callback(Bind(this, &ComunityItemView::ShowPicture)).Weak(), ImageFormat::JPG);
}

void ComunityItemView::ShowPicture(std::shared_ptr<Texture> picture) {
    img->sprite = Sprite::Of(std::move(picture));
}

void ComunityItemView::OpenUrl() const {
    // The stored address carries no scheme, so one is put in front here.
    OpenAddress("http://" + url);
}

void ComunitysLoader::SpawnComunitys() {
    std::vector<ComunityData> groups = CommunityGroups.Get();
    // With none, the list keeps out of sight, heading and all.
    GetNode().SetActive(!groups.empty());
    // This shuffles a local copy, so the stored order stays as it was. The rows are added to
    // whatever `content` already holds.
    Random::Shared().Shuffle(groups);
    for (const ComunityData& group : groups)
        itemTemplate.Create(*content).Init(group.label, group.url, group.iconUrl);
}

} // namespace game
