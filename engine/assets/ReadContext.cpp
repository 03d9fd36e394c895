/*
 * Keeps the faults of one read together with where each was found, until they are handed to a
 * LoadReport. Readers push and pop path steps as they descend; Error turns the current path into
 * text, so a fault has to be raised while its step is still alive.
 */
#include "engine/assets/ReadContext.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadReport.h"
#include "engine/core/TypeName.h"

namespace engine {

ReadContext::ReadContext(std::string basePointer, const ContentLookup* lookup)
    : _lookup(lookup), _basePointer(std::move(basePointer)) {}

void ReadContext::SetTemplate(GameObject* root, std::string id) {
    _templateRoot = root;
    _templateId = std::move(id);
}

std::string ReadContext::Pointer() const {
    // For base "/objects" with the steps index 2 and key "parent" this gives "/objects/2/parent";
    // the index is stored as 3, so one is taken off again.
    std::string pointer = _basePointer;
    for (const PathStep& step : _path)
        pointer += step.indexPlusOne ? PointerToken(step.indexPlusOne - 1) : PointerToken(step.key);
    return pointer;
}

void ReadContext::Error(std::string message) {
    _errors.push_back({Pointer(), std::move(message)});
}

void ReadContext::ExpectedKind(std::string_view what, const Json& got) {
    Error("expected " + std::string(what) + ", got " + std::string(KindName(got)));
}

void ReadContext::MoveErrorsTo(LoadReport& report, const std::string& file) {
    for (FieldError& e : _errors) report.Add(file, std::move(e.pointer), std::move(e.message));
    // The strings were moved out, so the emptied entries must go too, or a later call would report
    // them again as blank lines.
    _errors.clear();
}

std::string ReadContext::RegisteredName(const std::type_info& type) const {
    return _lookup ? _lookup->RegisteredName(type) : std::string();
}

std::string ReadContext::TypeLabel(const std::type_info& type) const {
    std::string name = RegisteredName(type);
    return name.empty() ? TypeName(type) : name;
}

// fmt rather than "/" + std::to_string: gcc 12's release build warns (-Wrestrict) inside the
// library's operator+ for a literal joined to a temporary string.
std::string PointerToken(std::size_t index) {
    return fmt::format("/{}", index);
}

std::string PointerToken(std::string_view key) {
    std::string token = "/";
    for (char c : key) {
        // Each source character is escaped once, so the "~" of an added "~1" is not escaped again:
        // "a~/b" becomes "/a~0~1b".
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

std::string_view KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "boolean";
        // Signed and unsigned are only how the parser stores a whole number, so messages name both
        // alike.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        default:
            return "binary";
    }
}

}  // namespace engine
