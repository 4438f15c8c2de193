/*
 * Pins the exact text JsonText writes for an ordered JSON value, and what it accepts when reading
 * one back. The expected strings are whole documents, so a changed space, escape or member order
 * fails a test. The ordered JSON type keeps members in the order they were assigned, which is why
 * the assignments below run in the same order as the expected lines.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data-persistence/JsonText.h"

using Vosk::DataPersistence::Runtime::JsonText;
using Json = nlohmann::ordered_json;

namespace {
struct FloatCase {
    // The JSON library stores this widened to double, where 0.1f is 0.10000000149..., so the
    // writer has to go back to single precision to get "0.1".
    float value;
    const char* text;
};
// googletest prints a failing parameter through this operator instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const FloatCase& c) { return out << c.text; }

class JsonTextFloats : public testing::TestWithParam<FloatCase> {};
}  // namespace

TEST_P(JsonTextFloats, WritesTheShortestSinglePrecisionDigitsWithADecimalPoint) {
    EXPECT_EQ(JsonText::Write(Json(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(JsonText, JsonTextFloats,
                         testing::Values(FloatCase{0.0f, "0.0"}, FloatCase{0.5f, "0.5"}, FloatCase{1.0f, "1.0"},
                                         FloatCase{0.1f, "0.1"}, FloatCase{-2.25f, "-2.25"},
                                         FloatCase{1.0f / 3.0f, "0.33333334"}, FloatCase{100000.0f, "100000.0"},
                                         FloatCase{1e-7f, "1e-07"}));

TEST(JsonText, WritesFourSpaceIndentedMembersAndEmptyContainersInline) {
    Json json = Json::object();
    // The inner braces hold pairs that begin with a string, so the library builds an object; the
    // outer call forces an array.
    json["list"] = Json::array({Json{{"Id", 0}, {"On", true}}, 7});
    json["empty"] = Json::array();
    json["nothing"] = nullptr;
    json["text"] = "say \"hi\"\\\n";
    EXPECT_EQ(JsonText::Write(json),
              "{\n"
              "    \"list\": [\n"
              "        {\n"
              "            \"Id\": 0,\n"
              "            \"On\": true\n"
              "        },\n"
              "        7\n"
              "    ],\n"
              "    \"empty\": [],\n"
              "    \"nothing\": null,\n"
              "    \"text\": \"say \\\"hi\\\"\\\\\\n\"\n"
              "}");
    EXPECT_EQ(JsonText::Write(Json::object()), "{}");
}

TEST(JsonText, WritesOneQuestionMarkPerCharacterOutsideAscii) {
    // é (2 bytes), € (3 bytes), 😀 (4 bytes), and a byte that starts no character.
    Json json = Json::object();
    // A hex escape runs on while hex digits follow, so a space or a dot must end each one here.
    json["n\xC3\xA9"] = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \xFF.";
    EXPECT_EQ(JsonText::Write(json), "{\n    \"n?\": \"Zo? ? ? ?.\"\n}");
}

TEST(JsonText, ReadsEveryByteAbove127AsAQuestionMark) {
    // This conversion counts bytes, not characters: the two bytes of one letter give two marks,
    // where Write gives one.
    EXPECT_EQ(JsonText::AsciiFromBytes("Zo\xC3\xAB."), "Zo??.");
}

TEST(JsonText, ParseReportsTextThatIsNotJson) {
    Json value;
    std::string error;
    EXPECT_FALSE(JsonText::Parse("{\"a\": ", value, error));
    EXPECT_FALSE(error.empty());
    // The same value and error are reused, so a failed parse must not spoil the next one.
    EXPECT_TRUE(JsonText::Parse("{\"a\": 1}", value, error));
    EXPECT_EQ(value["a"], 1);
}
