// Component lookups answer "is it a T?" from a table per concrete type; these check that the
// table gives dynamic_cast's answers for bases, siblings, deeper types and mixed-in
// interfaces, whatever order the questions come in, and that a copied component is asked
// about afresh; and that the scene's searches, which look only through the types that
// answer, keep creation order while types gain, lose and regain members.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Ball : Round {};
struct Square : Shape {};
struct Unrelated : Component {};

// An interface some components mix in; it is not a Component itself.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};
struct ClickableBall : Ball, Clickable {
    int Clicks() const override { return 3; }
};

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& found) {
    std::vector<std::string> names;
    names.reserve(found.size());
    for (const T* t : found) names.push_back(dynamic_cast<const Component*>(t)->gameObject().Name());
    return names;
}

template <class T>
T& Make(Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
}

struct Zoo {
    Scene scene;
    Ball& ball = scene.CreateObject("ball").AddComponent<Ball>();
    Square& square = scene.CreateObject("square").AddComponent<Square>();
    Round& round = scene.CreateObject("round").AddComponent<Round>();
    ClickableBall& clickable = scene.CreateObject("clickable").AddComponent<ClickableBall>();
    Unrelated& unrelated = scene.CreateObject("unrelated").AddComponent<Unrelated>();
};

TEST(ComponentCast, LookupsGiveTheAnswersOfDynamicCastInAnyOrder) {
    // Each pass asks the same questions in a different order, so a table filled by one
    // question cannot answer another by mistake.
    for (int pass = 0; pass < 3; ++pass) {
        Zoo zoo;
        const auto shapes = [&] {
            EXPECT_EQ(NamesOf(zoo.scene.FindObjectsOfType<Shape>()),
                      (std::vector<std::string>{"ball", "square", "round", "clickable"}));
        };
        const auto rounds = [&] {
            EXPECT_EQ(NamesOf(zoo.scene.FindObjectsOfType<Round>()),
                      (std::vector<std::string>{"ball", "round", "clickable"}));
        };
        const auto balls = [&] {
            EXPECT_EQ(NamesOf(zoo.scene.FindObjectsOfType<Ball>()),
                      (std::vector<std::string>{"ball", "clickable"}));
            EXPECT_EQ(zoo.round.GetComponent<Ball>(), nullptr) << "a base is not its derived type";
        };
        const auto clickables = [&] {
            EXPECT_EQ(NamesOf(zoo.scene.FindObjectsOfType<Clickable>()),
                      (std::vector<std::string>{"clickable"}));
            ASSERT_NE(zoo.clickable.GetComponent<Clickable>(), nullptr);
            EXPECT_EQ(zoo.clickable.GetComponent<Clickable>()->Clicks(), 3);
            EXPECT_EQ(zoo.ball.GetComponent<Clickable>(), nullptr);
        };
        std::vector<std::function<void()>> questions{shapes, rounds, balls, clickables};
        std::rotate(questions.begin(), questions.begin() + pass, questions.end());
        for (const auto& ask : questions) ask();
        EXPECT_EQ(zoo.unrelated.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(zoo.square.GetComponent<Round>(), nullptr) << "a sibling type is not the other";
        EXPECT_EQ(zoo.square.GetComponent<Shape>(), &zoo.square);
    }
}

TEST(ComponentCast, ObjectLookupsKeepComponentOrderAndSkipDestroyedComponents) {
    Scene scene;
    GameObject& object = scene.CreateObject("mixed");
    Square& square = object.AddComponent<Square>();
    Ball& ball = object.AddComponent<Ball>();
    Round& round = object.AddComponent<Round>();
    EXPECT_EQ(object.GetComponent<Round>(), &ball) << "the first match in component order";
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &ball, &round}));
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());

    scene.DestroyImmediate(ball);
    EXPECT_EQ(object.GetComponent<Round>(), &round);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &round}));
}

TEST(ComponentCast, CopiesAnswerAsTheirOriginals) {
    Scene scene;
    GameObject& original = scene.CreateObject("original");
    original.AddComponent<ClickableBall>();
    ASSERT_NE(original.GetComponent<Round>(), nullptr);
    GameObject& copy = scene.Instantiate(original);
    EXPECT_NE(copy.GetComponent<Round>(), nullptr);
    EXPECT_NE(copy.GetComponent<Clickable>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Square>(), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<Ball>().size(), 2u);
}

TEST(ComponentCast, SceneSearchesKeepCreationOrderAsTypesGainAndLoseMembers) {
    Scene scene;
    Square& a = Make<Square>(scene, "a");
    EXPECT_EQ(scene.FindObjectOfType<Round>(), nullptr);
    // Asked before any Round existed: the types that join later are found all the same.
    Ball& b = Make<Ball>(scene, "b");
    EXPECT_EQ(scene.FindObjectOfType<Round>(), &b);
    Round& c = Make<Round>(scene, "c");
    Ball& d = Make<Ball>(scene, "d");
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Round>()), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(scene.FindObjectOfType<Shape>(), &a);

    scene.DestroyImmediate(b.gameObject());
    scene.DestroyImmediate(d);
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Round>()), (std::vector<std::string>{"c"}));
    EXPECT_EQ(scene.FindObjectOfType<Ball>(), nullptr);
    Ball& e = Make<Ball>(scene, "e");
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Round>()), (std::vector<std::string>{"c", "e"}));

    c.gameObject().SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Round>(), &e);
    EXPECT_EQ(scene.FindObjectOfType<Round>(true), &c);

    // Enough destruction for the lists to be swept between frames; what is left keeps its
    // order and can still be destroyed.
    std::vector<Square*> squares(12);
    for (Square*& square : squares) square = &Make<Square>(scene, "s");
    for (int i = 0; i < 10; ++i) scene.Destroy(squares[static_cast<std::size_t>(i)]->gameObject());
    squares[10]->gameObject().SetName("s10");
    squares[11]->gameObject().SetName("s11");
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Square>()), (std::vector<std::string>{"a", "s10", "s11"}));
    scene.DestroyImmediate(*squares[10]);
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Square>()), (std::vector<std::string>{"a", "s11"}));
}

}  // namespace
}  // namespace engine
