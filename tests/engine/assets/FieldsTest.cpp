/*
 * Checks how records are read from JSON and written back through their field descriptions. A
 * record's static Describe names its fields; ReadRecord fills the record from parsed JSON and
 * gathers faults in a ReadContext, each with a pointer to its place, and ToJson writes the
 * described fields out. Everything serves the tests of values, round trips and faults, while Gauge
 * and Dashboard cover getter and setter pairs and the hook that runs after a record is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonUtility.h"
#include "tests/engine/assets/ContentFixtures.h"

namespace engine::assets_test {
namespace {

struct Inner {
    int a = 1;
    std::vector<std::string> names;

    static void Describe(Fields<Inner>& f) {
        f("a", &Inner::a);
        f("names", &Inner::names);
    }
};

// One field of every kind the readers support.
struct Everything {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    std::uint16_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Flavour flavour = Flavour::None;
    Size size = Size::Small;
    Vector2 v2{0.0f};
    Vector3 v3{0.0f};
    Vector4 v4{0.0f};
    Color colour{0.0f};
    Quaternion rotation = IdentityRotation();
    AnimationCurve curve;
    Gradient gradient;
    std::vector<std::vector<int>> grid;
    Inner inner;
    std::vector<Inner> inners;
    Json raw;

    static void Describe(Fields<Everything>& f) {
        f("flag", &Everything::flag);
        f("count", &Everything::count);
        f("big", &Everything::big);
        f("small", &Everything::small);
        f("ratio", &Everything::ratio);
        f("precise", &Everything::precise);
        f("text", &Everything::text);
        f("flavour", &Everything::flavour);
        f("size", &Everything::size);
        f("v2", &Everything::v2);
        f("v3", &Everything::v3);
        f("v4", &Everything::v4);
        f("colour", &Everything::colour);
        f("rotation", &Everything::rotation);
        f("curve", &Everything::curve);
        f("gradient", &Everything::gradient);
        f("grid", &Everything::grid);
        f("inner", &Everything::inner);
        f("inners", &Everything::inners);
        f("raw", &Everything::raw);
    }
};

// Reads like content does: unknown fields are faults.
std::vector<FieldError> Read(const std::string& json, Everything& into) {
    // The record is not reset first, so a field the JSON leaves out, or one with a fault, keeps
    // what the caller put there. Several tests below depend on this.
    ReadContext context;
    ReadRecord(Json::parse(json), into, context);
    return context.Errors();
}

TEST(Fields, ReadsEveryKindOfField) {
    Everything e;
    const auto errors = Read(R"({
        "flag": true, "count": -3, "big": 9007199254740993, "small": 65535, "ratio": 0.25, "precise": 0.1,
        "text": "hi", "flavour": "Sour", "size": 1, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4],
        "colour": "#FF800080", "rotation": [0, 90, 0],
        "curve": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 2, "value": 4, "inTangent": 1}],
        "gradient": {"colorKeys": [{"color": "#000000", "time": 0}, {"color": "#FFFFFF", "time": 1}], "mode": 1},
        "grid": [[1, 2], [], [3]], "inner": {"names": ["x"]}, "inners": [{"a": 5}, {}],
        "raw": {"anything": [1, "two"]}
    })",
                             e);
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().pointer << ": " << errors.front().message;
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, -3);
    // This is 2^53 + 1, which a double cannot hold; the value survives only if it is read as an
    // integer all the way.
    EXPECT_EQ(e.big, 9007199254740993);
    EXPECT_EQ(e.small, 65535);
    EXPECT_EQ(e.ratio, 0.25f);
    EXPECT_EQ(e.precise, 0.1);
    EXPECT_EQ(e.text, "hi");
    EXPECT_EQ(e.flavour, Flavour::Sour);
    EXPECT_EQ(e.size, Size::Large);
    EXPECT_EQ(e.v2, Vector2(1, 2));
    EXPECT_EQ(e.v3, Vector3(1, 2, 3));
    EXPECT_EQ(e.v4, Vector4(1, 2, 3, 4));
    // With eight digits the last pair is alpha: 80 in hex is 128, so both green and alpha are
    // 128/255.
    EXPECT_EQ(e.colour, Rgba(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f));
    // Turning degrees into a quaternion rounds, so the two rotations are compared by the angle
    // between them and not by component.
    EXPECT_LT(Angle(e.rotation, Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(e.curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(e.curve.Evaluate(2.0f), 4.0f);
    // The JSON gives the mode as the number 1, where the asset tests give it by name.
    EXPECT_EQ(e.gradient.Mode(), GradientMode::Fixed);
    EXPECT_EQ(e.gradient.ColorKeys().size(), 2u);
    EXPECT_EQ(e.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    EXPECT_EQ(e.inner.a, 1) << "a nested record keeps the fields the JSON leaves out";
    EXPECT_EQ(e.inner.names, std::vector<std::string>{"x"});
    ASSERT_EQ(e.inners.size(), 2u);
    EXPECT_EQ(e.inners[0].a, 5);
    EXPECT_EQ(e.inners[1].a, 1) << "new list entries start from the record's defaults";
    EXPECT_EQ(e.raw.dump(), R"({"anything":[1,"two"]})");
}

TEST(Fields, WrittenValuesReadBackTheSame) {
    Everything e;
    ASSERT_TRUE(
        Read(R"({"flag": true, "count": 7, "big": -5, "small": 9, "ratio": 0.3, "precise": 1e-9, "text": "t",
        "flavour": 2, "size": 1, "v2": [0.5, 1], "v3": [1, 2, 3], "v4": [0, 0, 1, 1], "colour": [0.1, 0.2, 0.3, 0.4],
        "rotation": [-58, 180, 0], "curve": [{"time": 0.5, "value": 1, "inTangent": 2, "outTangent": 3}],
        "gradient": {"colorKeys": [{"color": [1, 0, 0, 1], "time": 0.5}], "alphaKeys": [{"alpha": 0.5, "time": 0}]},
        "grid": [[4]], "inner": {"a": 2, "names": ["n"]}, "inners": [{"a": 3}], "raw": null})",
             e)
            .empty());
    // Comparing the two written texts covers all the described fields at once, but a value lost on
    // the first reading would be missing from both. The checks on single fields below compare with
    // the original input to catch that.
    const std::string written = ToJson(e);
    Everything back;
    ASSERT_TRUE(Read(written, back).empty()) << written;
    EXPECT_EQ(ToJson(back), written);
    EXPECT_LT(Angle(back.rotation, Euler(-58, 180, 0)), 1e-3f);
    // None of these decimals is exact in binary, so equality means the written text has enough
    // digits to restore the same float.
    EXPECT_EQ(back.colour, Rgba(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(back.curve.Keys()[0].outTangent, 3.0f);
    EXPECT_EQ(back.gradient.AlphaKeys()[0].alpha, 0.5f);
    EXPECT_NE(written.find(R"("flavour":2,"size":1)"), std::string::npos) << "enums are written as integers";
}

TEST(Fields, AcceptsWholeNumbersWrittenAsDecimals) {
    Everything e;
    // Both are decimal or exponent forms in JSON, but their values are whole: 2.0 is 2 and 3e2 is
    // 300.
    EXPECT_TRUE(Read(R"({"count": 2.0, "small": 3e2})", e).empty());
    EXPECT_EQ(e.count, 2);
    EXPECT_EQ(e.small, 300);
}

// One colour text and its outcome; expected is used only when ok is true.
struct ColourCase {
    const char* json;
    bool ok;
    Color expected;
};

TEST(Fields, ReadsColoursAsHexOrArrays) {
    // The refused texts each break one rule: no leading #, too few digits, letters that are not
    // hex, three components instead of four, a string among the numbers. "#FF8000+1" is as long as
    // a valid eight-digit colour, so a check of length alone would let it through.
    const ColourCase cases[] = {
        {R"("#FF8000")", true, Rgba(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)},
        {R"("#00000000")", true, Rgba(0, 0, 0, 0)},
        {R"("#ffffff")", true, Rgba(1, 1, 1, 1)},
        {"[0.1, 0.2, 0.3, 0.4]", true, Rgba(0.1f, 0.2f, 0.3f, 0.4f)},
        {R"("FF8000")", false, {}},
        {R"("#FF80")", false, {}},
        {R"("#FF80GG")", false, {}},
        {R"("#FF8000+1")", false, {}},
        {"[1, 1, 1]", false, {}},
        {"[1, 1, 1, \"1\"]", false, {}},
    };
    for (const ColourCase& c : cases) {
        Everything e;
        // This grey is neither the default nor the result of any case, so a value overwritten by a
        // faulty read would show.
        e.colour = Rgba(0.5f, 0.5f, 0.5f, 0.5f);
        const auto errors = Read(std::string(R"({"colour": )") + c.json + "}", e);
        EXPECT_EQ(errors.empty(), c.ok) << c.json;
        EXPECT_EQ(e.colour, c.ok ? c.expected : Rgba(0.5f, 0.5f, 0.5f, 0.5f))
            << c.json << " (a fault leaves the value)";
    }
}

TEST(Fields, RangeFaultsLeaveTheValue) {
    Everything e;
    e.small = 4;
    // -1 is below the range of an unsigned field, and 3000000000 is above 2147483647, the largest
    // 32-bit int. Reading goes on after the first fault, and the faults come in the order of the
    // JSON, not of the description, which lists count before small.
    const auto errors = Read(R"({"small": -1, "count": 3000000000})", e);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].pointer, "/small");
    EXPECT_EQ(errors[1].pointer, "/count");
    EXPECT_EQ(e.small, 4);
    EXPECT_EQ(e.count, 0);
}

TEST(Fields, ASubtypeListsItsBaseFieldsFirst) {
    std::vector<std::string> names;
    // TimerState's Describe calls its base's before adding ticks, which gives this order.
    // IdleState inherits the base's template and so has duration alone.
    for (const auto& field : FieldsOf<TimerState>().List()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"duration", "ticks"}));
    EXPECT_EQ(FieldsOf<IdleState>().List().size(), 1u);
}

TEST(Fields, DescribingAFieldTwiceIsAProgrammingError) {
    struct Twice {
        int a = 0;
    };
    // The description is filled by hand here, so the throw comes from the second call itself and
    // no JSON is involved.
    Fields<Twice> fields;
    fields("a", &Twice::a);
    EXPECT_THROW(fields("a", &Twice::a), std::logic_error);
}

// A value behind a clamping setter, and a hook that restores an order and checks it.
class Gauge {
public:
    std::vector<int> marks;
    int sets = 0;  // how often the setter ran

    float Level() const { return _level; }
    void SetLevel(float level) {
        _level = std::clamp(level, 0.0f, 1.0f);
        ++sets;
    }
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }

    static void Describe(Fields<Gauge>& f) {
        // A getter and a setter stand in for a member pointer, which lets a private value be
        // described while its clamp still applies.
        f("level", &Gauge::Level, &Gauge::SetLevel);
        f("label", &Gauge::Label, &Gauge::SetLabel);
        f("marks", &Gauge::marks);
        // The hook runs once the record's own fields have been read, so marks is complete by then.
        f.AfterRead([](Gauge& gauge, ReadContext& context) {
            // Sorting first puts the largest mark at the back, so one comparison is enough: {12,
            // 4} becomes {4, 12}, and 12 is above 10.
            std::sort(gauge.marks.begin(), gauge.marks.end());
            // While this object is in scope, faults are reported one step deeper, at "marks" and
            // not at the record.
            ReadContext::Step step(context, "marks");
            // The check for empty must come first, because back() on an empty vector is undefined.
            if (!gauge.marks.empty() && gauge.marks.back() > 10) context.Error("a mark above 10");
        });
    }

private:
    float _level = 0.5f;
    std::string _label = "gauge";
};

// Holds gauges in a list, so that the hook is exercised on nested records and its pointer includes
// an index.
struct Dashboard {
    std::vector<Gauge> gauges;

    static void Describe(Fields<Dashboard>& f) { f("gauges", &Dashboard::gauges); }
};

TEST(Fields, AccessorsReadThroughTheSetterAndWriteFromTheGetter) {
    Gauge gauge;
    ReadContext context;
    ReadRecord(Json::parse(R"({"level": 3, "label": "heat"})"), gauge, context);
    ASSERT_TRUE(context.Errors().empty()) << context.Errors().front().message;
    EXPECT_EQ(gauge.Level(), 1.0f) << "the setter's clamp holds for read values";
    EXPECT_EQ(gauge.Label(), "heat");
    EXPECT_EQ(gauge.sets, 1);
    // Fields are written in the order of the description. The count of setter calls is not
    // described, so it does not appear.
    EXPECT_EQ(ToJson(gauge), R"({"level":1.0,"label":"heat","marks":[]})");
}

TEST(Fields, AnAccessorValueWithAFaultIsNotSet) {
    Gauge gauge;
    ReadContext context;
    ReadRecord(Json::parse(R"({"level": "high", "label": 4})"), gauge, context);
    ASSERT_EQ(context.Errors().size(), 2u);
    EXPECT_EQ(context.Errors()[0].pointer, "/level");
    EXPECT_EQ(context.Errors()[1].pointer, "/label");
    // The level alone would not prove this, since a setter called with the old 0.5 would leave it
    // unchanged; the count shows that the setter never ran.
    EXPECT_EQ(gauge.sets, 0);
    EXPECT_EQ(gauge.Level(), 0.5f);
    EXPECT_EQ(gauge.Label(), "gauge");
}

TEST(Fields, AfterReadRunsForEveryRecordReadAtItsPointer) {
    Dashboard dashboard;
    ReadContext context;
    ReadRecord(Json::parse(R"({"gauges": [{"marks": [3, 1, 2]}, {"marks": [12, 4]}]})"), dashboard, context);
    ASSERT_EQ(dashboard.gauges.size(), 2u);
    EXPECT_EQ(dashboard.gauges[0].marks, (std::vector<int>{1, 2, 3}));
    // The fault does not undo the hook's work: the marks stay sorted, with the 12 still in place.
    EXPECT_EQ(dashboard.gauges[1].marks, (std::vector<int>{4, 12}));
    ASSERT_EQ(context.Errors().size(), 1u);
    EXPECT_EQ(context.Errors()[0].pointer, "/gauges/1/marks");
    EXPECT_EQ(context.Errors()[0].message, "a mark above 10");
}

}  // namespace
}  // namespace engine::assets_test
