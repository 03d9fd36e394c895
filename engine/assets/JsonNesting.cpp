#include "engine/assets/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <vector>

#include "engine/assets/ReadContext.h"

namespace engine {
namespace {

class NestingWatch : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NestingWatch(int maxNesting) : _maxNesting(maxNesting) {}

    std::optional<std::string> tooDeep;
    std::string faultAt;  // where the text stopped being JSON (a number beyond a double, ...)

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        _frames.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        Value();  // the value that failed, counted so that the pointer names it
        faultAt = Pointer();
        return false;
    }

private:
    struct Frame {
        bool array = false;
        std::size_t next = 0;  // arrays: the index of the coming element
        std::string key;       // objects: the key of the coming value
    };

    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().next;
        return true;
    }
    bool Open(bool array) {
        Value();
        if (static_cast<int>(_frames.size()) >= _maxNesting) {
            tooDeep = Pointer();
            return false;
        }
        _frames.push_back({array, 0, {}});
        return true;
    }
    bool Close() {
        _frames.pop_back();
        return true;
    }
    std::string Pointer() const {
        std::string pointer;
        for (const Frame& frame : _frames)
            pointer += frame.array ? PointerToken(frame.next - 1) : PointerToken(frame.key);
        return pointer;
    }

    int _maxNesting;
    std::vector<Frame> _frames;
};

}  // namespace

std::optional<std::string> FindTooDeepNesting(std::string_view text, int maxNesting) {
    NestingWatch watch(maxNesting);
    nlohmann::json::sax_parse(text, &watch);
    return watch.tooDeep;
}

std::string PointerAtFault(std::string_view text) {
    NestingWatch watch(std::numeric_limits<int>::max());
    nlohmann::json::sax_parse(text, &watch);
    return watch.faultAt;
}

std::string TooDeepMessage(const std::string& pointer, int maxNesting) {
    return "nested deeper than " + std::to_string(maxNesting) + " levels at " +
           (pointer.empty() ? "/" : pointer);
}

}  // namespace engine
