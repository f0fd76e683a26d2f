/*
 * Checks the conversion of described records to JSON and back, along with copying and comparing
 * them, and the text and date helpers beside it. A record names its fields once in Describe, and
 * ToJson, FromJson, DeepCopy and DeepEquals all work from that. Build and Paint hold fields of
 * many kinds, nested and optional ones among them. The tests cover the exact text written,
 * leniency in reading, and refusals that name the place of the fault.
 */
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/text/type_name.h"
#include "engine/math/math_json.h"
#include "support/matchers.h"

#include <bit>

namespace engine {
namespace {

using namespace testing_support;

enum class Finish { Matte, Candy = 500 };

// Lists the values that exist. A number outside the list, such as 7, is refused when read.
constexpr auto EnumValues(Finish) {
    return std::array{Finish::Matte, Finish::Candy};
}

struct Paint {
    Finish finish = Finish::Matte;
    float gloss = 0.5f;

    // The order of these calls is the order of the keys in the written text.
    void Describe(Fields& fields) {
        fields("finish", finish);
        fields("gloss", gloss);
    }
};

struct Build {
    int weight = 3;
    std::optional<std::string> name;
    std::vector<std::shared_ptr<Paint>> paints;
    OrderedMap<int, bool> flags;
    Bytes icon;
    DateTime bought;
    Vec2 offset;

    void Describe(Fields& fields) {
        fields("weight", weight);
        fields("Name", name);
        fields("paints", paints);
        fields("flags", flags);
        fields("icon", icon);
        fields("bought", bought);
        fields("offset", offset);
    }
};

// The flags hold 9 before -2, so sorted output would differ from the order in which they were
// inserted.
Build Sample() {
    return {
        .paints = {std::make_shared<Paint>(Finish::Candy, 0.1f)}, .flags = {{9, true}, {-2, false}}, .icon = {1, 2}};
}

TEST(Records, AreWrittenInTheOrderDeclared) {
    const std::string rest = R"("paints":[{"finish":500,"gloss":0.1}],"flags":{"9":true,"-2":false},"icon":"AQI=",)"
                             R"("bought":"0001-01-01T00:00:00Z","offset":{"x":0.0,"y":0.0}})";
    // The unset name is left out here and written as null only on request. The enum appears as its
    // number, 500, and the two icon bytes as base64.
    EXPECT_EQ(ToJsonText(Sample()), R"({"weight":3,)" + rest);
    EXPECT_EQ(ToJsonText(Sample(), {.writeNulls = true}), R"({"weight":3,"Name":null,)" + rest);
    // The control character becomes an escape, and the byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(ToJsonText(std::string("a\"\n\x01\xff")), "\"a\\\"\\n\\u0001\uFFFD\"");
}

TEST(Records, AreReadOverTheirDefaultsWhateverTheCase) {
    // Keys match in any case, an enum may be given by name and a vector as a list. The null among
    // the paints is dropped, the unknown x is ignored, and fields not mentioned keep their
    // defaults.
    const auto build = FromJsonText<Build>(R"({"NAME":"","paints":[{"finish":"Candy"},null],"offset":[1,2],"x":1})");
    EXPECT_EQ(build.weight, 3);
    EXPECT_EQ(build.name, "");
    EXPECT_EQ(build.paints[0]->finish, Finish::Candy);
    EXPECT_EQ(build.paints[0]->gloss, 0.5f);
    EXPECT_EQ(build.paints.size(), 1u);
    EXPECT_EQ(build.offset, Vec2(1, 2));
}

TEST(Records, ACopyIsEqualAndSharesNothing) {
    const Build original = Sample();
    const Build copy = DeepCopy(original);
    EXPECT_TRUE(DeepEquals(original, copy));
    // If both builds shared the paint, this would change the original as well and they would still
    // be equal.
    copy.paints[0]->gloss = 1;
    EXPECT_FALSE(DeepEquals(original, copy));
}

TEST(Records, BadInputIsRefusedWithItsPlace) {
    // Each message has to contain the path to the value. 2147483648 is one more than an int holds,
    // 1e39 exceeds the largest float, and 2023 has no 29 February. The text with a zero byte is
    // given its length, since it would otherwise end at that byte. The 100,000 brackets must meet
    // a depth limit before they exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"weight":2147483648})", "weight: the number is out of range"},
        {R"({"weight":1e30})", "weight: the number is out of range"},
        {R"({"weight":1.5})", "weight: expected a whole number"},
        {R"({"weight":null})", "found null"},
        {R"({"paints":[{},{"gloss":"high"}]})", "paints[1].gloss: expected a number, found a text"},
        {R"({"paints":[{"gloss":1e39}]})", "out of range"},
        {R"({"paints":[{"finish":7}]})", "7 is not one of the choices"},
        {R"({"flags":{"nine":true}})", "flags.nine"},
        {R"({"icon":"A=A="})", "icon: expected base64"},
        {R"({"bought":"2023-02-29"})", "bought: expected a date"},
        {R"({"wieght":1})", "wieght: there is no such key"},
        {"{\n\"Name\":\"\xc3\x28\"}", "not valid JSON at line 2"},
        {std::string("{}\0x", 4), "not valid JSON"},
        {"", "not valid JSON"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJsonText<Build>(text, {.refuseUnknown = true}); }, FailsWith(message));
}

// What one end writes of a record is what the other reads: absent pointers and optionals may be left out, nothing
// else, in a record at any depth.
TEST(Records, CanBeReadOnlyWhenEveryKeyIsThere) {
    const JsonSettings strict{.refuseMissing = true};
    // The name is unset and therefore not written, and strict reading accepts that for an
    // optional.
    EXPECT_NO_THROW(FromJsonText<Build>(ToJsonText(Build()), strict));
    EXPECT_NO_THROW(FromJsonText<Build>(ToJsonText(Sample()), strict));
    EXPECT_THAT([&] { FromJsonText<Build>(R"({"weight":1})", strict); }, FailsWith("paints: is missing"));
    Json sample = ToJson(Sample());
    // This paint has a finish but no gloss. Strict reading refuses it by its path, and the default
    // settings below fill in the gloss.
    sample["paints"] = Json::Array{Json::Members{{"finish", 0}}};
    EXPECT_THAT([&] { FromJson<Build>(sample, strict); }, FailsWith("paints[0].gloss: is missing"));
    EXPECT_NO_THROW(FromJson<Build>(sample));
}

TEST(Records, EveryFloatComesBackTheSame) {
    Random random(5);
    for (int i = 0; i < 5000; ++i)
        if (const auto value = std::bit_cast<float>(static_cast<uint32_t>(random.Bits())); std::isfinite(value))
            ASSERT_EQ(FromJsonText<float>(ToJsonText(value)), value);
    EXPECT_THAT([] { ToJson(Paint{.gloss = NAN}); }, FailsWith("gloss: the number is not finite"));
}

TEST(Dates, AreReadInAnyIsoFormAndWrittenInUtc) {
    // 01:15:07.25 at +02:30 is 22:45:07.25 on the day before. A time without a zone counts as UTC.
    // Nine decimals are cut to seven, as rounding would pass the end of year 9999. The fourth hour
    // before year 1 cannot be represented, so +05 stops at the earliest date.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-01T13:45:07Z", "2024-05-01T13:45:07Z"},
        {"2024-05-01T01:15:07.250+02:30", "2024-04-30T22:45:07.25Z"},
        {"2024-02-29 13:45", "2024-02-29T13:45:00Z"},
        {"9999-12-31T23:59:59.999999999", "9999-12-31T23:59:59.9999999Z"},
        {"0001-01-01T00:00:00+05", "0001-01-01T00:00:00Z"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToIso(), expected);
    for (const char* bad : {"", "2024-13-01", "2024-05-01T24:00:00", "2024-05-01T10:00:00Zx", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;

    // Ticks are 100 nanoseconds long and count from the start of year 1: 719,162 days up to 1970
    // make this number.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    for (const char* span : {"00:00:00", "-3.04:05:06.5000000"})
        EXPECT_EQ(FormatTimeSpan(ParseTimeSpan(span).value()), span);
}

TEST(Texts, CountCharactersAndKnowCyrillic) {
    // The car takes four bytes in UTF-8 and counts as one character.
    EXPECT_EQ(TextLength("héllo, мир 🚗"), 12u);
    EXPECT_EQ(TextPrefix("мир", 2), "ми");
    EXPECT_EQ(ToUpper("é×ёжz"), "É×ЁЖZ");
    // In turn: an overlong form, a surrogate, a sequence cut short, a lone continuation byte and a
    // code point above U+10FFFF.
    for (const char* damaged : {"\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(damaged));
    // A value without a name is shown as its number.
    EXPECT_EQ(EnumName(Finish::Candy) + EnumName(Finish{3}), "Candy3");
    EXPECT_EQ(TypeName<std::shared_ptr<Paint>>(), "shared_ptr<Paint>");
}

TEST(Texts, LoseOnlyTheMarkupThatLabelsObey) {
    // Bold and color tags go only when they are complete. Other angle brackets, an empty color and
    // a tag without its closing bracket stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=cyan>Start Time: 10:02</color>", "Start Time: 10:02"},
        {"<b>Base:</b> <color=#ffd84d>Hobbs</color>", "Base: Hobbs"},
        {"a < b and c > d", "a < b and c > d"},
        {"vector<int> <i>x</i> <color=>", "vector<int> <i>x</i> <color=>"},
        {"unclosed <color=red", "unclosed <color=red"},
    };
    for (const auto& [marked, plain] : cases)
        EXPECT_EQ(WithoutMarkup(marked), plain) << marked;
}

} // namespace
} // namespace engine
