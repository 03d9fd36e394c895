#pragma once
// ReadContext: where a field reader is while it walks a JSON document, and what it may
// resolve references against. It keeps the path to the value being read (the keys and
// indices stepped through; the JSON pointer text is made only for a fault, so a document
// that reads cleanly builds none), collects every fault (pointer + message) instead of
// stopping at the first, and says whether unknown fields are faults (content) or are
// skipped (JsonUtility).
//
// ContentLookup is what asset ids and template ids resolve against; the asset database
// implements it. Reading without one (plain JsonUtility) reports any asset or template
// reference as a fault. Names JSON values only by reference, so it needs no more than
// nlohmann's forward header; code that walks them includes <nlohmann/json.hpp>.

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Object keys keep their file order, so written JSON lists fields in declaration order and
// faults come out in the order they appear in a file.
using Json = nlohmann::ordered_json;

class DataAsset;
class GameObject;
class LoadReport;

class ContentLookup {
public:
    virtual ~ContentLookup() = default;
    // Null when there is none; `problem` then says why ("no asset 'x'", "asset 'x' failed to load").
    virtual const DataAsset* FindAsset(std::string_view id, std::string& problem) const = 0;
    // The root object of the template; null with `problem` when there is none.
    virtual GameObject* FindTemplate(std::string_view id, std::string& problem) const = 0;
    // The name an asset or component type was registered under; empty when it was not.
    virtual std::string RegisteredName(const std::type_info& type) const = 0;
};

struct FieldError {
    std::string pointer;
    std::string message;
};

class ReadContext {
public:
    // `basePointer` is the pointer of the value the read starts at ("/assets/2/fields").
    explicit ReadContext(std::string basePointer = {}, const ContentLookup* lookup = nullptr);

    // JsonUtility skips fields a type does not have; content reports them.
    void SetUnknownFieldsAreErrors(bool errors) { _unknownFieldsAreErrors = errors; }
    // The template whose components are being read; object paths resolve below its root.
    void SetTemplate(GameObject* root, std::string id);

    bool UnknownFieldsAreErrors() const { return _unknownFieldsAreErrors; }
    const ContentLookup* Lookup() const { return _lookup; }
    GameObject* TemplateRoot() const { return _templateRoot; }
    const std::string& TemplateId() const { return _templateId; }

    // The JSON pointer of the value being read.
    std::string Pointer() const;
    void Error(std::string message);
    // "expected <what>, got <kind of value>"
    void ExpectedKind(std::string_view what, const Json& got);
    const std::vector<FieldError>& Errors() const { return _errors; }
    // Hands every fault over to the report as coming from `file`.
    void MoveErrorsTo(LoadReport& report, const std::string& file);

    // Registered name when there is one, else the C++ name.
    std::string TypeLabel(const std::type_info& type) const;
    std::string RegisteredName(const std::type_info& type) const;

    // Descends into an object key or an array index for as long as it lives. The key is
    // kept by view: it must outlive the step (keys of the document, literals).
    class Step {
    public:
        Step(ReadContext& context, std::string_view key) : _context(context) {
            _context._path.push_back({key, 0});
        }
        Step(ReadContext& context, std::size_t index) : _context(context) {
            _context._path.push_back({{}, index + 1});
        }
        ~Step() { _context._path.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& _context;
    };

private:
    bool _unknownFieldsAreErrors = true;
    const ContentLookup* _lookup;
    GameObject* _templateRoot = nullptr;
    std::string _templateId;
    // One step of the path: an object key, or an array index (stored one up, 0 meaning a key).
    struct PathStep {
        std::string_view key;
        std::size_t indexPlusOne;
    };
    std::string _basePointer;
    std::vector<PathStep> _path;
    std::vector<FieldError> _errors;
};

// "/a~1b" for key "a/b": the escaping JSON pointers use.
std::string PointerToken(std::string_view key);
// "/3" for the array index 3.
std::string PointerToken(std::size_t index);
// "string", "number", "object"… as a fault message names a JSON value.
std::string_view KindName(const Json& value);

}  // namespace engine
