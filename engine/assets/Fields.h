#pragma once
// Fields: how a serialisable type lists its fields, once, for everything that reads or writes
// it — data assets and template components loaded from content, nested records, JsonUtility.
//
//   struct RecipesSO : engine::DataAsset {              // RecipesSO.h: FieldsFwd.h is enough
//       std::vector<const IngredientSO*> ingredients;
//       float price = 0;
//       static void Describe(engine::Fields<RecipesSO>& f);
//   };
//
//   void RecipesSO::Describe(engine::Fields<RecipesSO>& f) {   // RecipesSO.cpp includes this
//       f("ingredients", &RecipesSO::ingredients);
//       f("price", &RecipesSO::price);
//   }
//
// Describe is defined in the type's .cpp so that a header naming the type pulls in neither
// these templates nor JSON.
//
// A base whose fields its subclasses share writes its Describe as a template
// (`template <class Self> static void Describe(engine::Fields<Self>& f)`), and a subclass's
// Describe calls it first: members of a base may be listed for a derived type. Such a
// template may stay in the header with only FieldsFwd.h, as its calls wait for the subclass's
// Describe to be compiled. Types that cannot be edited get a `Description<T>` specialisation
// instead (as the curve keys below).
//
// A private member behind a getter and a setter is listed by the pair,
// `f("fillAmount", &Image::FillAmount, &Image::SetFillAmount)`: a read starts from the
// getter's value and hands the result to the setter, so the setter's rules (a clamp, a
// re-layout) hold for content too; a value that read with a fault is not handed over.
// `f.AfterRead(hook)` runs a hook after every read of a record, once its named fields are in,
// for what single fields cannot say: an order to restore, one field checked against another.
//
// A number field whose meaning bounds it (a time, a speed, a count, a gold amount) names its
// range, `f("levelTime", &LevelOptions::levelTime, Range::Positive(86400))`; for a vector of
// numbers the range holds for every element. A value outside is a fault at the field's pointer
// ("must be above 0 and at most 86400, got -1") and the field keeps its earlier value.
//
// Field types and their JSON:
//   bool, integers, float, double, std::string   as themselves (integers must be whole)
//   enums           an integer, or an enumerator name when the enum has names: an ADL function
//                   `EnumNames(E)` returning a range of EnumName<E>. Written as integers.
//   Vector2/3/4     arrays of 2/3/4 numbers; a Vector4 is also a Color, so it also takes
//                   "#RRGGBB" or "#RRGGBBAA"
//   Quaternion      an array of 3 Euler angles in degrees (engine::Euler); written as the
//                   angles in [0, 360) with float noise around whole degrees snapped away
//   AnimationCurve  an array of keyframes {"time", "value", "inTangent", "outTangent"}
//   Gradient        {"colorKeys": [{"color", "time"}], "alphaKeys": [{"alpha", "time"}], "mode"}
//   const A*        (A a DataAsset) an asset id, or null
//   Ref<GameObject>, Ref<C>
//                   an object path relative to the template's root ("Machines/Coffee"; "" or
//                   "." is the root), or {"template": id, "path": optional path} for an object
//                   of another template, or null. A component reference takes the first
//                   component of that type on the object. Written as null: a reference has no
//                   meaning outside the scene it points into.
//   std::vector<X>  an array of X
//   records         an object of the record's own fields (any type with a Describe)
//   Json            any JSON value, kept as it is
//   const Json*     the JSON value itself, in the document being read: for a reader that walks
//                   it later, while the document lives, without copying it. Written as a copy
// Reading a record overwrites only the fields the JSON names; a vector is replaced whole.
// Needs nlohmann_json, glm and the engine core.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

namespace engine {

// The element type of a std::vector field (void for anything else), for ranged vectors.
template <class V>
struct VectorElementOf {
    using type = void;
};
template <class E, class A>
struct VectorElementOf<std::vector<E, A>> {
    using type = E;
};

// Specialise with a static Describe(Fields<T>&) for types that cannot carry their own.
template <class T>
struct Description {};

// clang-format 14 lays requires-expressions and -clauses out badly.
// clang-format off
template <class T>
concept HasDescribe = requires(Fields<T>& f) { T::Describe(f); };
template <class T>
concept HasDescription = requires(Fields<T>& f) { Description<T>::Describe(f); };
template <class T>
concept Describable = std::is_class_v<T> && (HasDescribe<T> || HasDescription<T>);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };
// clang-format on

template <class V>
void ReadValue(const Json& json, V& into, ReadContext& context);
template <class V>
Json WriteValue(const V& value);

// The numbers a field may hold: from min (or just above it) up to max, both finite.
struct Range {
    double min = 0.0;
    double max = 0.0;
    bool minIncluded = true;

    // Above 0, for what must be there to work: a time, a speed, a target.
    static constexpr Range Positive(double max) { return {0.0, max, false}; }
    static constexpr Range From(double min, double max) { return {min, max, true}; }

    bool Contains(double value) const { return (minIncluded ? value >= min : value > min) && value <= max; }
    // "must be above 0 and at most 86400, got -1" for the value written as "-1"
    std::string Fault(const std::string& written) const;
};

template <class V>
concept RangedValue = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;

namespace detail {

// The names of one record type's fields, looked up by hash: a read looks up every key of the
// document.
class FieldIndex {
public:
    // False when the name is already taken.
    bool Add(const std::string& name, std::size_t position);
    // The position given for the name; npos when there is none.
    std::size_t Find(std::string_view name) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _positions;
};

// What a field reads and writes through, kept by value in the field: a data member pointer
// or a getter and setter pair, as bytes.
struct FieldAccess {
    alignas(std::max_align_t) unsigned char bytes[4 * sizeof(void*)];

    template <class A>
    static FieldAccess Of(const A& access) {
        static_assert(sizeof(A) <= sizeof(bytes) && std::is_trivially_copyable_v<A>);
        FieldAccess stored{};
        std::memcpy(stored.bytes, &access, sizeof(A));
        return stored;
    }
    template <class A>
    A As() const {
        A access;
        std::memcpy(&access, bytes, sizeof(A));
        return access;
    }
};

// One described field, whatever its record's type: plain functions of the record's address,
// so that a record type adds only the few small readers and writers of its own field types,
// and the list, the lookup and the walk over a document's keys exist once for all records.
struct Field {
    std::string name;
    void (*read)(void* record, const Json& json, ReadContext& context, const Field& field);
    Json (*write)(const void* record, const Field& field);
    FieldAccess access;
    Range range;
};

class FieldList {
public:
    const std::vector<Field>& List() const { return _fields; }
    const Field* Find(std::string_view name) const {
        const std::size_t position = _index.Find(name);
        return position == FieldIndex::npos ? nullptr : &_fields[position];
    }

protected:
    // A name described twice is a coding fault (BRIMVALE_CHECK).
    void Add(Field field);

private:
    std::vector<Field> _fields;
    FieldIndex _index;  // into _fields
};

// Every key of the object read into its field of `record` (of type `type`); a key the record
// has no field for is a fault when the context says so.
void ReadListedFields(const Json& json, void* record, const FieldList& fields, const std::type_info& type,
                      ReadContext& context);

}  // namespace detail

template <class T>
class Fields : public detail::FieldList {
public:
    using Field = detail::Field;

    // clang-format 14 lays requires-expressions and -clauses out badly.
    // clang-format off
    template <class C, class V>
        requires std::derived_from<T, C> && (!std::is_function_v<V>)
    Fields& operator()(std::string name, V C::*member) {
        Add({std::move(name), &ReadMember<C, V>, &WriteMember<C, V>, detail::FieldAccess::Of(member), {}});
        return *this;
    }

    template <class C, class V>
        requires std::derived_from<T, C> && (RangedValue<V> || RangedValue<typename VectorElementOf<V>::type>)
    Fields& operator()(std::string name, V C::*member, Range range) {
        Add({std::move(name), &ReadRangedMember<C, V>, &WriteMember<C, V>, detail::FieldAccess::Of(member), range});
        return *this;
    }

    template <class CG, class G, class CS, class S>
        requires std::derived_from<T, CG> && std::derived_from<T, CS> &&
                 std::same_as<std::remove_cvref_t<G>, std::remove_cvref_t<S>>
    Fields& operator()(std::string name, G (CG::*getter)() const, void (CS::*setter)(S)) {
        Add({std::move(name), &ReadProperty<CG, G, CS, S>, &WriteProperty<CG, G, CS, S>,
             detail::FieldAccess::Of(Property<CG, G, CS, S>{getter, setter}), {}});
        return *this;
    }
    // clang-format on

    // Faults the hook reports land at the record's pointer (Step deeper for a field's).
    Fields& AfterRead(std::function<void(T&, ReadContext&)> hook) {
        _afterRead.push_back(std::move(hook));
        return *this;
    }

    void RunAfterRead(T& object, ReadContext& context) const {
        for (const auto& hook : _afterRead) hook(object, context);
    }

private:
    template <class CG, class G, class CS, class S>
    struct Property {
        G (CG::*getter)() const;
        void (CS::*setter)(S);
    };

    template <class C, class V>
    static void ReadMember(void* record, const Json& json, ReadContext& context, const Field& field) {
        ReadValue(json, static_cast<T*>(record)->*field.access.template As<V C::*>(), context);
    }
    template <class C, class V>
    static void ReadRangedMember(void* record, const Json& json, ReadContext& context, const Field& field) {
        const auto member = field.access.template As<V C::*>();
        T& object = *static_cast<T*>(record);
        V value = object.*member;
        const std::size_t faultsBefore = context.Errors().size();
        ReadValue(json, value, context);
        if (context.Errors().size() != faultsBefore || !InRange(value, json, field.range, context)) return;
        object.*member = std::move(value);
    }
    template <class C, class V>
    static Json WriteMember(const void* record, const Field& field) {
        return WriteValue(static_cast<const T*>(record)->*field.access.template As<V C::*>());
    }
    template <class CG, class G, class CS, class S>
    static void ReadProperty(void* record, const Json& json, ReadContext& context, const Field& field) {
        using V = std::remove_cvref_t<G>;
        const auto property = field.access.template As<Property<CG, G, CS, S>>();
        T& object = *static_cast<T*>(record);
        V value = (object.*property.getter)();
        const std::size_t faultsBefore = context.Errors().size();
        ReadValue(json, value, context);
        if (context.Errors().size() == faultsBefore) (object.*property.setter)(std::move(value));
    }
    template <class CG, class G, class CS, class S>
    static Json WriteProperty(const void* record, const Field& field) {
        using V = std::remove_cvref_t<G>;
        const auto property = field.access.template As<Property<CG, G, CS, S>>();
        return WriteValue<V>((static_cast<const T*>(record)->*property.getter)());
    }

    // json is what value was read from, so a fault quotes the number as the content wrote it.
    template <class V>
    static bool InRange(const V& value, const Json& json, const Range& range, ReadContext& context) {
        if constexpr (RangedValue<V>) {
            if (range.Contains(static_cast<double>(value))) return true;
            context.Error(range.Fault(json.dump()));
            return false;
        } else {
            bool all = true;
            for (std::size_t i = 0; i < value.size(); ++i) {
                ReadContext::Step step(context, i);
                all = InRange(value[i], json[i], range, context) && all;
            }
            return all;
        }
    }

    std::vector<std::function<void(T&, ReadContext&)>> _afterRead;
};

// The description of T, built on first use and never changed afterwards. Kept for the whole
// process and never destroyed: it is read until the last record is, and no record type then
// needs code to take its description down.
template <Describable T>
const Fields<T>& FieldsOf() {
    static const Fields<T>& fields = *[] {
        auto* f = new Fields<T>;
        if constexpr (HasDescribe<T>)
            T::Describe(*f);
        else
            Description<T>::Describe(*f);
        return f;
    }();
    return fields;
}

template <>
struct Description<Keyframe> {
    static void Describe(Fields<Keyframe>& f) {
        f("time", &Keyframe::time);
        f("value", &Keyframe::value);
        f("inTangent", &Keyframe::inTangent);
        f("outTangent", &Keyframe::outTangent);
    }
};

template <>
struct Description<GradientColorKey> {
    static void Describe(Fields<GradientColorKey>& f) {
        f("color", &GradientColorKey::color);
        f("time", &GradientColorKey::time);
    }
};

template <>
struct Description<GradientAlphaKey> {
    static void Describe(Fields<GradientAlphaKey>& f) {
        f("alpha", &GradientAlphaKey::alpha);
        f("time", &GradientAlphaKey::time);
    }
};

constexpr std::array<EnumName<GradientMode>, 2> EnumNames(GradientMode) {
    return {{{GradientMode::Blend, "Blend"}, {GradientMode::Fixed, "Fixed"}}};
}

// The non-template halves of the readers and writers (Fields.cpp).
namespace detail {

template <class>
inline constexpr bool kUnsupportedField = false;

template <class T>
struct VectorTraits : std::false_type {};
template <class T, class A>
struct VectorTraits<std::vector<T, A>> : std::true_type {};

template <class T>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};

template <class I>
constexpr std::int64_t MinOf() {
    return static_cast<std::int64_t>(std::numeric_limits<I>::min());
}
template <class I>
constexpr std::int64_t MaxOf() {
    if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t))
        return std::numeric_limits<std::int64_t>::max();
    else
        return static_cast<std::int64_t>(std::numeric_limits<I>::max());
}

struct EnumEntry {
    std::int64_t value;
    std::string_view name;
};

// Where an object reference leads; `ok` is false when a fault has been reported.
struct ObjectTarget {
    GameObject* object = nullptr;
    bool ok = true;
    std::string label;  // "object 'Machines/Coffee' of template 'templates/level_01'"
};

struct AssetTarget {
    const DataAsset* asset = nullptr;
    bool ok = true;
};

void UnknownField(ReadContext& context, const std::type_info& record, const std::string& key);
bool ReadBool(const Json& json, bool& into, ReadContext& context);
bool ReadInteger(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& into,
                 ReadContext& context);
// With singlePrecision, only numbers a float can hold (up to rounding onto its largest value).
bool ReadNumber(const Json& json, bool singlePrecision, double& into, ReadContext& context);
bool ReadEnum(const Json& json, std::span<const EnumEntry> names, std::int64_t min, std::int64_t max,
              std::int64_t& into, ReadContext& context, const std::type_info& type);
void ReadString(const Json& json, std::string& into, ReadContext& context);
// Exactly `count` numbers; `into` is left alone on a fault.
bool ReadFloats(const Json& json, std::size_t count, float* into, ReadContext& context);
void ReadVector4(const Json& json, Vector4& into, ReadContext& context);
void ReadRotation(const Json& json, Quaternion& into, ReadContext& context);
void ReadCurve(const Json& json, AnimationCurve& into, ReadContext& context);
void ReadGradient(const Json& json, Gradient& into, ReadContext& context);
ObjectTarget ResolveObject(const Json& json, ReadContext& context);
void MissingComponent(ReadContext& context, const ObjectTarget& target, const std::type_info& component);
AssetTarget ResolveAsset(const Json& json, ReadContext& context);
void WrongAssetType(ReadContext& context, const DataAsset& asset, const std::type_info& expected);

// Shortest text that reads back as the same float.
Json WriteFloat(float value);
Json WriteFloats(std::span<const float> values);
Json WriteRotation(Quaternion rotation);
Json WriteCurve(const AnimationCurve& curve);
Json WriteGradient(const Gradient& gradient);

}  // namespace detail

template <Describable T>
void ReadRecord(const Json& json, T& into, ReadContext& context) {
    if (!json.is_object()) {
        context.ExpectedKind("object", json);
        return;
    }
    const Fields<T>& fields = FieldsOf<T>();
    detail::ReadListedFields(json, &into, fields, typeid(T), context);
    fields.RunAfterRead(into, context);
}

// The fields of any registered type: one without a Describe has none, so every key is unknown.
template <class T>
void ReadFields(const Json& json, T& into, ReadContext& context) {
    if constexpr (Describable<T>) {
        ReadRecord(json, into, context);
    } else if (!json.is_object()) {
        context.ExpectedKind("object", json);
    } else if (context.UnknownFieldsAreErrors()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Step step(context, it.key());
            detail::UnknownField(context, typeid(T), it.key());
        }
    }
}

template <Describable T>
Json WriteRecord(const T& value) {
    Json out = Json::object();
    for (const auto& field : FieldsOf<T>().List()) out[field.name] = field.write(&value, field);
    return out;
}

template <class V>
void ReadValue(const Json& json, V& into, ReadContext& context) {
    if constexpr (std::is_same_v<V, Json>) {
        into = json;
    } else if constexpr (std::is_same_v<V, const Json*>) {
        into = &json;
    } else if constexpr (std::is_same_v<V, bool>) {
        detail::ReadBool(json, into, context);
    } else if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        std::vector<detail::EnumEntry> names;
        if constexpr (NamedEnum<V>)
            for (const auto& entry : EnumNames(V{}))
                names.push_back({static_cast<std::int64_t>(entry.value), entry.name});
        std::int64_t value = 0;
        if (detail::ReadEnum(json, names, detail::MinOf<U>(), detail::MaxOf<U>(), value, context, typeid(V)))
            into = static_cast<V>(static_cast<U>(value));
    } else if constexpr (std::is_integral_v<V>) {
        std::int64_t value = 0;
        if (detail::ReadInteger(json, detail::MinOf<V>(), detail::MaxOf<V>(), value, context))
            into = static_cast<V>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        double value = 0;
        if (detail::ReadNumber(json, std::is_same_v<V, float>, value, context)) into = static_cast<V>(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        detail::ReadString(json, into, context);
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>) {
        detail::ReadFloats(json, static_cast<std::size_t>(V::length()), glm::value_ptr(into), context);
    } else if constexpr (std::is_same_v<V, Vector4>) {
        detail::ReadVector4(json, into, context);
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        detail::ReadRotation(json, into, context);
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        detail::ReadCurve(json, into, context);
    } else if constexpr (std::is_same_v<V, Gradient>) {
        detail::ReadGradient(json, into, context);
    } else if constexpr (detail::VectorTraits<V>::value) {
        if (!json.is_array()) {
            context.ExpectedKind("array", json);
            return;
        }
        V result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadContext::Step step(context, i);
            typename V::value_type element{};
            ReadValue(json[i], element, context);
            result.push_back(std::move(element));
        }
        into = std::move(result);
    } else if constexpr (detail::RefTraits<V>::value) {
        using C = typename detail::RefTraits<V>::Target;
        const detail::ObjectTarget target = detail::ResolveObject(json, context);
        if (!target.ok) return;
        if (!target.object) {
            into.Reset();
        } else if constexpr (std::is_same_v<C, GameObject>) {
            into = V(target.object);
        } else if (C* component = target.object->GetComponent<C>()) {
            into = V(component);
        } else {
            detail::MissingComponent(context, target, typeid(C));
        }
    } else if constexpr (std::is_pointer_v<V>) {
        using A = std::remove_pointer_t<V>;
        static_assert(std::is_const_v<A> && std::derived_from<std::remove_const_t<A>, DataAsset>,
                      "pointer fields hold data assets, as const T*");
        const detail::AssetTarget target = detail::ResolveAsset(json, context);
        if (!target.ok) return;
        if (!target.asset)
            into = nullptr;
        else if (A* typed = dynamic_cast<A*>(target.asset))
            into = typed;
        else
            detail::WrongAssetType(context, *target.asset, typeid(A));
    } else if constexpr (Describable<V>) {
        ReadRecord(json, into, context);
    } else {
        static_assert(detail::kUnsupportedField<V>, "this field type cannot be read from JSON");
    }
}

template <class V>
Json WriteValue(const V& value) {
    if constexpr (std::is_same_v<V, Json>) {
        return value;
    } else if constexpr (std::is_same_v<V, const Json*>) {
        return value ? *value : Json(nullptr);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                         std::is_same_v<V, Vector4>) {
        return detail::WriteFloats(
            std::span<const float>(glm::value_ptr(value), static_cast<std::size_t>(V::length())));
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return detail::WriteRotation(value);
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        return detail::WriteCurve(value);
    } else if constexpr (std::is_same_v<V, Gradient>) {
        return detail::WriteGradient(value);
    } else if constexpr (detail::VectorTraits<V>::value) {
        Json out = Json::array();
        for (const auto& element : value) out.push_back(WriteValue<typename V::value_type>(element));
        return out;
    } else if constexpr (detail::RefTraits<V>::value) {
        return Json(nullptr);
    } else if constexpr (std::is_pointer_v<V>) {
        return value ? Json(value->AssetId()) : Json(nullptr);
    } else if constexpr (Describable<V>) {
        return WriteRecord(value);
    } else {
        static_assert(detail::kUnsupportedField<V>, "this field type cannot be written as JSON");
    }
}

}  // namespace engine
