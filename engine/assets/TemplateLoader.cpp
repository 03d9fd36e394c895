/*
 * Builds templates from JSON in stages. Build reads the object entries, settles every parent,
 * creates and parents the objects, then adds their components without reading their values.
 * FillComponents reads those values later, when a lookup is at hand, and Validate checks the
 * results. The pending list links the stages: it holds pointers into the JSON given to Build, so
 * that JSON must stay alive and unchanged until FillComponents has run.
 */
#include "engine/assets/TemplateLoader.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/LoadReport.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// One entry of a template's "objects" list, read with the same field readers as components.
struct ObjectEntry {
    std::string name;
    std::string parent;
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1.0f};
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    const Json* components = nullptr;  // walked once the objects exist

    static void Describe(Fields<ObjectEntry>& f) {
        f("name", &ObjectEntry::name);
        f("parent", &ObjectEntry::parent);
        f("position", &ObjectEntry::position);
        f("rotation", &ObjectEntry::rotation);
        f("scale", &ObjectEntry::scale);
        f("active", &ObjectEntry::active);
        f("layer", &ObjectEntry::layer);
        f("tag", &ObjectEntry::tag);
        f("components", &ObjectEntry::components);
    }
};

// An object with either form hangs directly under the root, and the root itself may carry no
// other.
bool IsRootPath(std::string_view path) {
    return path.empty() || path == ".";
}

// "a/b" gives "a" and "b", as views into the path. A stray slash gives an empty segment, as in
// "a/", which matches nothing because a usable object has a non-empty name.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    if (IsRootPath(path)) return segments;
    while (true) {
        const auto slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return segments;
        path = path.substr(slash + 1);
    }
}

// Finds each object's parent by walking its parent path from the root through the objects'
// names. Parents may come later in the list, so an object's own parent is resolved on demand;
// meeting an object that is still being resolved means its parents loop back onto it.
class ParentResolver {
public:
    // Stands at the same index as its entry in the file's list; parent is such an index too, with
    // 0 for the root.
    struct Object {
        bool usable = false;
        std::string name;
        std::string parentPath;
        std::size_t parent = 0;
        enum class State { Unresolved, Resolving, Resolved } state = State::Unresolved;
    };

    ParentResolver(std::vector<Object>& objects, std::string file, LoadReport& report)
        : _objects(objects), _file(std::move(file)), _report(report) {
        // Starts at 1 because paths begin below the root and never name it. The map's keys are
        // views of the names in the list, so the list must not be resized or renamed while the
        // resolver lives.
        for (std::size_t j = 1; j < _objects.size(); ++j)
            if (_objects[j].usable) _named[_objects[j].name].push_back(j);
    }

    // Returns the index of the object's parent. Take 1 "b" with parent "a" and 2 "a" with no
    // parent: resolving 1 looks up "a", resolves 2 first, gets 0, which equals current, and so
    // settles on 2.
    std::size_t Resolve(std::size_t index) {
        Object& object = _objects[index];
        if (object.state == Object::State::Resolved) return object.parent;
        // Set before the walk so that a nested call coming back to this object sees it and does
        // not recurse forever.
        object.state = Object::State::Resolving;
        std::size_t current = 0;
        for (std::string_view segment : Segments(object.parentPath)) {
            std::optional<std::size_t> found;
            bool loops = false;
            bool loopsOntoItself = true;
            const auto named = _named.find(segment);
            const std::vector<std::size_t> none;
            for (const std::size_t j : named == _named.end() ? none : named->second) {
                // The first match in list order wins when siblings share a name.
                if (found) break;
                // A candidate still being resolved is passed over, not an immediate fault: an "a"
                // with parent "a" may still find another "a" under the root.
                if (_objects[j].state == Object::State::Resolving) {
                    loops = true;
                    loopsOntoItself = loopsOntoItself && j == index;
                } else if (Resolve(j) == current) {
                    found = j;
                }
            }
            // With 1 "a" under "b" and 2 "b" under "a", the walk from 1 reaches 2, which finds 1
            // still resolving. The cycle is reported at 2, which goes under the root; 1 then finds
            // 2 there, so one loop gives one fault.
            if (!found) {
                Fault(index, !loops ? "no parent '" + object.parentPath + "' in the template"
                             : loopsOntoItself
                                 ? "object '" + object.name + "' is its own parent"
                                 : "parent '" + object.parentPath + "' makes a cycle of parents");
                current = 0;  // hang it under the root so that the rest of the template still loads
                break;
            }
            // The next segment must be a child of the object just found, so "a/b" accepts only a
            // "b" whose parent is that "a".
            current = *found;
        }
        object.parent = current;
        object.state = Object::State::Resolved;
        return current;
    }

private:
    void Fault(std::size_t index, std::string message) {
        _report.Add(_file, "/objects/" + std::to_string(index) + "/parent", std::move(message));
    }

    std::vector<Object>& _objects;
    std::string _file;
    LoadReport& _report;
    // The usable objects of each name, in list order: a path's segment is looked up, not searched.
    std::unordered_map<std::string_view, std::vector<std::size_t>> _named;
};

bool CheckName(const Json& json, const std::string& name, ReadContext& context) {
    // Reported at the object itself, as there is no name value to point to; the later faults point
    // at "/name".
    if (!json.contains("name")) {
        context.Error("an object needs a \"name\"");
        return false;
    }
    ReadContext::Step step(context, "name");
    if (!json["name"].is_string()) return false;  // already reported by the reader
    if (name.empty()) {
        context.Error("an object name cannot be empty");
        return false;
    }
    // Segments would split such a name, so no parent path could ever reach the object.
    if (name.find('/') != std::string::npos) {
        context.Error("object name '" + name + "' contains '/', which separates path names");
        return false;
    }
    return true;
}

}  // namespace

TemplateLoader::TemplateLoader(Scene& store, const ComponentTypes& types) : _store(store), _types(types) {}

GameObject* TemplateLoader::Build(const Json& json, const std::string& file, const std::string& id,
                                  LoadReport& report) {
    const auto objectsIt = json.find("objects");
    if (objectsIt == json.end() || !objectsIt->is_array() || objectsIt->empty()) {
        // The pointer is empty when the key is absent, and "/objects" when its value is of the
        // wrong kind or empty.
        report.Add(file, objectsIt == json.end() ? "" : "/objects",
                   "a template needs a non-empty \"objects\" list");
        return nullptr;
    }
    const Json& objects = *objectsIt;
    ReadContext context("/objects");
    // Both lists get a slot for each element, even a faulty one, so an index means the same object
    // in the file, the entries, the plan and the created list.
    std::vector<ObjectEntry> entries(objects.size());
    std::vector<ParentResolver::Object> plan(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ReadContext::Step step(context, i);
        const Json& object = objects[i];
        if (!object.is_object()) {
            context.ExpectedKind("object", object);
            // The slot stays unusable, and the later passes skip it.
            continue;
        }
        ReadRecord(object, entries[i], context);
        // Checked here because the pass that adds components skips a value of the wrong kind
        // without a word.
        if (object.contains("components") && !object["components"].is_object()) {
            ReadContext::Step into(context, "components");
            context.ExpectedKind("an object of components by type name", object["components"]);
        }
        plan[i].usable = CheckName(object, entries[i].name, context);
        plan[i].name = entries[i].name;
        plan[i].parentPath = entries[i].parent;
    }
    // This is reported, but the root stays usable and its parent path is ignored, so the remaining
    // faults are still found.
    if (plan[0].usable && !IsRootPath(entries[0].parent)) {
        ReadContext::Step first(context, std::size_t{0});
        ReadContext::Step parent(context, "parent");
        context.Error("the first object is the template's root and has no parent");
    }
    // Done before the early return, so the faults are kept even when there is no root to build on.
    context.MoveErrorsTo(report, file);
    // Without a root nothing can be parented; leaving here means no object has been created in the
    // store yet.
    if (!plan[0].usable) return nullptr;

    plan[0].state = ParentResolver::Object::State::Resolved;
    ParentResolver resolver(plan, file, report);
    for (std::size_t i = 1; i < plan.size(); ++i)
        if (plan[i].usable) resolver.Resolve(i);

    std::vector<GameObject*> created(objects.size(), nullptr);
    // All objects are created before any is parented, since a parent may come later in the list.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!plan[i].usable) continue;
        const ObjectEntry& entry = entries[i];
        GameObject& object = _store.CreateObject(entry.name);
        Transform& t = object.transform();
        t.SetLocalPosition(entry.position);
        t.SetLocalRotation(entry.rotation);
        t.SetLocalScale(entry.scale);
        object.SetActive(entry.active);
        object.SetLayer(entry.layer);
        object.SetTag(entry.tag);
        // Skipped slots stay null. A parent index never lands on one: it is 0, or an object from
        // the resolver's map, which holds usable ones only.
        created[i] = &object;
    }
    // Parenting in list order keeps siblings in the order the file lists them.
    for (std::size_t i = 1; i < objects.size(); ++i)
        if (created[i]) created[i]->transform().SetParent(&created[plan[i].parent]->transform(), false);

    PendingTemplate pending{file, id, created[0], {}};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!created[i]) continue;
        const Json* components = entries[i].components;
        if (!components || !components->is_object()) continue;
        for (auto it = components->begin(); it != components->end(); ++it) {
            const std::string pointer =
                "/objects/" + std::to_string(i) + "/components" + PointerToken(it.key());
            const ComponentType* type = _types.Find(it.key());
            if (!type) {
                report.Add(file, pointer, "unknown component type '" + it.key() + "'");
                // Only this component is dropped; the object and its other components are still
                // built.
                continue;
            }
            Component& component = type->add(*created[i]);
            // The pointer text is stored with the component because the path that led here is gone
            // when its fields are read.
            pending.components.push_back({&component, type, &it.value(), pointer});
        }
    }
    GameObject* root = pending.root;
    _pending.push_back(std::move(pending));
    return root;
}

// Each component gets a fresh context that starts at its stored pointer, so its faults name their
// full place in the file. The pending list is kept, as Validate walks it too.
void TemplateLoader::FillComponents(const ContentLookup& lookup, LoadReport& report) {
    for (const PendingTemplate& t : _pending)
        for (const PendingComponent& c : t.components) {
            ReadContext context(c.pointer, &lookup);
            context.SetTemplate(t.root, t.id);
            c.type->read(*c.component, *c.fields, context);
            context.MoveErrorsTo(report, t.file);
        }
}

// Meant to run after FillComponents; before that the components do not yet hold the file's values.
// Types without a validate function are skipped.
void TemplateLoader::Validate(const AssetDatabase& database, LoadReport& report) const {
    for (const PendingTemplate& t : _pending)
        for (const PendingComponent& c : t.components)
            if (c.type->validate) {
                ValidationContext context(database, report, t.file, c.pointer);
                c.type->validate(*c.component, context);
            }
}

}  // namespace engine
