#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/InputRecording.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".jsonl");
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(InputRecording, RecordedRunReplaysTheSameEventsBeforeTheSameFrames) {
    const auto file = TempFile("recording");
    std::vector<std::string> original;
    {
        Scene scene;
        InputRecorder recorder(scene, file);
        Input& input = scene.System<Input>();
        scene.Step(1.0f / 60);
        input.InjectPointerDown(0, {100.5f, 200});
        input.InjectPointerUp(0, {100.5f, 200});  // same frame: applied one frame later
        scene.Step(1.0f / 60);
        scene.Step(1.0f / 60);
        input.InjectKeyDown(KeyCode::W);
        input.InjectTouch(3, TouchPhase::Began, {10, 20});
        scene.Step(1.0f / 60);
    }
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
    const char* expected[] = {"run.jsonl:2: not a JSON object", "run.jsonl:3: \"frame\"", "run.jsonl:4: \"event\"",
                              "run.jsonl:5: \"key\"", "run.jsonl:6: \"button\"", "run.jsonl:7: \"x\"",
                              "run.jsonl:8: frame 1 comes after frame 2", "run.jsonl:9: \"tap\""};
    for (std::size_t i = 0; i < load.errors.size(); ++i)
        EXPECT_EQ(load.errors[i].rfind(expected[i], 0), 0u) << load.errors[i];
    EXPECT_EQ(load.inputs.size(), 1u);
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
    coffee.AddComponent<BoxCollider>().center = {0, 0.5f, 0};

    auto& replayer = scene.System<InputReplayer>();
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
    const ReplayLoad load = ParseReplay(
        "{\"frame\":1,\"tap\":\"Machines/CoffeeMachine\"}\n"
        "{\"frame\":2,\"tap\":\"Level/Machines/CoffeeMachine\"}\n"
        "{\"frame\":3,\"tap\":\"Level/Machines/Coffee\"}\n",
        "s.jsonl");
    ASSERT_TRUE(load.Ok());
    EXPECT_EQ(UnknownTapPaths(load.inputs, "s.jsonl", templates),
              (std::vector<std::string>{"s.jsonl:3: \"tap\": no object 'Level/Machines/Coffee' in the game's content"}));

    Scene scene;  // the run: the machine is not there at frame 1
    scene.CreateObject("Camera").AddComponent<Camera>();
    auto& replayer = scene.System<InputReplayer>();
    std::vector<std::string> failures;
    const ScopedConnection watch = replayer.OnFailed.Add([&](const std::string& m) { failures.push_back(m); });
    replayer.Load(load.inputs, "s.jsonl");
    replayer.Begin(scene);  // feeds frame 1
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "s.jsonl:1: no object 'Machines/CoffeeMachine' to tap at frame 1");
}

}  // namespace
}  // namespace engine
