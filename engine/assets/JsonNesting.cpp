#include "engine/assets/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds the tree as nlohmann's own parse does, with a depth check where a container opens.
// Only the open containers are kept; the pointer of a refused one is worked out from them
// at the fault, so a parse that succeeds builds no pointer at all.
class BoundedBuilder {
public:
    static constexpr std::size_t kMembersReserved = 4;

    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    BoundedBuilder(Json& root, int maxNesting) : _root(root), _maxNesting(maxNesting) {}

    JsonParseResult result;

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(number_integer_t value) { return Value(value); }
    bool number_unsigned(number_unsigned_t value) { return Value(value); }
    bool number_float(number_float_t value, const string_t&) { return Value(value); }
    bool string(string_t& value) { return Value(std::move(value)); }
    bool binary(binary_t& value) { return Value(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool key(string_t& name) {
        // As the tree's own operator[]: a repeated key keeps its place and takes the last value.
        auto& members = _open.back()->get_ref<Json::object_t&>();
        for (auto& member : members)
            if (member.first == name) {
                _slot = &member.second;
                return true;
            }
        // Its keys are const, so growing an object copies every key it has: room for the
        // first few from the start.
        if (members.empty()) members.reserve(kMembersReserved);
        members.emplace_back(std::move(name), nullptr);
        _slot = &members.back().second;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        result.parseError = error.what();
        if (dynamic_cast<const nlohmann::detail::parse_error*>(&error) == nullptr)
            result.parseErrorAt = PointerOfRefused();
        return false;
    }

private:
    template <class V>
    Json* Place(V&& value) {
        if (_open.empty()) {
            _root = Json(std::forward<V>(value));
            return &_root;
        }
        Json& container = *_open.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<V>(value));
            return &elements.back();
        }
        *_slot = Json(std::forward<V>(value));
        return _slot;
    }
    template <class V>
    bool Value(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }
    bool Open(Json::value_t kind) {
        if (static_cast<int>(_open.size()) >= _maxNesting) {
            result.tooDeep = PointerOfRefused();
            return false;
        }
        _open.push_back(Place(kind));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }
    // Each open container's step down to the next one; the last step leads to the slot the
    // refused container (or the value that failed) would have filled.
    std::string PointerOfRefused() const {
        std::string pointer;
        for (std::size_t level = 0; level < _open.size(); ++level) {
            const Json& container = *_open[level];
            if (container.is_array()) {
                const std::size_t size = container.size();
                pointer += PointerToken(level + 1 < _open.size() ? size - 1 : size);
                continue;
            }
            const Json* next = level + 1 < _open.size() ? _open[level + 1] : _slot;
            for (auto it = container.begin(); it != container.end(); ++it)
                if (&it.value() == next) pointer += PointerToken(it.key());
        }
        return pointer;
    }

    Json& _root;
    int _maxNesting;
    std::vector<Json*> _open;
    Json* _slot = nullptr;  // the value under the object key just read
};

}  // namespace

JsonParseResult ParseJson(std::string_view text, Json& into, int maxNesting) {
    BoundedBuilder builder(into, maxNesting);
    if (!Json::sax_parse(text, &builder)) into = nullptr;
    return std::move(builder.result);
}

std::string TooDeepMessage(const std::string& pointer, int maxNesting) {
    return "nested deeper than " + std::to_string(maxNesting) + " levels at " +
           (pointer.empty() ? "/" : pointer);
}

}  // namespace engine
