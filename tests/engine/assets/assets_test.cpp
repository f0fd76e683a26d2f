/*
 * Checks how assets are shared, addressed, listed and reported, using a small text asset in a
 * temporary folder, and how a family of templates accepts or refuses a name.
 */
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Has what the table asks of an asset type: its file extensions and a Decode that throws on bad
// content.
struct Note {
    static constexpr std::string_view extensions[] = {".txt"};

    static std::shared_ptr<Note> Decode(Bytes file, const std::string&) {
        if (file.empty())
            throw Error("it is empty");
        return std::make_shared<Note>(std::string(AsText(file)));
    }

    std::string text;
};

class AssetTable : public testing_support::SceneTest {
protected:
    void SetUp() override {
        // Lies outside the baked folder, so only an address that escapes the root could reach it.
        WriteTextFile(folder.path / "secret.txt", "secret");
        WriteTextFile(folder.path / "baked/Notes/Hello.txt", "hello");
        WriteTextFile(folder.path / "baked/Notes/Blank.txt", "");
        WriteTextFile(folder.path / "baked/Notes/Picture.png", "picture");
        assets.emplace(folder.path / "baked");
    }

    const TemporaryFolder folder;
    std::optional<Assets> assets;
};

TEST_F(AssetTable, SharesAnAssetUntilItsLastUserLetsGo) {
    std::weak_ptr<Note> watch;
    {
        // Still held when the plain Load follows, so both must end with the same object.
        const auto loading = Assets::LoadAsync<Note>("Notes/Hello");
        const auto note = Assets::Load<Note>("Notes/Hello");
        EXPECT_EQ(note->text, "hello");
        EXPECT_EQ(Await(loading), note);
        watch = note;
    }
    EXPECT_TRUE(watch.expired());
    // Blank is listed although it cannot be decoded; the picture is left out for its extension.
    EXPECT_THAT(Assets::List<Note>("Notes/"), testing::ElementsAre("Notes/Blank", "Notes/Hello"));
}

TEST_F(AssetTable, AnAddressIsNeverAPath) {
    for (const std::string& address :
         {"../secret"s, "Notes/../Notes/Hello"s, (folder.path / "secret").string(), "Notes/Picture"s, ""s})
        EXPECT_FALSE(Assets::Load<Note>(address) || Await(Assets::LoadAsync<Note>(address))) << address;
}

TEST_F(AssetTable, WhatIsDamagedOrMissingIsReportedOnce) {
    // Two rounds, yet one error is expected for each asset.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_FALSE(Await(Assets::LoadAsync<Note>("Notes/Blank")) || Assets::Require<Note>("Notes/Gone"));
    EXPECT_LOGGED_ERROR("Notes/Blank is damaged: it is empty");
    EXPECT_LOGGED_ERROR("Notes/Gone is missing");
}

TEST_F(AssetTable, AFamilyOfTemplatesDecidesWhoBelongs) {
    const Template family("Test/Rims/", [](std::string_view name) {
        // An empty builder means that the name does not belong.
        return name == "Wire" ? [](Node& rim) { rim.tag = "rim"; } : Node::Builder();
    });
    EXPECT_EQ(Instantiate("Test/Rims/Wire")->tag, "rim");
    EXPECT_FALSE(Instantiate("Test/Rims/../Wire"));
}

} // namespace
} // namespace engine
