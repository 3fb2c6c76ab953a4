/*
 * Exercises the conversions from loosely typed JSON values to typed numbers, texts, lists and
 * maps. Text is parsed into loose values, which the dictionary, list and object helpers then read
 * by key or index. Maps and lists are shared by reference, so a merge is checked through another
 * handle to the same data. A small reflective type covers calls by name.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/core/json/DictionaryConvert.h"

namespace KF {
namespace {

using testing::ElementsAre;

LooseValue Loose(std::string_view json) {
    return ToLooseValue(Engine::ParseJson(json));
}

MapRef<> LooseMapOf(std::string_view json) {
    return ObjectConvert::toDictionary(Loose(json));
}

TEST(ConvertTest, ReadsScalarsWithDefaults) {
    // Halves round to the even neighbour, 7.5 to 8 but 6.5 to 6, and a leading blank is ignored. A
    // null entry counts as missing and yields the default, while 5e9 does not fit an int and
    // throws.
    const MapRef<> map = LooseMapOf(R"({"a": 7.5, "b": 6.5, "c": " 12", "d": null, "e": "TRUE", "f": 0, "g": 5e9})");
    for (const auto& [key, value] : {std::pair("a", 8), {"b", 6}, {"c", 12}, {"d", -1}, {"missing", -1}}) {
        EXPECT_EQ(DictionaryConvert::intValue(map, key, -1), value) << key;
    }
    EXPECT_EQ(DictionaryConvert::intValue(MapRef<>(), "a", -1), -1);
    EXPECT_EQ(DictionaryConvert::stringValue(*map, "a"), "7.5");
    EXPECT_TRUE(DictionaryConvert::tryGetBoolValue(map, "e"));
    EXPECT_FALSE(DictionaryConvert::boolValue(map, "f", true));
    EXPECT_THROW(DictionaryConvert::intValue(map, "e"), FormatError);
    EXPECT_THROW(DictionaryConvert::intValue(map, "g"), FormatError);
    EXPECT_THROW(DictionaryConvert::vector2Value(map, "a"), FormatError);
    // A present value of the wrong type gives null; the default is returned for a missing key.
    EXPECT_EQ(DictionaryConvert::dictionaryValue(map, "a", map), nullptr);
    EXPECT_EQ(DictionaryConvert::dictionaryValue(map, "missing", map), map);
}

TEST(ConvertTest, ReadsContainers) {
    const MapRef<> map = LooseMapOf(R"({"l": [1, 2.5, null], "m": {"3": 4, "5": 6.6}, "r": [["x"], [2]]})");
    EXPECT_THAT(DictionaryConvert::intListValue(map, "l"), ElementsAre(1, 2, 0));
    EXPECT_TRUE(DictionaryConvert::floatListValue(map, "missing").empty());
    EXPECT_EQ(DictionaryConvert::intDictValue(map, "m"), (Engine::OrderedMap<int, int>{{3, 4}, {5, 7}}));
    EXPECT_THAT(DictionaryConvert::stringListListValue(map, "r"), ElementsAre(ElementsAre("x"), ElementsAre("2")));
    EXPECT_THROW(DictionaryConvert::intListListValue(map, "l"), FormatError);
    EXPECT_EQ(DictionaryConvert::vector2ListValue(map, "l"), Engine::Vec2(1, 2.5f));
    EXPECT_EQ(DictionaryConvert::stringValue(map, "l"), "[1,2.5,null]");
    EXPECT_EQ(DictionaryConvert::stringValue(map, "m"), R"({"3":4,"5":6.6})");
    EXPECT_EQ(ObjectConvert::toString(Engine::Vec3(1, 2.5f, -3)), "(1, 2.5, -3)");

    const ListRef<> list = DictionaryConvert::listValue(map, "l");
    EXPECT_EQ(ListConvert::intValue(list, 5), 0);
    // The null at index 2 reads as 0, so it is what the search finds. An index past the end also
    // reads as 0, but a negative one throws.
    EXPECT_EQ(ListConvert::indexOfInt(list, 0), 2);
    EXPECT_THROW(ListConvert::objectValue(list, -1), std::out_of_range);

    const MapRef<> copy = DictionaryConvert::copy(map);
    // Keys present in the second map are removed, and its unknown "x" has no effect. Filtering a
    // copy leaves "m" in the original.
    EXPECT_THAT(DictionaryConvert::getKeys(DictionaryConvert::filterBy(copy, LooseMapOf(R"({"m": 1, "x": 1})"))),
                ElementsAre("l", "r"));
    EXPECT_TRUE(DictionaryConvert::containsKey(map, "m"));
}

TEST(ConvertTest, MergesInPlace) {
    const MapRef<> map = LooseMapOf(R"({"x": [1, 2], "y": {"p": 1}, "k": {}})");
    // Shares the map, so the merge shows through it. In "x" the null keeps the old 1, 5 replaces 2
    // and 6 is appended; "k" stays a map because the number does not replace it.
    LooseValue value = map;
    ObjectConvert::replaceValue(value, Loose(R"({"x": [null, 5, 6], "y": {"q": 2}, "k": 1, "z": 3})"));
    EXPECT_THAT(DictionaryConvert::getKeys(map), ElementsAre("x", "y", "k", "z"));
    EXPECT_THAT(DictionaryConvert::intListValue(map, "x"), ElementsAre(1, 5, 6));
    EXPECT_THAT(DictionaryConvert::getKeys(DictionaryConvert::dictionaryValue(map, "y")), ElementsAre("p", "q"));
    EXPECT_TRUE(DictionaryConvert::dictionaryValue(map, "k"));

    const ListRef<> first = ObjectConvert::toList(Loose(R"([{"a": 1}, 7])"));
    // The longer first list is cut to the length of the second, so 7 goes, and the maps at index 0
    // are merged.
    EXPECT_EQ(ListConvert::addList(first, ObjectConvert::toList(Loose(R"([{"b": 2}])")))->size(), 1u);
    EXPECT_THAT(DictionaryConvert::getKeys(ListConvert::dictionaryValue(first, 0)), ElementsAre("a", "b"));
}

struct NamedCounter : Reflective {
    const TypeInfo& GetType() const override {
        static const TypeInfo kType = TypeInfo()
                                          .Method("Add", &NamedCounter::AddOne)
                                          .Method("Add", &NamedCounter::Add)
                                          .StaticProperty("Limit", [] { return 13; });
        return kType;
    }
    void AddOne() { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

TEST(ConvertTest, CallsMethodsByNameAndArgumentTypes) {
    NamedCounter counter;
    ObjectConvert::invokeMethod(counter, "Add", {10});
    // Neither overload takes a double, so nothing is called: the total of 11 is 10 from the int
    // overload plus 1 from the delegate.
    ObjectConvert::invokeMethod(counter, "Add", {2.5});
    ObjectConvert::getDelegate(counter, "Add")();
    EXPECT_EQ(counter.count, 11);
    EXPECT_FALSE(ObjectConvert::getDelegate(counter, "Remove"));
    EXPECT_EQ(ObjectConvert::getStaticProperty<int>(counter.GetType(), "Limit"), 13);
}

}  // namespace
}  // namespace KF
