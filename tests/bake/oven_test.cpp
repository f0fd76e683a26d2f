#include "bake/oven.h"
#include "engine/base/errors.h"
#include "support/matchers.h"

namespace bake {
namespace {

using namespace testing_support;

class Baking : public testing::Test {
protected:
    Job Copying(const std::string& name) const {
        const Path input = root.path / (name + ".json");
        const auto copy = [input, name](Output& output) { output.Add(name + ".out", ReadFile(input)); };
        return {name, {input}, copy, "bake/cars/recipe.cpp"};
    }
    void Put(const Path& file, std::string_view text) const { WriteTextFile(root.path / file, text); }

    const TemporaryFolder root;
    const BakeSettings settings{root.path / "baked", root.path / "src"};
};

TEST_F(Baking, RunsOnlyWhatChanged) {
    Put("a.json", "1");
    Put("b.json", "2");
    Put("src/bake/cars/recipe.cpp", "#include \"bake/tools/loft.h\"");
    Put("src/bake/tools/loft.h", "");
    Put("src/bake/tools/loft.cpp", "#include \"bake/tools/loft.h\"");
    const std::vector jobs{Copying("a"), Copying("b")};
    EXPECT_EQ(Bake(jobs, settings), 2);
    EXPECT_EQ(Bake(jobs, settings), 0);

    Put("a.json", "3");
    Put("src/bake/tools/noise.cpp", "unrelated");
    EXPECT_EQ(Bake(jobs, settings), 1);
    EXPECT_EQ(ReadTextFile(settings.folder / "a.out"), "3");

    remove(settings.folder / "b.out");
    EXPECT_EQ(Bake(jobs, settings), 1);

    Put("src/bake/tools/loft.cpp", "#include \"bake/tools/loft.h\" // smoother");
    EXPECT_EQ(Bake(jobs, settings), 2);

    EXPECT_EQ(Bake({jobs[0]}, settings), 0);
    EXPECT_FALSE(exists(settings.folder / "b.out"));
}

TEST_F(Baking, AFailureNamesItsJobSparesTheOthersAndIsTriedAgain) {
    Put("good.json", "1");
    const std::vector<Job> jobs{{"cars/Odd.json", {}, [](Output&) { throw Error("length: is missing"); }},
                                Copying("good")};
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { Bake(jobs, settings); }, FailsWith("cars/Odd.json: length: is missing"));
    EXPECT_TRUE(exists(settings.folder / "good.out"));
}

} // namespace
} // namespace bake
