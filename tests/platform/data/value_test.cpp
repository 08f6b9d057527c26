/*
 * Checks a value type that holds one of several kinds of data, and its conversion to and from
 * JSON. Reads go through accessors that give an empty result on the wrong kind, so the tests look
 * at presence first and contents second. The JSON tests feed the output of to_json back into
 * parse_json and compare what returns, while broken input has to end in an empty result and not in
 * an exception.
 */
#include "platform/data/value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zr;

namespace {

// Holds "01" and "07" but not "02"; the tests rely on that gap for a missing key and on the size
// of two.
Value solved_set()
{
    return Value(Value::Map{{"01", 1}, {"07", 1}});
}

TEST(Value, ReadingTheWrongTypeGivesNothing)
{
    struct Case {
        Value value;
        Value::Kind kind = Value::Kind::nothing;
    };
    const Case cases[] = {
        {Value{}, Value::Kind::nothing},
        {Value(true), Value::Kind::boolean},
        {Value(3), Value::Kind::number},
        {Value("on"), Value::Kind::text},
        {Value(Value::List{Value("30")}), Value::Kind::list},
        {solved_set(), Value::Kind::map},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_json(c.value));
        EXPECT_EQ(c.value.kind(), c.kind);
        EXPECT_EQ(c.value.as_bool().has_value(), c.kind == Value::Kind::boolean);
        EXPECT_EQ(c.value.as_number().has_value(), c.kind == Value::Kind::number);
        EXPECT_EQ(c.value.as_text().has_value(), c.kind == Value::Kind::text);
        EXPECT_EQ(c.value.as_list().has_value(), c.kind == Value::Kind::list);
        EXPECT_EQ(c.value.as_map().has_value(), c.kind == Value::Kind::map);
        // A key lookup on anything but a map gives nothing. The map row is let through because it
        // does hold "01".
        EXPECT_TRUE(c.value.at("01").is_nothing() || c.kind == Value::Kind::map);
        EXPECT_TRUE(c.value.at(std::size_t{0}).is_nothing() || c.kind == Value::Kind::list);
    }
    EXPECT_EQ(solved_set().at("07").as_number(), 1.0);
    EXPECT_TRUE(solved_set().at("02").is_nothing());
    EXPECT_TRUE(Value(Value::List{}).at(std::size_t{5}).is_nothing());
}

TEST(Value, CopiesShareTheirContents)
{
    const Value set = solved_set();
    const Value copy = set;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.map_view(), set.map_view());
    Value::Map grown = *set.as_map();
    grown["09"] = 1;
    EXPECT_EQ(set.map_view()->size(), 2u);  // changing a copy of the map leaves the value alone
}

TEST(Value, JsonRoundTripKeepsEveryType)
{
    // 1 << 53 is 9007199254740992, the end of the range in which a double holds every whole
    // number, so a writer that drops digits fails here, as it would on -0.1.
    const Value values[] = {
        Value{},
        Value(false),
        Value(0),
        Value(-0.1),
        Value(1e300),
        Value(std::int64_t{1} << 53),
        Value(""),
        Value("1"),  // a text that looks like a number stays text
        Value("ünïcödé \"quoted\" \n\t"),
        Value(Value::List{}),
        Value(Value::Map{}),  // an empty map stays a map, not a list
        Value(Value::List{Value("30"), Value("29"), Value{}, Value(true)}),
        Value(Value::Map{{"SolvedPuzzles", solved_set()}, {"music", "off"}, {"spin_time", 1735430400}}),
    };
    for (const Value& value : values) {
        const std::string json = to_json(value);
        SCOPED_TRACE(json);
        const std::optional<Value> back = parse_json(json);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->kind(), value.kind());
        EXPECT_EQ(*back, value);
    }
}

TEST(Value, WholeNumbersAreWrittenWithoutAFraction)
{
    // 1e20 is whole too, yet it is written with an exponent and not as a row of digits.
    EXPECT_EQ(to_json(Value(Value::Map{{"a", 4}, {"b", -3.0}, {"c", 0.5}, {"d", 1e20}})),
              R"({"a":4,"b":-3,"c":0.5,"d":1e+20})");
    const std::optional<Value> negative_zero = parse_json(to_json(Value(-0.0)));
    ASSERT_TRUE(negative_zero && negative_zero->as_number());
    // -0.0 == 0.0 is true, so only the sign bit shows whether the minus survived.
    EXPECT_TRUE(std::signbit(*negative_zero->as_number()));
}

TEST(Value, BadJsonIsRefusedWithoutThrowing)
{
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep(200000, '[');
    // Well formed, yet refused: nesting has a limit below 100 levels.
    const std::string deep_closed = std::string(100, '[') + std::string(100, ']');
    const std::string_view inputs[] = {
        "",         "   ",  "{\"music\": \"on\"", "{\"a\":1} trailing", "{'a':1}",
        "nul",      "[1,]", "\xff\xfe",           "\"\xc3\x28\"",       deep,
        deep_closed};
    for (const std::string_view input : inputs) {
        // Cut to 20 characters so that a failure doesn't print 200000 brackets.
        SCOPED_TRACE(input.substr(0, 20));
        EXPECT_FALSE(parse_json(input).has_value());
    }
}

TEST(Value, UnwritableContentStillGivesValidJson)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // JSON has no spelling for NaN or infinity, and the bytes ff and fe never occur in UTF-8. The
    // numbers come back as nothing; the text keeps its readable start.
    const Value odd(Value::Map{{"nan", nan},
                               {"inf", std::numeric_limits<double>::infinity()},
                               {"bytes", std::string("ok\xff\xfe")}});
    const std::optional<Value> back = parse_json(to_json(odd));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->at("nan").is_nothing());
    EXPECT_TRUE(back->at("inf").is_nothing());
    ASSERT_TRUE(back->at("bytes").as_text().has_value());
    EXPECT_EQ(back->at("bytes").as_text()->substr(0, 2), "ok");
}

}  // namespace
