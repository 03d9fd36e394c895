/*
 * Turns injected input into JSON lines and back into injected input. InputRecorder listens to the
 * scene's Input and appends one line per event through ToJsonLine. In the other direction
 * LoadReplay checks the file and hands its text to ParseReplay, whose inputs UnknownTapPaths can
 * compare with the templates before InputReplayer::Load takes them. Begin and EndFrame then call
 * Feed with the coming frame number, which injects recorded events directly and expands taps and
 * drags into pointer events, keeping the later ones in _pendingUps until their frame.
 */
#include "engine/app/InputRecording.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/app/ObjectPath.h"
#include "engine/assets/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* kPickHint = " (one of several as PATH#N, N from 1 up)";
// Stands for a missing or non-numeric field: NaN fails every ordered comparison, so the range
// check in ParseReplay rejects it without a separate test.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The position of a name is its InputEvent::Kind value: ToJsonLine indexes with the kind and
// ParseReplay casts the index back. Reordering either side alone would change what existing
// recordings mean.
constexpr const char* kKindNames[] = {"KeyDown", "KeyUp", "PointerMove", "PointerDown", "PointerUp", "Touch"};
// Indexed by TouchPhase in the same two-way manner, so the order here has to match that enum.
constexpr const char* kPhaseNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// N is deduced from the array, so adding a name needs no separate count. The match is exact and
// case-sensitive; -1 means no such name.
template <std::size_t N>
int IndexOf(const char* const (&names)[N], const std::string& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// Where a tap on a scene object lands: the middle of what can be tapped, else its position.
Vector3 TapPoint(const GameObject& object) {
    // A box wins over a sphere when the object has both.
    if (auto* box = object.GetComponent<BoxCollider>()) return box->WorldCenter();
    if (auto* sphere = object.GetComponent<SphereCollider>()) return sphere->WorldCenter();
    return object.transform().Position();
}

}  // namespace

// The ordered JSON type keeps keys in the order they are assigned, so lines start with the frame
// and the event. Only the fields that the event's kind uses are written, the same ones ParseReplay
// demands for it.
std::string ToJsonLine(std::int64_t frame, const InputEvent& event) {
    nlohmann::ordered_json line;
    line["frame"] = frame;
    line["event"] = kKindNames[event.kind];
    switch (event.kind) {
        case InputEvent::KeyDown:
        case InputEvent::KeyUp:
            line["key"] = std::string(KeyName(event.key));
            break;
        case InputEvent::PointerDown:
        case InputEvent::PointerUp:
            line["button"] = event.button;
            // Button events also carry a position, so they go on to write x and y with the move
            // case.
            [[fallthrough]];
        case InputEvent::PointerMove:
            line["x"] = event.position.x;
            line["y"] = event.position.y;
            break;
        case InputEvent::Touch:
            line["finger"] = event.fingerId;
            line["phase"] = kPhaseNames[static_cast<int>(event.phase)];
            line["x"] = event.position.x;
            line["y"] = event.position.y;
            break;
    }
    return line.dump();
}

InputRecorder::InputRecorder(Scene& scene, const std::filesystem::path& file)
    : _input(scene.System<Input>()), _file(file), _out(file, std::ios::trunc) {
    if (!_out) throw std::runtime_error("cannot write the input recording to " + file.string());
    // _connection is the last member declared and therefore the first destroyed, while the stream
    // and the failure text that Write uses still exist.
    _connection = _input.OnInjected.Add([this](const InputEvent& event) { Write(event); });
}

void InputRecorder::Write(const InputEvent& event) {
    // After the first failure nothing more is written, so the file has no gap in the middle
    // followed by later events, and the error is logged once.
    if (!_failure.empty()) return;
    _out << ToJsonLine(_input.PendingFrame(), event) << '\n';
    // Flushing per event makes a full disk show up at the event that hit it, and leaves earlier
    // lines in the file if the process ends abruptly.
    _out.flush();
    if (_out) return;
    _failure = "writing the input recording to " + _file.string() + " failed";
    Log::Error(_failure);
}

// Works line by line and carries on after a bad one, so a single pass collects errors from the
// whole text. A line adds either one input or one error, and blank lines add neither. Callers
// should look at Ok() before using the inputs, since a faulty load still holds the lines that
// parsed.
ReplayLoad ParseReplay(const std::string& text, const std::string& fileName) {
    ReplayLoad load;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    std::int64_t lastFrame = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so the reported numbers match what an editor
        // shows.
        ++lineNumber;
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        auto fail = [&](const std::string& message) { load.errors.push_back(where + message); };
        Json parsed;
        const JsonParseResult result = ParseJson(raw, parsed);
        if (result.tooDeep) {
            fail(TooDeepMessage(*result.tooDeep));
            continue;
        }
        // Through a const reference operator[] cannot insert a missing key, which is why each
        // lookup below tests contains first.
        const Json& json = parsed;
        if (!result.Ok() || !json.is_object()) {
            fail("not a JSON object");
            continue;
        }
        RecordedInput input;
        input.line = lineNumber;
        // 3.0 is refused because it is not stored as an integer. An unsigned value too large for
        // 64 signed bits turns negative in the conversion and fails the lower bound.
        if (!json.contains("frame") || !json["frame"].is_number_integer() ||
            json["frame"].get<std::int64_t>() < 1) {
            fail("\"frame\" must be a whole number from 1 up");
            continue;
        }
        input.frame = json["frame"].get<std::int64_t>();
        // Equal frames are fine, as several events may share one. Feed stops at the first input
        // that lies ahead, so an out-of-order line would be held back behind later ones.
        if (input.frame < lastFrame) {
            fail("frame " + std::to_string(input.frame) + " comes after frame " + std::to_string(lastFrame));
            continue;
        }
        lastFrame = input.frame;
        // The keys are tried in the order drag, tap, event; a line with more than one of them is
        // taken as the first found.
        if (json.contains("drag")) {
            const auto& drag = json["drag"];
            const auto named = [&](const char* end) {
                return drag.is_object() && drag.contains(end) && drag[end].is_string() &&
                       !drag[end].get<std::string>().empty();
            };
            // Parsing the paths here is what lets UnknownTapPaths and ScreenPointOf dereference
            // ObjectPath::Parse without checking it again.
            if (!named("from") || !named("to") || !ObjectPath::Parse(drag["from"].get<std::string>()) ||
                !ObjectPath::Parse(drag["to"].get<std::string>())) {
                fail(std::string("\"drag\" must name \"from\" and \"to\" objects by their paths") +
                     kPickHint);
                continue;
            }
            input.tapPath = drag["from"].get<std::string>();
            input.dragTo = drag["to"].get<std::string>();
            load.inputs.push_back(std::move(input));
            continue;
        }
        if (json.contains("tap")) {
            if (!json["tap"].is_string() || !ObjectPath::Parse(json["tap"].get<std::string>())) {
                fail(std::string("\"tap\" must name an object by its path") + kPickHint);
                continue;
            }
            input.tapPath = json["tap"].get<std::string>();
            load.inputs.push_back(std::move(input));
            continue;
        }
        const int kind = json.contains("event") && json["event"].is_string()
                             ? IndexOf(kKindNames, json["event"].get<std::string>())
                             : -1;
        if (kind < 0) {
            fail("\"event\" must be one of KeyDown, KeyUp, PointerMove, PointerDown, PointerUp, Touch");
            continue;
        }
        InputEvent event;
        event.kind = static_cast<InputEvent::Kind>(kind);
        // Only numbers a float holds: 1e300 would turn into inf, which a recording cannot write back.
        auto number = [&](const char* name, float& into) {
            const double value =
                json.contains(name) && json[name].is_number() ? json[name].get<double>() : kNoNumber;
            // Written as a negated <= so that NaN, for which the comparison is false, is rejected
            // along with values that are too large.
            if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
                fail(std::string("\"") + name + "\" must be a number within a float's range");
                return false;
            }
            into = static_cast<float>(value);
            return true;
        };
        // A whole number within [min, max]; read as 64 bits first, so nothing wraps into the range.
        auto whole = [&](const char* name, std::int64_t min, std::int64_t max) -> std::optional<int> {
            if (!json.contains(name) || !json[name].is_number_integer()) return std::nullopt;
            // Unsigned values are compared before the signed read, which could not hold the
            // largest of them. For a button, 4294967296 is refused here as more than 2; narrowed
            // to int first, it would have become 0.
            if (json[name].is_number_unsigned() &&
                json[name].get<std::uint64_t>() > static_cast<std::uint64_t>(max))
                return std::nullopt;
            const auto value = json[name].get<std::int64_t>();
            if (value < min || value > max) return std::nullopt;
            return static_cast<int>(value);
        };
        bool ok = true;
        if (event.kind == InputEvent::KeyDown || event.kind == InputEvent::KeyUp) {
            const auto key = json.contains("key") && json["key"].is_string()
                                 ? KeyCodeFromName(json["key"].get<std::string>())
                                 : std::nullopt;
            if (!key) {
                fail("\"key\" must name a key such as \"W\" or \"Escape\"");
                continue;
            }
            event.key = *key;
        } else {
            // A bad x stops the check before y, so the line reports one error.
            ok = number("x", event.position.x) && number("y", event.position.y);
            if (ok && (event.kind == InputEvent::PointerDown || event.kind == InputEvent::PointerUp)) {
                const auto button = whole("button", 0, Input::kMouseButtonCount - 1);
                if (!button) {
                    fail("\"button\" must be 0, 1 or 2");
                    continue;
                }
                event.button = *button;
            }
            if (ok && event.kind == InputEvent::Touch) {
                const int phase = json.contains("phase") && json["phase"].is_string()
                                      ? IndexOf(kPhaseNames, json["phase"].get<std::string>())
                                      : -1;
                const auto finger = whole("finger", 0, std::numeric_limits<int>::max());
                if (phase < 0 || !finger) {
                    fail(
                        "a touch needs a \"finger\" from 0 up and a \"phase\" of Began, Moved, Stationary, "
                        "Ended or "
                        "Canceled");
                    continue;
                }
                event.phase = static_cast<TouchPhase>(phase);
                event.fingerId = *finger;
            }
        }
        // number() has already recorded why, so the line is dropped without a second message.
        if (!ok) continue;
        input.event = event;
        load.inputs.push_back(std::move(input));
    }
    return load;
}

// File problems come back as a single error with no inputs, in the same form as parse errors. The
// error_code overloads keep the filesystem queries from throwing.
ReplayLoad LoadReplay(const std::filesystem::path& file) {
    // A device or a pipe could be read for ever; a replay is a file of a sane size.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {{},
                {file.string() +
                 ": cannot read the replay: " + (error ? error.message() : "not a regular file")}};
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {{}, {file.string() + ": cannot read the replay: " + error.message()}};
    // A file of exactly 64 << 20 = 67108864 bytes is still accepted.
    if (size > kMaxReplayBytes) {
        return {{},
                {file.string() + ": the replay is " + std::to_string(size) + " bytes, more than the " +
                 std::to_string(kMaxReplayBytes) + " a replay may have"}};
    }
    std::ifstream in(file);
    if (!in) return {{}, {file.string() + ": cannot read the replay"}};
    std::stringstream text;
    text << in.rdbuf();
    return ParseReplay(text.str(), file.string());
}

// Expects inputs that ParseReplay accepted, because the parsed path is dereferenced unchecked. The
// #N pick is not considered, only the path, and a drag can yield two errors, one for each end.
std::vector<std::string> UnknownTapPaths(const std::vector<RecordedInput>& inputs,
                                         const std::string& fileName, const Scene& templates) {
    std::vector<std::string> errors;
    const auto check = [&](const RecordedInput& input, const char* key, const std::string& path) {
        if (!ContentCanShow(templates, ObjectPath::Parse(path)->path))
            errors.push_back(fileName + ":" + std::to_string(input.line) + ": \"" + key + "\": no object '" +
                             path + "' in the game's content");
    };
    for (const RecordedInput& input : inputs) {
        if (input.event) continue;
        const bool drag = !input.dragTo.empty();
        check(input, drag ? "drag" : "tap", input.tapPath);
        if (drag) check(input, "drag", input.dragTo);
    }
    return errors;
}

void InputReplayer::Fail(const std::string& message) {
    Log::Error(message);
    OnFailed.Raise(message);
}

void InputReplayer::Load(std::vector<RecordedInput> inputs, std::string fileName) {
    _inputs = std::move(inputs);
    _fileName = std::move(fileName);
    _next = 0;
    _pendingUps.clear();
}

void InputReplayer::Begin(Scene& scene) {
    // With a frame count of 0 this feeds frame 1, the lowest number ParseReplay lets through.
    Feed(scene, scene.time().FrameCount() + 1);
}

void InputReplayer::EndFrame(Scene& scene) {
    Feed(scene, scene.time().FrameCount() + 1);
}

// Queued follow-ups go in before the recorded inputs of the same frame, so a tap's release at
// frame 301 precedes a new tap recorded for 301.
void InputReplayer::Feed(Scene& scene, std::int64_t frame) {
    Input& input = scene.System<Input>();
    // The predicate injects an entry as it removes it. It matches the exact frame, so Feed has to
    // be called for every frame number in turn, or an entry would stay and Finished() would remain
    // false.
    std::erase_if(_pendingUps, [&](const auto& up) {
        if (up.first != frame) return false;
        input.Inject(up.second);
        return true;
    });
    // Using <= also takes inputs whose frame has already passed, so they cannot block the queue.
    // _next moves on before the input is handled, and a failed tap is not tried again.
    while (_next < _inputs.size() && _inputs[_next].frame <= frame) {
        const RecordedInput& recorded = _inputs[_next++];
        if (recorded.event)
            input.Inject(*recorded.event);
        else if (!recorded.dragTo.empty())
            Drag(scene, recorded);
        else
            Tap(scene, recorded);
    }
}

std::optional<Vector2> InputReplayer::ScreenPointOf(Scene& scene, const RecordedInput& recorded,
                                                    const std::string& path) {
    const std::string where = _fileName + ":" + std::to_string(recorded.line) + ": ";
    // Only objects active in the hierarchy are searched, so a hidden one fails like a missing one.
    GameObject* target = FindByPath(scene, *ObjectPath::Parse(path));
    if (!target) {
        Fail(where + "no object '" + path + "' to tap at frame " + std::to_string(recorded.frame));
        return std::nullopt;
    }
    // A RectTransform already gives screen coordinates; anything else has to be projected through
    // the main camera.
    if (const auto* rect = target->GetComponent<RectTransform>()) return rect->GetScreenRect().Center();
    Camera* camera = Camera::Main(scene);
    if (!camera) {
        Fail(where + "no camera to reach '" + path + "' through at frame " + std::to_string(recorded.frame));
        return std::nullopt;
    }
    const Vector3 screen = camera->WorldToScreenPoint(TapPoint(*target));
    return Vector2(screen.x, screen.y);
}

// If the object cannot be found, neither press nor release is injected. Otherwise the release
// reuses the position of the press, even if the object has moved by then.
void InputReplayer::Tap(Scene& scene, const RecordedInput& recorded) {
    const std::optional<Vector2> at = ScreenPointOf(scene, recorded, recorded.tapPath);
    if (!at) return;
    InputEvent down;
    down.kind = InputEvent::PointerDown;
    down.position = *at;
    scene.System<Input>().Inject(down);
    InputEvent up = down;
    up.kind = InputEvent::PointerUp;
    _pendingUps.emplace_back(recorded.frame + 1, up);
}

// Both ends are resolved at the starting frame, so the drag does not follow a target that moves
// later. They are looked up before either is tested, so two missing objects give two messages.
void InputReplayer::Drag(Scene& scene, const RecordedInput& recorded) {
    const std::optional<Vector2> from = ScreenPointOf(scene, recorded, recorded.tapPath);
    const std::optional<Vector2> to = ScreenPointOf(scene, recorded, recorded.dragTo);
    if (!from || !to) return;
    Input& input = scene.System<Input>();
    InputEvent event;
    event.kind = InputEvent::PointerMove;
    event.position = *from;
    input.Inject(event);
    event.kind = InputEvent::PointerDown;
    input.Inject(event);
    // For a drag at frame 300 from x 100 to x 220, step 1 queues x 110 for frame 301, step 6 x 160
    // for 306 and step 12 x 220 for 312.
    for (int step = 1; step <= kDragFrames; ++step) {
        event.kind = InputEvent::PointerMove;
        event.position = *from + (*to - *from) * (static_cast<float>(step) / static_cast<float>(kDragFrames));
        _pendingUps.emplace_back(recorded.frame + step, event);
    }
    event.kind = InputEvent::PointerUp;
    // Queued after the last move and for the same frame, so the pointer is at the target when it
    // is released.
    _pendingUps.emplace_back(recorded.frame + kDragFrames, event);
}

}  // namespace engine
