#include "engine/assets/ReadContext.h"

#include "engine/assets/LoadReport.h"
#include "engine/core/TypeName.h"

namespace engine {

ReadContext::ReadContext(std::string basePointer, const ContentLookup* lookup)
    : lookup_(lookup), pointer_(std::move(basePointer)) {}

void ReadContext::SetTemplate(GameObject* root, std::string id) {
    templateRoot_ = root;
    templateId_ = std::move(id);
}

void ReadContext::Error(std::string message) { errors_.push_back({pointer_, std::move(message)}); }

void ReadContext::ExpectedKind(std::string_view what, const Json& got) {
    Error("expected " + std::string(what) + ", got " + std::string(KindName(got)));
}

void ReadContext::MoveErrorsTo(LoadReport& report, const std::string& file) {
    for (FieldError& e : errors_) report.Add(file, std::move(e.pointer), std::move(e.message));
    errors_.clear();
}

std::string ReadContext::RegisteredName(const std::type_info& type) const {
    return lookup_ ? lookup_->RegisteredName(type) : std::string();
}

std::string ReadContext::TypeLabel(const std::type_info& type) const {
    std::string name = RegisteredName(type);
    return name.empty() ? TypeName(type) : name;
}

ReadContext::Step::Step(ReadContext& context, std::string_view key)
    : context_(context), length_(context.pointer_.size()) {
    context_.pointer_ += PointerToken(key);
}

ReadContext::Step::Step(ReadContext& context, std::size_t index)
    : context_(context), length_(context.pointer_.size()) {
    context_.pointer_ += "/" + std::to_string(index);
}

ReadContext::Step::~Step() { context_.pointer_.resize(length_); }

std::string PointerToken(std::string_view key) {
    std::string token = "/";
    for (char c : key) {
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
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "integer";
        case Json::value_t::number_float: return "number";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "array";
        case Json::value_t::object: return "object";
        default: return "binary";
    }
}

}  // namespace engine
