/*
 * Checks how a JSON text is turned into the record of scene parameters and how a bad text is
 * refused. A refusal yields no record and puts its reason in the string passed by pointer, and the
 * exact wording is compared, so changing a message means changing it here. The first test reads a
 * full and a sparse record; the second covers the refusals.
 */
#include "app/scene_params_json.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

TEST(SceneParamsJson, ReadsEveryFieldOfTheRecord)
{
    std::string why;
    // The four whole numbers all differ, so two fields swapped by mistake would show. The extra
    // "note" inside the object data is ignored, whereas an unknown name at the top level is an
    // error, as the second test shows.
    const auto p = scene_params_from_json(
        R"({"next_scene": "Scenes.Memory.memory", "level": 3, "slide_index": 2, "selected_object": "p7",
            "selected_object_index": 4, "bobject_index": 5, "isFromRewarded": true,
            "selected_object_data": {"name": "pony", "x": 183, "y": 40.5, "note": "not read"}})",
        &why);
    ASSERT_TRUE(p) << why;
    EXPECT_EQ(p->next_scene, "Scenes.Memory.memory");
    EXPECT_EQ(p->level, 3);
    EXPECT_EQ(p->slide_index, 2);
    EXPECT_EQ(p->selected_object, "p7");
    EXPECT_EQ(p->selected_object_index, 4);
    EXPECT_EQ(p->bobject_index, 5);
    EXPECT_EQ(p->isFromRewarded, true);
    ASSERT_TRUE(p->selected_object_data);
    EXPECT_EQ(p->selected_object_data->name, "pony");
    EXPECT_FLOAT_EQ(p->selected_object_data->x, 183);
    EXPECT_FLOAT_EQ(p->selected_object_data->y, 40.5f);

    // A name alone is enough for the object data; an x that is not given reads as 0.
    const auto bare = scene_params_from_json(R"({"selected_object_data": {"name": "pony"}})", &why);
    ASSERT_TRUE(bare && bare->selected_object_data) << why;
    EXPECT_FLOAT_EQ(bare->selected_object_data->x, 0);
}

// Every field, given a value of another type (or a number no scene can hold), is named in the answer.
TEST(SceneParamsJson, AWronglyTypedFieldIsNamedWhereverItSits)
{
    struct Case {
        const char* json;
        const char* field;
    };
    // 4294967297 is 2^32 + 1 and would become 1 if simply cut to 32 bits, so the range has to be
    // checked before narrowing. A null counts as a wrong type and not as an absent field. Faults
    // inside the object data, an absent name included, are reported under the outer field's name.
    const Case cases[] = {
        {R"({"next_scene": 3})", "next_scene"},
        {R"({"selected_object": ["p7"]})", "selected_object"},
        {R"({"level": "2"})", "level"},
        {R"({"level": 2.5})", "level"},
        {R"({"level": 4294967297})", "level"},
        {R"({"level": -4294967297})", "level"},
        {R"({"slide_index": null})", "slide_index"},
        {R"({"selected_object_index": true})", "selected_object_index"},
        {R"({"bobject_index": {}})", "bobject_index"},
        {R"({"isFromRewarded": "yes"})", "isFromRewarded"},
        {R"({"selected_object_data": "pony"})", "selected_object_data"},
        {R"({"selected_object_data": {"x": 1}})", "selected_object_data"},
        {R"({"selected_object_data": {"name": 7}})", "selected_object_data"},
        {R"({"selected_object_data": {"name": "pony", "x": "183"}})", "selected_object_data"},
        {R"({"selected_object_data": {"name": "pony", "y": [1]}})", "selected_object_data"},
        {R"({"level": 1, "selected_object_data": {"name": "pony", "x": null}})", "selected_object_data"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a reason left by the case before cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(scene_params_from_json(c.json, &why)) << c.json;
        EXPECT_EQ(why, std::string("wrong type for parameter: ") + c.field) << c.json;
    }
    std::string why;
    EXPECT_FALSE(scene_params_from_json(R"({"colour": 1})", &why));
    EXPECT_EQ(why, "unknown parameter: colour");
    EXPECT_FALSE(scene_params_from_json("[1]", &why));
    EXPECT_EQ(why, "parameters are not a JSON object");
}

}  // namespace
