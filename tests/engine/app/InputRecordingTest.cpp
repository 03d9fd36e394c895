/*
 * Checks that input can be recorded to a file of JSON lines, read back and fed into a scene at the
 * same frames, and that objects named by path are found for taps and drags. Text goes through
 * ParseReplay or LoadReplay, which return inputs and errors side by side; the inputs go to an
 * InputReplayer, whose Begin() comes before the first Step() because it already feeds frame 1.
 * Frames count from 1, so an event for frame 2 shows after two steps. The last tests check the
 * path rules alone: parsing, the search in a scene, and what templates could show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/InputRecording.h"
#include "engine/app/ObjectPath.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/common/ExpectedLog.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// The process id keeps test processes that run at once out of each other's files.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".jsonl");
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The replay is recorded in turn, so equal files show that the events came in the same order
// before the same frames.
TEST(InputRecording, RecordedRunReplaysTheSameEventsBeforeTheSameFrames) {
    const auto file = TempFile("recording");
    std::vector<std::string> original;
    {
        Scene scene;
        InputRecorder recorder(scene, file);
        Input& input = scene.System<Input>();
        // An empty frame first, so that the press belongs to frame 2, as the first recorded line
        // must say.
        scene.Step(1.0f / 60);
        input.InjectPointerDown(0, {100.5f, 200});
        input.InjectPointerUp(0, {100.5f, 200});  // same frame: applied one frame later
        scene.Step(1.0f / 60);
        scene.Step(1.0f / 60);
        input.InjectKeyDown(KeyCode::W);
        input.InjectTouch(3, TouchPhase::Began, {10, 20});
        scene.Step(1.0f / 60);
    }
    // Read once the recorder's scope has ended. Four inputs were injected, the press, the release,
    // the key and the touch, and each has its line.
    original = ReadLines(file);
    ASSERT_EQ(original.size(), 4u);
    EXPECT_EQ(original[0], R"({"frame":2,"event":"PointerDown","button":0,"x":100.5,"y":200.0})");

    const ReplayLoad load = LoadReplay(file);
    ASSERT_TRUE(load.Ok());
    const auto copy = TempFile("rerecording");
    {
        Scene scene;
        InputRecorder recorder(scene, copy);
        auto& replayer = scene.System<InputReplayer>();
        replayer.Load(load.inputs, file.string());
        replayer.Begin(scene);
        std::vector<bool> downs;
        // Two frames more than the recorded run stepped, so a repeated or late press would show in
        // downs.
        for (int i = 0; i < 6; ++i) {
            scene.Step(1.0f / 60);
            downs.push_back(scene.System<Input>().GetMouseButtonDown(0));
        }
        EXPECT_EQ(downs, (std::vector<bool>{false, true, false, false, false, false}));
        EXPECT_TRUE(replayer.Finished());
    }
    EXPECT_EQ(ReadLines(copy), original);
    std::filesystem::remove(file);
    std::filesystem::remove(copy);
}

// One good line, then eight with a fault each. A bad line does not stop the parse: every fault is
// reported under its own line number and the good line is still kept.
TEST(InputRecording, BrokenLinesNameTheFileAndLine) {
    const std::string text =
        "{\"frame\":1,\"event\":\"KeyDown\",\"key\":\"W\"}\n"
        "not json\n"
        "{\"frame\":0,\"event\":\"KeyDown\",\"key\":\"W\"}\n"
        "{\"frame\":2,\"event\":\"Jump\"}\n"
        "{\"frame\":2,\"event\":\"KeyDown\",\"key\":\"Banana\"}\n"
        "{\"frame\":2,\"event\":\"PointerDown\",\"button\":7,\"x\":1,\"y\":1}\n"
        "{\"frame\":2,\"event\":\"PointerMove\",\"x\":\"left\",\"y\":1}\n"
        "{\"frame\":1,\"tap\":\"Level/Coffee\"}\n"
        "{\"frame\":3,\"tap\":\"\"}\n";
    const ReplayLoad load = ParseReplay(text, "run.jsonl");
    ASSERT_EQ(load.errors.size(), 8u);
    const char* expected[] = {"run.jsonl:2: not a JSON object",
                              "run.jsonl:3: \"frame\"",
                              "run.jsonl:4: \"event\"",
                              "run.jsonl:5: \"key\"",
                              "run.jsonl:6: \"button\"",
                              "run.jsonl:7: \"x\"",
                              "run.jsonl:8: frame 1 comes after frame 2",
                              "run.jsonl:9: \"tap\""};
    // rfind(text, 0) looks only at position 0, so this asks whether the message starts with the
    // expected text; its wording after that is free.
    for (std::size_t i = 0; i < load.errors.size(); ++i)
        EXPECT_EQ(load.errors[i].rfind(expected[i], 0), 0u) << load.errors[i];
    EXPECT_EQ(load.inputs.size(), 1u);
}

// Values that would wrap, overflow a float or be read for ever are faults with file and line.
TEST(InputRecording, OutOfRangeNumbersAndUnreadableFilesAreFaults) {
    // 4294967296 is 2 to the power 32 and would become button or finger 0 if cut to 32 bits; 1e300
    // and -1e39 lie beyond the largest float, about 3.403e38; 18446744073709551615 is the largest
    // 64-bit unsigned number. The brackets nest 100000 deep, far past the 256 levels the message
    // names. 3.4e38 on the last line still fits.
    const std::string text =
        "{\"frame\":1,\"event\":\"PointerDown\",\"button\":4294967296,\"x\":1,\"y\":1}\n"
        "{\"frame\":1,\"event\":\"PointerDown\",\"button\":-1,\"x\":1,\"y\":1}\n"
        "{\"frame\":1,\"event\":\"PointerMove\",\"x\":1e300,\"y\":1}\n"
        "{\"frame\":1,\"event\":\"PointerMove\",\"x\":1,\"y\":-1e39}\n"
        "{\"frame\":1,\"event\":\"Touch\",\"finger\":4294967296,\"phase\":\"Began\",\"x\":1,\"y\":1}\n"
        "{\"frame\":18446744073709551615,\"event\":\"KeyDown\",\"key\":\"W\"}\n"
        "{\"frame\":1,\"event\":\"KeyDown\",\"key\":" +
        std::string(100000, '[') +
        "}\n"
        "{\"frame\":2,\"event\":\"PointerMove\",\"x\":3.4e38,\"y\":-2}\n";
    const ReplayLoad load = ParseReplay(text, "hostile.jsonl");
    const char* expected[] = {"hostile.jsonl:1: \"button\"",
                              "hostile.jsonl:2: \"button\"",
                              "hostile.jsonl:3: \"x\"",
                              "hostile.jsonl:4: \"y\"",
                              "hostile.jsonl:5: a touch",
                              "hostile.jsonl:6: \"frame\"",
                              "hostile.jsonl:7: nested deeper than 256 levels at /key"};
    ASSERT_EQ(load.errors.size(), std::size(expected));
    for (std::size_t i = 0; i < load.errors.size(); ++i)
        EXPECT_EQ(load.errors[i].rfind(expected[i], 0), 0u) << load.errors[i];
    ASSERT_EQ(load.inputs.size(), 1u) << "the largest float is still a position";
    EXPECT_EQ(load.inputs[0].event->position.x, 3.4e38f);

    const auto big = TempFile("replay-too-big");
    std::ofstream(big).close();
    // One byte over the limit, made by resizing so that the test does not have to write that much.
    std::filesystem::resize_file(big, kMaxReplayBytes + 1);
    // An endless device, a directory and a file over the limit: each gives a single error that
    // starts with the file's name, with no line number after it.
    for (const std::filesystem::path& file :
         {std::filesystem::path("/dev/zero"), std::filesystem::temp_directory_path(), big}) {
        SCOPED_TRACE(file.string());
        const ReplayLoad unreadable = LoadReplay(file);
        ASSERT_EQ(unreadable.errors.size(), 1u);
        EXPECT_EQ(unreadable.errors[0].rfind(file.string() + ": ", 0), 0u) << unreadable.errors[0];
    }
    std::filesystem::remove(big);
}

TEST(InputRecording, TapByPathPressesWhereTheObjectShowsAndReleasesNextFrame) {
    Scene scene;
    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetPosition({0, 5, -5});
    cameraObject.transform().LookAt(Vector3(0, 0, 0));
    GameObject& level = scene.CreateObject("Level");
    GameObject& machines = scene.CreateObject("Machines", &level.transform());
    GameObject& coffee = scene.CreateObject("Coffee", &machines.transform());
    coffee.transform().SetPosition({1, 0, 1});
    // The collider's centre sits half a unit above the object's origin, which tells the two apart:
    // the tap must land on (1, 0.5, 1), not on (1, 0, 1).
    coffee.AddComponent<BoxCollider>().center = {0, 0.5f, 0};

    auto& replayer = scene.System<InputReplayer>();
    // The path leaves out Level: it may begin at any ancestor.
    replayer.Load(ParseReplay("{\"frame\":2,\"tap\":\"Machines/Coffee\"}\n", "s.jsonl").inputs, "s.jsonl");
    replayer.Begin(scene);
    scene.Step(1.0f / 60);
    scene.Step(1.0f / 60);
    const Input& input = scene.System<Input>();
    ASSERT_TRUE(input.GetMouseButtonDown(0));
    const Vector3 expected = camera.WorldToScreenPoint({1, 0.5f, 1});
    EXPECT_NEAR(input.MousePosition().x, expected.x, 0.01f);
    EXPECT_NEAR(input.MousePosition().y, expected.y, 0.01f);
    scene.Step(1.0f / 60);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

// A path that names nothing in the content can be refused before the run; one that names
// an object of the content that is not on screen at its frame fails at that frame.
TEST(InputRecording, TapPathsThatNameNoObjectAreErrorsWithFileAndLine) {
    Scene templates("Templates", true);
    GameObject& level = templates.CreateObject("Level");
    GameObject& machines = templates.CreateObject("Machines", &level.transform());
    GameObject& coffee = templates.CreateObject("CoffeeMachine", &machines.transform());
    coffee.SetActive(false);  // dormant objects of a template still count
    // The third path stops short of the full name: Coffee is not CoffeeMachine, and a name must
    // match whole.
    const ReplayLoad load = ParseReplay(
        "{\"frame\":1,\"tap\":\"Machines/CoffeeMachine\"}\n"
        "{\"frame\":2,\"tap\":\"Level/Machines/CoffeeMachine\"}\n"
        "{\"frame\":3,\"tap\":\"Level/Machines/Coffee\"}\n",
        "s.jsonl");
    // Parsing checks only the form of a path, so the unknown one passes here and is caught by
    // UnknownTapPaths().
    ASSERT_TRUE(load.Ok());
    EXPECT_EQ(UnknownTapPaths(load.inputs, "s.jsonl", templates),
              (std::vector<std::string>{
                  "s.jsonl:3: \"tap\": no object 'Level/Machines/Coffee' in the game's content"}));

    Scene scene;  // the run: the machine is not there at frame 1
    scene.CreateObject("Camera").AddComponent<Camera>();
    auto& replayer = scene.System<InputReplayer>();
    std::vector<std::string> failures;
    const ScopedConnection watch =
        replayer.OnFailed.Add([&](const std::string& m) { failures.push_back(m); });
    replayer.Load(load.inputs, "s.jsonl");
    // Made before Begin(), which is what logs the error it must catch.
    testing_support::ExpectedLog log;
    replayer.Begin(scene);  // feeds frame 1
    // One failure, as the other two taps are for frames 2 and 3 and no step is taken.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "s.jsonl:1: no object 'Machines/CoffeeMachine' to tap at frame 1");
    EXPECT_TRUE(log.Contains(LogLevel::Error, failures[0])) << "and the run's log says it";
}

// The faulty lines lack the end, give a string instead of an object, and leave the start empty.
TEST(InputRecording, ADragLineNeedsBothEnds) {
    const std::string text =
        "{\"frame\":1,\"drag\":{\"from\":\"A\",\"to\":\"B\"}}\n"
        "{\"frame\":2,\"drag\":{\"from\":\"A\"}}\n"
        "{\"frame\":2,\"drag\":\"A\"}\n"
        "{\"frame\":2,\"drag\":{\"from\":\"\",\"to\":\"B\"}}\n";
    const ReplayLoad load = ParseReplay(text, "d.jsonl");
    ASSERT_EQ(load.errors.size(), 3u);
    for (std::size_t i = 0; i < load.errors.size(); ++i)
        EXPECT_EQ(load.errors[i].rfind("d.jsonl:" + std::to_string(i + 2) + ": \"drag\"", 0), 0u)
            << load.errors[i];
    ASSERT_EQ(load.inputs.size(), 1u);
    EXPECT_EQ(load.inputs[0].tapPath, "A");
    EXPECT_EQ(load.inputs[0].dragTo, "B");
}

TEST(InputRecording, DragByPathPressesAtOneObjectMovesAndReleasesAtTheOther) {
    test::UiTestScene ui(540, 960);
    Scene& scene = ui.scene;
    ui.Panel("From", 100, 100, 80, 80);
    ui.Panel("To", 300, 600, 80, 80);
    const Vector2 from = scene.Find("Canvas/From")->GetComponent<RectTransform>()->GetScreenRect().Center();
    const Vector2 to = scene.Find("Canvas/To")->GetComponent<RectTransform>()->GetScreenRect().Center();
    auto& replayer = scene.System<InputReplayer>();
    replayer.Load(
        ParseReplay("{\"frame\":2,\"drag\":{\"from\":\"Canvas/From\",\"to\":\"Canvas/To\"}}\n", "s.jsonl")
            .inputs,
        "s.jsonl");
    replayer.Begin(scene);
    ui.Step();
    ui.Step();
    const Input& input = scene.System<Input>();
    ASSERT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), from);
    // The press was frame 2, and the button stays down for kDragFrames - 1 frames after it. The
    // step after the loop is frame 2 + kDragFrames, where the release comes, over the target.
    for (int frame = 1; frame < InputReplayer::kDragFrames; ++frame) {
        ui.Step();
        EXPECT_TRUE(input.GetMouseButton(0)) << frame;
    }
    ui.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_NEAR(glm::distance(input.MousePosition(), to), 0.0f, 1e-3f);
    EXPECT_TRUE(replayer.Finished());
}

TEST(InputRecording, TapByPathOnAnInterfaceElementPressesItsCentre) {
    test::UiTestScene ui(540, 960);
    ui.Panel("Button", 200, 40, 400, 120);
    auto& replayer = ui.scene.System<InputReplayer>();
    replayer.Load(ParseReplay("{\"frame\":2,\"tap\":\"Canvas/Button\"}\n", "s.jsonl").inputs, "s.jsonl");
    replayer.Begin(ui.scene);
    ui.Step();
    ui.Step();
    const Input& input = ui.scene.System<Input>();
    ASSERT_TRUE(input.GetMouseButtonDown(0));
    // The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel per unit.
    EXPECT_NEAR(input.MousePosition().x, (200 + 200) * 0.5f, 0.01f);
    // In x the centre is 200 + 400 / 2 = 400 units, so 200 pixels; in y it is 40 + 120 / 2 = 100
    // units, so 50 pixels.
    EXPECT_NEAR(input.MousePosition().y, (40 + 60) * 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Picks count from 1, and a path without one means the first match. A zero, a sign, a missing
// number, trailing letters or an empty path make the whole text invalid; a space inside a name
// does not.
TEST(ObjectPath, APickAfterHashChoosesOneOfSeveral) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::string, std::size_t>> parsed;
    };
    const Case cases[] = {
        {"Customers/CoinTip", std::pair{std::string("Customers/CoinTip"), std::size_t{1}}},
        {"Customers/CoinTip#2", std::pair{std::string("Customers/CoinTip"), std::size_t{2}}},
        {"Level/Board/Slot 4#1", std::pair{std::string("Level/Board/Slot 4"), std::size_t{1}}},
        {"CoinTip#0", std::nullopt},
        {"CoinTip#", std::nullopt},
        {"CoinTip#two", std::nullopt},
        {"CoinTip#2x", std::nullopt},
        {"CoinTip#-1", std::nullopt},
        {"#2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ObjectPath> parsed = ObjectPath::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(std::pair(parsed->path, parsed->pick), *c.parsed) << c.text;
        }
    }
    // Replay lines keep the same rule. In the drag A#2 is valid, so B# alone causes the fault.
    const ReplayLoad load = ParseReplay(
        "{\"frame\":1,\"tap\":\"CoinTip#0\"}\n{\"frame\":1,\"drag\":{\"from\":\"A#2\",\"to\":\"B#\"}}\n",
        "p.jsonl");
    EXPECT_EQ(load.errors,
              (std::vector<std::string>{
                  "p.jsonl:1: \"tap\" must name an object by its path (one of several as PATH#N, N "
                  "from 1 up)",
                  "p.jsonl:2: \"drag\" must name \"from\" and \"to\" objects by their paths (one of "
                  "several as PATH#N, N from 1 up)"}));
}

// Three coins under the guests' object, the second gone: #2 is the third coin made, and
// there is no #3 on screen; a path may start below any ancestor.
TEST(ObjectPath, MatchesCountOnlyWhatIsOnScreenInTheOrderItWasMade) {
    Scene scene;
    GameObject& level = scene.CreateObject("Level");
    GameObject& customers = scene.CreateObject("Customers", &level.transform());
    GameObject& first = scene.CreateObject("CoinTip", &customers.transform());
    scene.CreateObject("CoinTip", &customers.transform()).SetActive(false);
    GameObject& third = scene.CreateObject("CoinTip", &customers.transform());
    // Outside Customers: the bare name finds it, a path through Customers does not.
    GameObject& elsewhere = scene.CreateObject("CoinTip");

    EXPECT_EQ(FindByPath(scene, *ObjectPath::Parse("Customers/CoinTip")), &first);
    EXPECT_EQ(FindByPath(scene, *ObjectPath::Parse("Level/Customers/CoinTip#2")), &third);
    // Three coins were made under Customers, but the inactive one is not counted, so the picks end
    // at 2.
    EXPECT_EQ(FindByPath(scene, *ObjectPath::Parse("Customers/CoinTip#3")), nullptr);
    EXPECT_EQ(FindAllByPath(scene, "CoinTip"), (std::vector<GameObject*>{&first, &third, &elsewhere}));
    // With false the inactive coin counts too: three under Customers and one at the root.
    EXPECT_EQ(FindAllByPath(scene, "CoinTip", false).size(), 4u);
    EXPECT_EQ(FindByPath(scene, *ObjectPath::Parse("Level/CoinTip")), nullptr) << "names must be parents";
}

// A template's objects, or a place in one template with another's objects instantiated
// there; every other path names nothing any run can show.
TEST(ObjectPath, TheContentCanShowTemplatesWhereOtherTemplatesPlaceThem) {
    Scene templates("Templates", true);
    GameObject& game = templates.CreateObject("Game");
    templates.CreateObject("Managers", &game.transform());
    GameObject& level = templates.CreateObject("Level");
    templates.CreateObject("Customers", &level.transform()).SetActive(false);
    GameObject& coin = templates.CreateObject("CoinTip");
    templates.CreateObject("Shine", &coin.transform());

    // Game/Managers/Level/Customers/CoinTip crosses templates twice: Level is placed under
    // Managers of Game, then CoinTip under Customers of Level.
    for (const char* path :
         {"CoinTip", "Customers", "Level/Customers", "Customers/CoinTip", "Customers/CoinTip/Shine",
          "Game/Managers/Level/Customers/CoinTip", "Managers/Level/Customers/CoinTip/Shine"})
        EXPECT_TRUE(ContentCanShow(templates, path)) << path;
    // A crossing must land on the top object of a template: CoinTip may stand under Customers, but
    // Shine may not without CoinTip, and Customers may not stand under Game without Level. Coin is
    // only part of a name, and Nowhere exists in no template.
    for (const char* path : {"Coin", "Customers/Coin", "Nowhere/CoinTip", "CoinTip/Customers", "Level/Shine",
                             "Customers/Shine", "Game/Customers"})
        EXPECT_FALSE(ContentCanShow(templates, path)) << path;
}

}  // namespace
}  // namespace engine
