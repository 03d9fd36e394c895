#pragma once
// Recording and replaying a run's input. A recording is one JSON object per line, in the
// order the events were injected, each with the frame that first applied it:
//   {"frame":120,"event":"PointerDown","button":0,"x":540,"y":812.5}
//   {"frame":121,"event":"PointerUp","button":0,"x":540,"y":812.5}
//   {"frame":300,"event":"KeyDown","key":"W"}
//   {"frame":42,"event":"Touch","finger":3,"phase":"Began","x":100,"y":200}
// A hand-written scenario may also name an object instead of a point; the replay taps it
// where it shows on screen at that frame (down on that frame, up on the next), so the
// scenario survives layout changes:
//   {"frame":300,"tap":"Machines/CoffeeMachine/Slot0"}
// The path may start below any ancestor and may pick one of several objects that show under
// it, in the order they were made (ObjectPath): "Customers/CoinTip#2" is the second coin up.
// An interface element is tapped at the centre of its rectangle on screen. A drag names
// where it picks up and where it lets go; the pointer goes down at the first, moves there
// over kDragFrames frames and is released at the second:
//   {"frame":300,"drag":{"from":"Level/Board/Offers/Place 0","to":"Level/Board/Slot 4"}}
// Replaying the lines of a recorded run feeds the same events before the same frames, so
// with the same seed and content the run ends in the same state.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

class Scene;

struct RecordedInput {
    std::int64_t frame = 0;
    std::optional<InputEvent> event;  // empty for a tap by path
    std::string tapPath;              // the tap's object, or where a drag picks up
    std::string dragTo;               // where a drag lets go; empty for a tap
    int line = 0;                     // where it stood in its file, for messages
};

// Writes every event injected into the scene's input while it lives.
class InputRecorder {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    InputRecorder(Scene& scene, const std::filesystem::path& file);

    // Empty while every event has reached the file; otherwise why the recording is incomplete
    // (logged once, when the first write failed). The run's exit status says so.
    const std::string& Failure() const { return _failure; }

private:
    void Write(const InputEvent& event);

    Input& _input;
    std::filesystem::path _file;
    std::ofstream _out;
    std::string _failure;
    ScopedConnection _connection;
};

// Reads a recording; every fault names the file and line. Lines must be in frame order;
// numbers must be finite and within their field's range. The file must be a regular file of at
// most kMaxReplayBytes (an hour of recorded input is a few megabytes).
inline constexpr std::uintmax_t kMaxReplayBytes = 64u << 20;
struct ReplayLoad {
    std::vector<RecordedInput> inputs;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};
ReplayLoad LoadReplay(const std::filesystem::path& file);
ReplayLoad ParseReplay(const std::string& text, const std::string& fileName);
// The taps whose path names nothing the content can show (ContentCanShow: an object of a
// template, active or not, or one placed under another template's object), which no run can
// ever reach: one error each, naming the file and line. Checked before a run; a path the
// content can show but that is not on screen at its frame fails at that frame.
std::vector<std::string> UnknownTapPaths(const std::vector<RecordedInput>& inputs,
                                         const std::string& fileName, const Scene& templates);

std::string ToJsonLine(std::int64_t frame, const InputEvent& event);

// Feeds a recording into the scene's input, each event just before its frame begins.
class InputReplayer : public SceneSystem {
public:
    static constexpr int kDragFrames = 12;

    // A tap or drag whose object is not there at its frame: the message names the file and
    // line. The run is broken from there on; the executable ends it with status 2.
    Event<const std::string&> OnFailed;

    void Load(std::vector<RecordedInput> inputs, std::string fileName);
    // Queues what belongs to the first frame; call once before stepping.
    void Begin(Scene& scene);
    void EndFrame(Scene& scene) override;
    bool Finished() const { return _next >= _inputs.size() && _pendingUps.empty(); }

private:
    void Feed(Scene& scene, std::int64_t frame);
    void Tap(Scene& scene, const RecordedInput& input);
    void Drag(Scene& scene, const RecordedInput& input);
    // The screen point of the object at path, or nothing (logged) when it cannot be found.
    std::optional<Vector2> ScreenPointOf(Scene& scene, const RecordedInput& input, const std::string& path);
    // Logs the message and tells OnFailed.
    void Fail(const std::string& message);

    std::vector<RecordedInput> _inputs;
    std::string _fileName;
    std::size_t _next = 0;
    std::vector<std::pair<std::int64_t, InputEvent>> _pendingUps;
};

}  // namespace engine
