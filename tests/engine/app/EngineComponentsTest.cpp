/*
 * Checks that authored JSON becomes working engine components. One table pairs each component type
 * with some fields and a check on the loaded object; another pairs bad fields with the error
 * expected for them. Both are turned into template files in memory and passed to an AssetDatabase
 * whose component types were registered beforehand. Two further tests cover values that setters
 * adjust and a UI template that is instantiated in a scene, where layout, text and references are
 * read from the copy and not from the template.
 */
#include "engine/app/EngineComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::HasSubstr;

class EngineComponentsTest : public testing::Test {
protected:
    // The fixture, and with it the database, is new for each test, so the types are registered
    // again each time. This has to come before a load, which looks up components by their
    // registered names.
    void SetUp() override { RegisterEngineComponents(db.componentTypes()); }

    // The name serves twice: "hud" is the file name given to the loader and, with the prefix, the
    // template id "templates/hud" that tests look up.
    LoadReport LoadTemplate(const std::string& file, const Json& objects) {
        const Json json = {{"template", "templates/" + file}, {"objects", objects}};
        return db.Load({{file, json.dump()}});
    }

    // Finds an object inside the loaded template itself, without instantiating it. The path starts
    // below the root, so the root's own name is not part of it. A missing template or object
    // throws, which fails the test with the name in the message instead of dereferencing null.
    GameObject& Object(const std::string& id, const std::string& path) {
        GameObject* root = db.Template(id);
        if (!root) throw std::runtime_error("no template " + id);
        Transform* found = root->transform().Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return found->gameObject();
    }

    // Owns the templates, so references from Object and The stay usable only while the fixture
    // lives.
    AssetDatabase db;
};

// Gets a component that the test relies on. It throws when there is none, so the checks can use
// the result without testing for null.
template <class C>
const C& The(const GameObject& object) {
    const C* component = object.GetComponent<C>();
    if (!component) throw std::runtime_error("no component on " + object.Name());
    return *component;
}

// One row of the loading test. The check receives the object that carries the component, not the
// component, so that it can also reach neighbouring objects, as the Button row does.
struct ComponentCase {
    const char* type;    // the registered name; the object carrying it has the same name
    const char* fields;  // a few fields away from their defaults
    std::function<void(const GameObject&)> check;
};

// These rows all end up as siblings in one template. A type can appear only once, because its name
// is also the object's name and the lookup goes by that name.
const ComponentCase kComponents[] = {
    {"Camera",
     R"({"fieldOfView": 35, "orthographic": true, "orthographicSize": 7.5, "backgroundColor": "#336699"})",
     [](const GameObject& o) {
         const auto& c = The<Camera>(o);
         EXPECT_EQ(c.fieldOfView, 35.0f);
         EXPECT_TRUE(c.orthographic);
         EXPECT_EQ(c.orthographicSize, 7.5f);
         // Six hex digits mean an opaque colour: "#336699" is expected as 336699 with FF for
         // alpha. The Text row gives eight digits, and there the last two are the alpha.
         EXPECT_EQ(c.backgroundColor, FromHex(0x336699FFu));
         EXPECT_EQ(c.farClipPlane, 1000.0f) << "a field left out keeps its default";
     }},
    {"MeshRenderer", R"({"shape": "Cylinder", "color": "#FF0000", "size": [0.5, 2, 0.5]})",
     [](const GameObject& o) {
         const auto& c = The<MeshRenderer>(o);
         EXPECT_EQ(c.shape, PrimitiveShape::Cylinder);
         EXPECT_EQ(c.color, FromHex(0xFF0000FFu));
         EXPECT_EQ(c.size, Vector3(0.5f, 2.0f, 0.5f));
     }},
    {"SpriteRenderer", R"({"sprite": "coffee", "size": [0.4, 0.4], "billboard": true, "sortingOrder": 3})",
     [](const GameObject& o) {
         const auto& c = The<SpriteRenderer>(o);
         EXPECT_EQ(c.sprite, "coffee");
         EXPECT_EQ(c.size, Vector2(0.4f, 0.4f));
         EXPECT_TRUE(c.billboard);
         EXPECT_EQ(c.sortingOrder, 3);
     }},
    {"ParticleSystem",
     R"({"rate": 25, "lifetime": 0.5, "startSize": 0.2, "playOnAwake": false, "emissionEnabled": false})",
     [](const GameObject& o) {
         const auto& c = The<ParticleSystem>(o);
         EXPECT_EQ(c.rate, 25.0f);
         EXPECT_EQ(c.lifetime, 0.5f);
         EXPECT_EQ(c.startSize, 0.2f);
         EXPECT_FALSE(c.playOnAwake);
         EXPECT_FALSE(c.EmissionEnabled());
     }},
    {"Animator", R"({"speed": 2, "states": [
         {"name": "Idle", "loop": true},
         {"name": "Serve", "length": 0.8, "events": [{"time": 0.6, "operation": "Drop"}, {"time": 0.2, "operation": "Lift"}]}
     ]})",
     [](const GameObject& o) {
         const auto& c = The<Animator>(o);
         EXPECT_EQ(c.speed, 2.0f);
         // A failed ASSERT returns from this lambda only, so it guards the indexing below while
         // the remaining rows are still checked.
         ASSERT_EQ(c.states.size(), 2u);
         EXPECT_EQ(c.states[0].name, "Idle");
         EXPECT_TRUE(c.states[0].loop);
         // "Idle" gives no length, so this is the default of one second.
         EXPECT_EQ(c.states[0].length, 1.0f);
         EXPECT_EQ(c.states[1].length, 0.8f);
         ASSERT_EQ(c.states[1].events.size(), 2u);
         // The JSON lists Drop at 0.6 before Lift at 0.2, so finding Lift at index 0 shows that
         // loading sorted them.
         EXPECT_EQ(c.states[1].events[0].operation, "Lift") << "events are put in time order";
         EXPECT_EQ(c.states[1].events[0].time, 0.2f);
         EXPECT_EQ(c.states[1].events[1].operation, "Drop");
     }},
    {"SphereCollider", R"({"center": [0, 0.5, 0], "radius": 1.25})",
     [](const GameObject& o) {
         const auto& c = The<SphereCollider>(o);
         EXPECT_EQ(c.center, Vector3(0.0f, 0.5f, 0.0f));
         EXPECT_EQ(c.radius, 1.25f);
     }},
    {"BoxCollider", R"({"center": [0, 1, 0], "size": [2, 0.5, 1]})",
     [](const GameObject& o) {
         const auto& c = The<BoxCollider>(o);
         EXPECT_EQ(c.center, Vector3(0.0f, 1.0f, 0.0f));
         EXPECT_EQ(c.size, Vector3(2.0f, 0.5f, 1.0f));
     }},
    {"Canvas", R"({"sortingOrder": 5, "scaleMode": "Expand", "referenceResolution": [720, 1280]})",
     [](const GameObject& o) {
         const auto& c = The<Canvas>(o);
         EXPECT_EQ(c.sortingOrder, 5);
         EXPECT_EQ(c.scaleMode, Canvas::ScaleMode::Expand);
         EXPECT_EQ(c.referenceResolution, Vector2(720.0f, 1280.0f));
     }},
    {"RectTransform",
     R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -30], "sizeDelta": [0, 120]})",
     [](const GameObject& o) {
         const auto& c = The<RectTransform>(o);
         EXPECT_EQ(c.AnchorMin(), Vector2(0.0f, 1.0f));
         EXPECT_EQ(c.AnchorMax(), Vector2(1.0f, 1.0f));
         EXPECT_EQ(c.Pivot(), Vector2(0.5f, 1.0f));
         EXPECT_EQ(c.AnchoredPosition(), Vector2(0.0f, -30.0f));
         EXPECT_EQ(c.SizeDelta(), Vector2(0.0f, 120.0f));
     }},
    {"Image",
     R"({"sprite": "coin", "color": "#FFCC00", "type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                  "fillClockwise": false, "fillAmount": 0.25, "raycastTarget": false})",
     [](const GameObject& o) {
         const auto& c = The<Image>(o);
         EXPECT_EQ(c.sprite, "coin");
         EXPECT_EQ(c.GetColor(), FromHex(0xFFCC00FFu));
         EXPECT_EQ(c.type, Image::ImageType::Filled);
         EXPECT_EQ(c.fillMethod, Image::FillMethod::Radial360);
         EXPECT_EQ(c.fillOrigin, 2);
         EXPECT_FALSE(c.fillClockwise);
         EXPECT_EQ(c.FillAmount(), 0.25f);
         EXPECT_FALSE(c.raycastTarget);
     }},
    {"Text", R"({"text": "Gold <sprite=0> <b>12</b>", "fontSize": 48, "alignment": "UpperLeft",
                 "maxVisibleCharacters": 4, "color": "#00000080"})",
     [](const GameObject& o) {
         const auto& c = The<Text>(o);
         EXPECT_EQ(c.GetText(), "Gold <sprite=0> <b>12</b>");
         // The count is 5 + 1 + 1 + 2 = 9. The bold tags add nothing, and the limit of 4 visible
         // characters set on the same object does not lower it.
         EXPECT_EQ(c.CharacterCount(), 9) << "\"Gold \", the sprite, \" \" and \"12\"";
         EXPECT_EQ(c.fontSize, 48.0f);
         EXPECT_EQ(c.alignment, TextAlignment::UpperLeft);
         EXPECT_EQ(c.maxVisibleCharacters, 4);
         EXPECT_EQ(c.GetColor(), FromHex(0x00000080u));
     }},
    {"Button", R"({"interactable": false, "targetGraphic": "Image", "pressedColor": "#808080"})",
     [](const GameObject& o) {
         const auto& c = The<Button>(o);
         EXPECT_FALSE(c.interactable);
         // "Image" in the JSON is the name of an object, here the sibling made by the Image row,
         // and it must resolve to the component on that object. Removing or renaming that row
         // would break this one.
         const GameObject& image = o.transform().Parent()->Find("Image")->gameObject();
         EXPECT_EQ(c.targetGraphic.Get(), image.GetComponent<Image>());
         EXPECT_EQ(c.pressedColor, FromHex(0x808080FFu));
     }},
    {"AudioSource",
     R"({"loop": true, "pitch": 1.2, "volume": 0.4, "mute": true, "outputAudioMixerGroup": "SFX", "playOnAwake": true})",
     [](const GameObject& o) {
         const auto& c = The<AudioSource>(o);
         EXPECT_TRUE(c.loop);
         // The comparison is exact, so 1.2 read from JSON has to arrive as the same float that the
         // literal 1.2f gives.
         EXPECT_EQ(c.pitch, 1.2f);
         EXPECT_EQ(c.volume, 0.4f);
         EXPECT_TRUE(c.mute);
         EXPECT_EQ(c.outputAudioMixerGroup, "SFX");
         EXPECT_TRUE(c.playOnAwake);
     }},
};

// Loads the whole table as one template, which also shows that the types can be loaded side by
// side from a single file.
TEST_F(EngineComponentsTest, EveryEngineComponentLoadsItsAuthoredFields) {
    // The root comes first and has no components; each row then adds a child of it, with "." as
    // the parent path.
    Json objects = Json::array({{{"name", "Root"}}});
    for (const ComponentCase& c : kComponents)
        objects.push_back(
            {{"name", c.type}, {"parent", "."}, {"components", {{c.type, Json::parse(c.fields)}}}});
    const LoadReport report = LoadTemplate("everything", objects);
    // Nothing below makes sense after a failed load, so the test stops here and prints the
    // report's lines.
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(report.Lines());
    for (const ComponentCase& c : kComponents) {
        // The checks are shared by one test, so the trace adds the component type to a failure
        // message.
        SCOPED_TRACE(c.type);
        c.check(Object("templates/everything", c.type));
    }
}

// Values from content must obey the same limits as values set in code. A fill amount is held to
// 0..1, so 1.5 becomes 1 and -2 becomes 0 without a load error.
TEST_F(EngineComponentsTest, ContentGoesThroughTheSettersRules) {
    const Json objects = Json::parse(R"([
        {"name": "Root"},
        {"name": "Over", "parent": ".", "components": {"Image": {"fillAmount": 1.5}}},
        {"name": "Under", "parent": ".", "components": {"Image": {"fillAmount": -2}}},
        {"name": "Plain", "parent": ".", "components": {"Text": {"text": "<b>12</b>", "richText": false}}}
    ])");
    const LoadReport report = LoadTemplate("setters", objects);
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(report.Lines());
    EXPECT_EQ(The<Image>(Object("templates/setters", "Over")).FillAmount(), 1.0f);
    EXPECT_EQ(The<Image>(Object("templates/setters", "Under")).FillAmount(), 0.0f);
    // With rich text off the tags count as characters: 3 for the opening tag, 2 for the digits and
    // 4 for the closing tag make 9. Parsed as rich text, the same string would show 2.
    EXPECT_EQ(The<Text>(Object("templates/setters", "Plain")).CharacterCount(), 9) << "tags shown as written";
}

// One row of the fault test. The pointer must match in full once the common prefix is added, while
// the fault needs to be only a part of the message.
struct FaultCase {
    const char* type;
    const char* fields;
    const char* pointer;  // below /objects/0/components
    const char* fault;
};

// The rows cover unknown enum names, values of the wrong JSON type, an animation event past the
// end of its state, a reference to an object that does not exist, and fields the component does
// not have. For nested data the pointer goes down to the value at fault: of two events in a 0.5 s
// state, the one at 0.9 s is named by its index, 1.
const FaultCase kFaults[] = {
    {"Image", R"({"type": "Sliced"})", "/Image/type", "named 'Sliced'"},
    {"Image", R"({"fillMethod": "Radial90"})", "/Image/fillMethod", "named 'Radial90'"},
    {"Text", R"({"alignment": "Centre"})", "/Text/alignment", "named 'Centre'"},
    {"MeshRenderer", R"({"shape": "Cube"})", "/MeshRenderer/shape", "named 'Cube'"},
    {"Canvas", R"({"scaleMode": "Stretch"})", "/Canvas/scaleMode", "named 'Stretch'"},
    {"RectTransform", R"({"sizeDelta": "wide"})", "/RectTransform/sizeDelta",
     "expected an array of 2 numbers, got string"},
    {"Image", R"({"fillAmount": "full"})", "/Image/fillAmount", "expected number, got string"},
    {"Text", R"({"text": 12})", "/Text/text", "expected string, got integer"},
    {"AudioSource", R"({"mute": 1})", "/AudioSource/mute", "expected boolean, got integer"},
    {"Animator", R"({"states": [{"name": "Idle", "events": [{"time": "soon"}]}]})",
     "/Animator/states/0/events/0/time", "expected number, got string"},
    {"Animator", R"({"states": [{"name": "Serve", "length": 0.5, "events": [
         {"time": 0.2, "operation": "Lift"}, {"time": 0.9, "operation": "Drop"}]}]})",
     "/Animator/states/0/events/1/time",
     "the event 'Drop' at 0.9 s lies outside the state 'Serve' (0..0.5 s)"},
    {"Button", R"({"targetGraphic": "Nowhere"})", "/Button/targetGraphic", "no object 'Nowhere'"},
    {"Camera", R"({"aspect": 1})", "/Camera/aspect", "Camera has no field 'aspect'"},
    {"AudioSource", R"({"clip": "sounds/coin"})", "/AudioSource/clip", "AudioSource has no field 'clip'"},
};

TEST_F(EngineComponentsTest, FaultsNameTheJsonPointer) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(std::string(c.type) + " " + c.fields);
        // Each row has its own database, because they all use the same template id and one row's
        // failed load must not affect the next.
        AssetDatabase fresh;
        RegisterEngineComponents(fresh.componentTypes());
        // The component sits on the root, the first object in the array, which is why the expected
        // pointers begin with /objects/0/components.
        const Json objects =
            Json::array({{{"name", "Root"}, {"components", {{c.type, Json::parse(c.fields)}}}}});
        const Json json = {{"template", "templates/bad"}, {"objects", objects}};
        const LoadReport report = fresh.Load({{"bad.json", json.dump()}});
        // Exactly one error is wanted, so a fault must not set off further ones. The ASSERT also
        // guards the indexing below, and its failure ends the test with the later rows unchecked.
        ASSERT_EQ(report.errors.size(), 1u) << testing::PrintToString(report.Lines());
        EXPECT_EQ(report.errors[0].file, "bad.json");
        // For the first row this gives /objects/0/components/Image/type.
        EXPECT_EQ(report.errors[0].pointer, std::string("/objects/0/components") + c.pointer);
        EXPECT_THAT(report.errors[0].message, HasSubstr(c.fault));
    }
}

// A top bar over the canvas's full width with a label inset in it; the label is also a
// button that tints the bar.
const char* const kHud = R"([
    {"name": "HUD", "components": {"Canvas": {}}},
    {"name": "TopBar", "parent": ".", "components": {
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "anchoredPosition": [0, -30], "sizeDelta": [0, 120]},
        "Image": {"color": "#203040"}}},
    {"name": "Gold", "parent": "TopBar", "components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -20]},
        "Text": {"text": "Gold <sprite=0> <b>12</b>"},
        "Button": {"targetGraphic": "TopBar"}}}
])";

// Allows a difference of 0.001 in each value, since anchoring and scaling are done in floats and
// may round.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Follows a UI template from JSON to a running scene, to show that a copy has the authored layout,
// text, colour and button target.
TEST_F(EngineComponentsTest, AnInstantiatedUiTemplateKeepsItsLayoutAndText) {
    const LoadReport report = LoadTemplate("hud", Json::parse(kHud));
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(report.Lines());

    Scene scene;
    // The screen size is set before the template is instantiated. At half of 1080 by 1920, each
    // rect in canvas units is expected at half its numbers.
    scene.System<Screen>().SetSize(540, 960);  // half the reference canvas
    GameObject& hud = scene.Instantiate(*db.Template("templates/hud"));
    scene.Step(1.0f / 60.0f);

    // Paths start below the HUD object, which is the root of the copy.
    const GameObject& bar = hud.transform().Find("TopBar")->gameObject();
    const GameObject& gold = hud.transform().Find("TopBar/Gold")->gameObject();
    // In canvas units the bar is (0, 1770, 1080, 120) and the label (20, 1780, 1040, 100).
    ExpectRect(The<RectTransform>(bar).GetScreenRect(), {0, 885, 540, 60});
    // The label stretches over the bar, less 40 in width and 20 in height, and is centred in it: x
    // is 40 / 2 = 20 and y is 1770 + 20 / 2 = 1780. Halved for the screen, that is 10 and 890.
    ExpectRect(The<RectTransform>(gold).GetScreenRect(), {10, 890, 520, 50});
    EXPECT_EQ(The<Text>(gold).CharacterCount(), 9);
    EXPECT_EQ(The<Text>(gold).GetText(), "Gold <sprite=0> <b>12</b>");
    // The target is authored by name but compared by address. A button still pointing into the
    // template would tint an Image that is not in this scene.
    EXPECT_EQ(The<Button>(gold).TargetGraphic(), bar.GetComponent<Image>())
        << "points at the copy, not the template";
    EXPECT_EQ(The<Image>(bar).GetColor(), FromHex(0x203040FFu));
}

}  // namespace
}  // namespace engine
