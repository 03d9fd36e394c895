/*
 * Turns hand-made SDL mouse, touch and key events into engine input and checks what comes out. A
 * small fixture passes each event through the feed together with a letterbox, and a listener on
 * Input records every injected event in order. The result of Send only says whether the event was
 * of an input kind, so tests look at the recorded list to see whether anything was passed on.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlInputFeed.h"

namespace engine {
namespace {

// Feeds hand-made SDL events (no window needed) and records what reaches Input.
struct Feed {
    Letterbox letterbox{800, 960, 800, 960};  // viewport 540 × 960 at x = 130
    Input input;
    SdlInputFeed feed;
    std::vector<InputEvent> seen;
    // Declared last so that it is destroyed first, while the list and the input it refers to still
    // exist. The callback holds this object's address, so a Feed must stay where it was built.
    ScopedConnection connection = input.OnInjected.Add([this](const InputEvent& e) { seen.push_back(e); });

    bool Send(const SDL_Event& e) { return feed.Feed(e, letterbox, input); }
};

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1 and from the top left, unlike
// the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The viewport starts at x 130 and y is flipped: window (230, 200) becomes (230 - 130, 960 - 200)
// = (100, 760). The window's (130, 960) is the viewport's bottom left corner, (0, 0).
TEST(SdlInputFeed, MouseButtonsArriveInViewportPixelsFromTheBottomLeft) {
    Feed f;
    EXPECT_TRUE(f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 230, 200)));
    EXPECT_TRUE(f.Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 230, 200)));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 130;
    move.motion.y = 960;
    EXPECT_TRUE(f.Send(move));
    ASSERT_EQ(f.seen.size(), 3u);
    EXPECT_EQ(f.seen[0].kind, InputEvent::PointerDown);
    EXPECT_EQ(f.seen[0].button, 0);
    EXPECT_EQ(f.seen[0].position, Vector2(100, 760));
    EXPECT_EQ(f.seen[1].kind, InputEvent::PointerUp);
    EXPECT_EQ(f.seen[1].button, 1);
    EXPECT_EQ(f.seen[2].kind, InputEvent::PointerMove);
    EXPECT_EQ(f.seen[2].position, Vector2(0, 0));
}

// SDL can mirror touches as mouse events and the reverse, marked by special ids. Passing both on
// would make one tap count twice. Send still returns true for them, but nothing is recorded.
TEST(SdlInputFeed, MouseEventsMadeUpFromTouchesAreDropped) {
    Feed f;
    EXPECT_TRUE(f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 230, 200, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(f.Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 230, 200, SDL_TOUCH_MOUSEID)));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(f.Send(move));
    // ... and so are touches made up from the mouse.
    EXPECT_TRUE(f.Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    EXPECT_TRUE(f.seen.empty());
}

TEST(SdlInputFeed, TouchesGetSmallFingerIdsReusedAfterLifting) {
    Feed f;
    // SDL's finger ids can be any number. The engine gets the lowest free one: 9001 becomes 0 and
    // 42 becomes 1, then lifting 9001 frees 0 for finger 7 while 42 still holds 1.
    f.Send(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    f.Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    f.Send(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    f.Send(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    f.Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));      // takes the freed id 0
    f.Send(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f));  // never landed: dropped
    // Six events went in and five came out; the motion of the unknown finger is the one missing.
    ASSERT_EQ(f.seen.size(), 5u);
    const struct {
        int finger;
        TouchPhase phase;
    } expected[] = {{0, TouchPhase::Began},
                    {1, TouchPhase::Began},
                    {0, TouchPhase::Moved},
                    {0, TouchPhase::Ended},
                    {0, TouchPhase::Began}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.seen[i].kind, InputEvent::Touch) << i;
        EXPECT_EQ(f.seen[i].fingerId, expected[i].finger) << i;
        EXPECT_EQ(f.seen[i].phase, expected[i].phase) << i;
    }
    // Halfway across the window is 400 px, 270 px into the viewport; a quarter down is 720 px up.
    EXPECT_EQ(f.seen[0].position, Vector2(270, 720));
}

TEST(SdlInputFeed, KeysMapToEngineKeysWithoutRepeats) {
    Feed f;
    f.Send(Key(SDL_KEYDOWN, SDLK_w));
    f.Send(Key(SDL_KEYDOWN, SDLK_w, 1));  // held: the repeat is not a new press
    f.Send(Key(SDL_KEYUP, SDLK_w));
    f.Send(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));  // not an engine key
    ASSERT_EQ(f.seen.size(), 2u);
    EXPECT_EQ(f.seen[0].kind, InputEvent::KeyDown);
    EXPECT_EQ(f.seen[0].key, KeyCode::W);
    EXPECT_EQ(f.seen[1].kind, InputEvent::KeyUp);
}

// False tells the caller that the event is still its own to handle.
TEST(SdlInputFeed, OtherEventsAreNotInput) {
    Feed f;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(f.Send(quit));
}

}  // namespace
}  // namespace engine
