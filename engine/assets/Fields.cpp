/*
 * Converts JSON to field values and back for the templates in Fields.h, which choose a function by
 * field type and leave the work that does not depend on the type to the code here. A reader checks
 * the kind of the JSON value, then its size, range or name, and reports a fault to the
 * ReadContext, whose path is kept by nested Steps. Records go through ReadListedFields, which
 * looks up each key in a FieldList and calls that field's reader; curves and gradients come back
 * into the same templates for their keys. Object and asset references are resolved through the
 * context's lookup.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Check.h"
#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

// A shortest-form number for fault messages ("1.5", not "1.500000").
std::string NumberText(const Json& json) {
    return json.dump();
}

// The record a Gradient is read through, so that its keys use the same readers as any field.
struct GradientRecord {
    // ReadGradient and WriteGradient fill this struct by position, so the member order must match
    // their initialiser lists.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    static void Describe(Fields<GradientRecord>& f) {
        f("colorKeys", &GradientRecord::colorKeys);
        f("alphaKeys", &GradientRecord::alphaKeys);
        f("mode", &GradientRecord::mode);
    }
};

// Leaves the colour alone unless the whole text is valid. The length check allows six or eight
// digits, so the value fits in 32 bits.
bool ParseHexColor(std::string_view text, Color& into) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    std::uint32_t value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 16);
    // from_chars stops at the first character that is no hex digit: "#12G456" parses as 0x12
    // without an error, and only the end check rejects it.
    if (error != std::errc() || end != last) return false;
    // Six digits mean an opaque colour: "#FF8000" gives 0xFF8000, then 0xFF8000FF with the alpha
    // in the low byte.
    if (text.size() == 7) value = (value << 8) | 0xFFu;
    into = FromHex(value);
    return true;
}

// Returns null when the path leads nowhere; ResolveObject turns that into a fault.
GameObject* FindBelow(GameObject& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

// A type without a registered name gets the shorter message, so the text never starts with an
// empty name.
void UnknownField(ReadContext& context, const std::type_info& record, const std::string& key) {
    const std::string owner = context.RegisteredName(record);
    context.Error(owner.empty() ? "unknown field '" + key + "'" : owner + " has no field '" + key + "'");
}

// Takes only true and false; 0, 1 and "true" are faults that leave the field unchanged.
bool ReadBool(const Json& json, bool& into, ReadContext& context) {
    if (!json.is_boolean()) {
        context.ExpectedKind("boolean", json);
        return false;
    }
    into = json.get<bool>();
    return true;
}

// The limits are those of the field's own integer type, so the caller can narrow the result
// without loss. The maximum must not be negative, as it is cast to unsigned below.
bool ReadInteger(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& into,
                 ReadContext& context) {
    std::int64_t value = 0;
    // Must come before the signed read: 18446744073709551615 read as int64 would become -1 and
    // pass the range check of an int field.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        context.Error("integer " + NumberText(json) + " is out of range");
        return false;
    }
    if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // 2.0 is a whole number written by a tool that only knows doubles; 2.5 is a mistake.
        if (std::trunc(d) != d || std::fabs(d) > 9.0e18) {
            context.Error("expected integer, got " + NumberText(json));
            return false;
        }
        // The cast is defined only because NaN fails the trunc comparison, and infinity and
        // anything beyond 9.0e18 fail the magnitude check. A value such as 300.0 still meets the
        // range check below.
        value = static_cast<std::int64_t>(d);
    } else {
        context.ExpectedKind("integer", json);
        return false;
    }
    if (value < min || value > max) {
        context.Error("integer " + std::to_string(value) + " is out of range " + std::to_string(min) + ".." +
                      std::to_string(max));
        return false;
    }
    into = value;
    return true;
}

bool ReadNumber(const Json& json, bool singlePrecision, double& into, ReadContext& context) {
    if (!json.is_number()) {
        context.ExpectedKind("number", json);
        return false;
    }
    const double value = json.get<double>();
    // Halfway between the largest float and the next power of two is where rounding overflows.
    const double floatLimit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // The largest float is 2^128 - 2^104, so the limit is 2^128 - 2^103. 3.4028235e38 lies just
    // above the largest float but below the limit, and rounds down onto it; 3.5e38 is refused. The
    // negated comparison also refuses NaN.
    if (singlePrecision && !(std::fabs(value) < floatLimit)) {
        context.Error("number " + NumberText(json) + " is out of range");
        return false;
    }
    into = value;
    return true;
}

// An enum without a name table takes any integer its underlying type holds. One with a table takes
// a listed name, or a number equal to a listed value.
bool ReadEnum(const Json& json, std::span<const EnumEntry> names, std::int64_t min, std::int64_t max,
              std::int64_t& into, ReadContext& context, const std::type_info& type) {
    if (json.is_string() && !names.empty()) {
        const auto& text = json.get_ref<const std::string&>();
        for (const EnumEntry& entry : names)
            if (entry.name == text) {
                into = entry.value;
                return true;
            }
        context.Error("no " + context.TypeLabel(type) + " named '" + text + "'");
        return false;
    }
    // ReadInteger would refuse these too, but its message could not say that a name is accepted.
    if (!json.is_number()) {
        context.ExpectedKind(names.empty() ? "integer" : "integer or enumerator name", json);
        return false;
    }
    std::int64_t value = 0;
    if (!ReadInteger(json, min, max, value, context)) return false;
    if (!names.empty()) {
        bool known = false;
        for (const EnumEntry& entry : names) known = known || entry.value == value;
        if (!known) {
            context.Error("no " + context.TypeLabel(type) + " with value " + std::to_string(value));
            return false;
        }
    }
    into = value;
    return true;
}

void ReadString(const Json& json, std::string& into, ReadContext& context) {
    if (!json.is_string()) {
        context.ExpectedKind("string", json);
        return;
    }
    into = json.get<std::string>();
}

// The count may be at most 4, the size of the local buffer.
bool ReadFloats(const Json& json, std::size_t count, float* into, ReadContext& context) {
    const std::string expected = "an array of " + std::to_string(count) + " numbers";
    if (!json.is_array()) {
        context.ExpectedKind(expected, json);
        return false;
    }
    if (json.size() != count) {
        context.Error("expected " + expected + ", got " + std::to_string(json.size()));
        return false;
    }
    std::array<float, 4> values{};
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
        ReadContext::Step step(context, i);
        double value = 0;
        // ReadNumber stands left of the && so that it runs for every element: in ["a", 1, "b"]
        // both strings are reported, each at its own index.
        ok = ReadNumber(json[i], true, value, context) && ok;
        values[i] = static_cast<float>(value);
    }
    if (ok) std::copy_n(values.begin(), count, into);
    return ok;
}

// Only strings are tried as colours; any other kind goes to ReadFloats, which reports it if it is
// not an array of four numbers.
void ReadVector4(const Json& json, Vector4& into, ReadContext& context) {
    if (!json.is_string()) {
        ReadFloats(json, 4, glm::value_ptr(into), context);
        return;
    }
    if (!ParseHexColor(json.get_ref<const std::string&>(), into))
        context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + json.get<std::string>() +
                      "\"");
}

void ReadRotation(const Json& json, Quaternion& into, ReadContext& context) {
    Vector3 degrees(0.0f);
    if (ReadFloats(json, 3, glm::value_ptr(degrees), context)) into = Euler(degrees);
}

void ReadCurve(const Json& json, AnimationCurve& into, ReadContext& context) {
    // ReadValue checks for an array too, but without this return a wrong kind would leave keys
    // empty and replace the curve with an empty one.
    if (!json.is_array()) {
        context.ExpectedKind("an array of keyframes", json);
        return;
    }
    std::vector<Keyframe> keys;
    ReadValue(json, keys, context);
    AnimationCurve curve;
    for (const Keyframe& key : keys) curve.AddKey(key);
    into = curve;
}

void ReadGradient(const Json& json, Gradient& into, ReadContext& context) {
    // Starting from the current gradient keeps what the JSON leaves out: {"mode": "Fixed"} changes
    // the mode and keeps both key lists.
    GradientRecord record{into.ColorKeys(), into.AlphaKeys(), into.Mode()};
    ReadRecord(json, record, context);
    into = Gradient(std::move(record.colorKeys), std::move(record.alphaKeys), record.mode);
}

// Has three outcomes that ReadValue tells apart: null JSON gives no object with ok true, which
// clears the reference; a fault gives ok false, which keeps the old one; otherwise the object
// comes with a label for later messages.
ObjectTarget ResolveObject(const Json& json, ReadContext& context) {
    if (json.is_null()) return {};
    GameObject* root = nullptr;
    std::string templateId;
    std::string path;
    if (json.is_string()) {
        path = json.get<std::string>();
        root = context.TemplateRoot();
        templateId = context.TemplateId();
        if (!root) {
            context.Error("object path '" + path +
                          "' outside a template: name another template with {\"template\": id}");
            return {nullptr, false, {}};
        }
    } else if (json.is_object()) {
        // Faults are collected over all keys before returning, so one read reports every bad key.
        bool ok = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Step step(context, it.key());
            if (it.key() == "template" || it.key() == "path") {
                if (!it.value().is_string()) {
                    context.ExpectedKind("string", it.value());
                    ok = false;
                }
            } else {
                context.Error("unknown key '" + it.key() +
                              "' in a template reference (it takes template and path)");
                ok = false;
            }
        }
        if (!json.contains("template")) {
            context.Error("a template reference needs \"template\": id");
            return {nullptr, false, {}};
        }
        // Past this point both values are known to be strings; get<std::string> would throw on any
        // other kind.
        if (!ok) return {nullptr, false, {}};
        templateId = json["template"].get<std::string>();
        if (json.contains("path")) path = json["path"].get<std::string>();
        if (!context.Lookup()) {
            context.Error("template '" + templateId + "' cannot be resolved without the asset database");
            return {nullptr, false, {}};
        }
        std::string problem;
        root = context.Lookup()->FindTemplate(templateId, problem);
        if (!root) {
            context.Error(problem);
            return {nullptr, false, {}};
        }
    } else {
        context.ExpectedKind("an object path, {\"template\": id} or null", json);
        return {nullptr, false, {}};
    }
    GameObject* found = FindBelow(*root, path);
    if (!found) {
        context.Error("no object '" + path + "' in template '" + templateId + "'");
        return {nullptr, false, {}};
    }
    // Compares objects instead of paths, so "", "." and a missing path all get the root's label.
    const bool atRoot = found == root;
    return {found, true,
            atRoot ? "the root of template '" + templateId + "'"
                   : "object '" + path + "' of template '" + templateId + "'"};
}

// Needs a target that was found, since only then is the label filled.
void MissingComponent(ReadContext& context, const ObjectTarget& target, const std::type_info& component) {
    context.Error(target.label + " has no " + context.TypeLabel(component));
}

// Follows the same three outcomes as ResolveObject. The asset's type is not checked here;
// ReadValue does that with a dynamic_cast and calls WrongAssetType.
AssetTarget ResolveAsset(const Json& json, ReadContext& context) {
    if (json.is_null()) return {};
    if (!json.is_string()) {
        context.ExpectedKind("an asset id or null", json);
        return {nullptr, false};
    }
    const auto& id = json.get_ref<const std::string&>();
    if (!context.Lookup()) {
        context.Error("asset '" + id + "' cannot be resolved without the asset database");
        return {nullptr, false};
    }
    std::string problem;
    const DataAsset* asset = context.Lookup()->FindAsset(id, problem);
    if (!asset) {
        context.Error(problem);
        return {nullptr, false};
    }
    return {asset, true};
}

// typeid on the reference gives the asset's concrete type, not DataAsset, because the class is
// polymorphic.
void WrongAssetType(ReadContext& context, const DataAsset& asset, const std::type_info& expected) {
    context.Error("asset '" + asset.AssetId() + "' is a " + context.TypeLabel(typeid(asset)) + ", expected " +
                  context.TypeLabel(expected));
}

Json WriteFloat(float value) {
    // The double nearest to the float's shortest decimal form prints as that same form.
    std::array<char, 32> text{};
    // 0.1f widened directly would print as 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1 instead.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double widened = 0;
    std::from_chars(text.data(), written.ptr, widened);
    return Json(widened);
}

Json WriteFloats(std::span<const float> values) {
    Json out = Json::array();
    for (float v : values) out.push_back(WriteFloat(v));
    return out;
}

Json WriteRotation(Quaternion rotation) {
    // Angles come back from the quaternion with float noise (1e-13 for 0, 359.99998 for 0);
    // authored angles are whole degrees, so snap what is within a ten-thousandth of one.
    Vector3 degrees = EulerAngles(rotation);
    for (int i = 0; i < 3; ++i) {
        const float whole = std::round(degrees[i]);
        if (std::fabs(degrees[i] - whole) < 1e-4f) degrees[i] = whole;
        // Must follow the snap: 359.99998 first becomes 360 and only then 0. An angle such as 12.5
        // passes both steps unchanged.
        if (degrees[i] == 360.0f || degrees[i] == 0.0f) degrees[i] = 0.0f;  // also turns -0 into 0
    }
    return WriteFloats(std::span<const float>(glm::value_ptr(degrees), 3));
}

Json WriteCurve(const AnimationCurve& curve) {
    Json out = Json::array();
    for (const Keyframe& key : curve.Keys()) out.push_back(WriteRecord(key));
    return out;
}

// Uses the same record as ReadGradient, so the keys agree. The mode is written as an integer,
// which ReadEnum accepts as well as a name.
Json WriteGradient(const Gradient& gradient) {
    return WriteRecord(GradientRecord{gradient.ColorKeys(), gradient.AlphaKeys(), gradient.Mode()});
}

}  // namespace engine::detail

namespace engine {

namespace detail {

// A taken name keeps its first position, as emplace does not overwrite.
bool FieldIndex::Add(const std::string& name, std::size_t position) {
    return _positions.emplace(name, position).second;
}

std::size_t FieldIndex::Find(std::string_view name) const {
    const auto it = _positions.find(name);
    return it == _positions.end() ? npos : it->second;
}

void FieldList::Add(Field field) {
    // The position is the size before the push_back below, so the two must stay in this order.
    // Positions, unlike pointers, stay valid when the vector grows.
    const bool fresh = _index.Add(field.name, _fields.size());
    BRIMVALE_CHECK(fresh, "field '" + field.name + "' is described twice");
    _fields.push_back(std::move(field));
}

// The JSON must be an object, which ReadRecord checks first, and the record must be of the type
// the fields describe, since each reader casts the untyped address back to it.
void ReadListedFields(const Json& json, void* record, const FieldList& fields, const std::type_info& type,
                      ReadContext& context) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        ReadContext::Step step(context, it.key());
        if (const Field* field = fields.Find(it.key()))
            field->read(record, it.value(), context, *field);
        else if (context.UnknownFieldsAreErrors())
            UnknownField(context, type, it.key());
    }
}

}  // namespace detail

// The wording follows minIncluded: Range::From(0, 1) with 1.5 gives "must be from 0 to 1, got
// 1.5".
std::string Range::Fault(const std::string& written) const {
    auto text = [](double number) { return fmt::format("{}", number); };
    return std::string("must be ") +
           (minIncluded ? "from " + text(min) + " to " : "above " + text(min) + " and at most ") + text(max) +
           ", got " + written;
}

}  // namespace engine
