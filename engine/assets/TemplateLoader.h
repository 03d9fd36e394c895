#pragma once
// TemplateLoader: turns template JSON ("prefabs") into object trees in the template store,
// in the two passes the asset database runs over all content: Build makes every object with
// its pose, flags and default-constructed components; FillComponents, once every template and
// asset of the load exists, reads the components' fields so that references may point
// forward and across files. One loader serves one load; it keeps pointers into the parsed
// files, which must outlive it.
//
// A template file: {"template": "templates/level_01", "objects": [ ...flat list... ]}.
// Each object: {"name", "parent", "position", "rotation", "scale", "active", "layer", "tag",
// "components": {"TypeName": {fields}}}. The first object is the root; the others name their
// parent by a path from the root ("Machines" or "Machines/Coffee"; "" or "." is the root),
// in any order. Siblings keep the list's order. Names may not contain '/'. A path that fits
// several objects means the first in list order. One component of each type per object.

#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/ReadContext.h"

namespace engine {

class AssetDatabase;
class GameObject;
class LoadReport;
class Scene;

class TemplateLoader {
public:
    TemplateLoader(Scene& store, const ComponentTypes& types);

    // Pass 1. Returns the root, or null when the template has no usable root object.
    GameObject* Build(const Json& json, const std::string& file, const std::string& id, LoadReport& report);
    // Pass 2: references resolve against `lookup`.
    void FillComponents(const ContentLookup& lookup, LoadReport& report);
    // The components' own checks, after pass 2.
    void Validate(const AssetDatabase& database, LoadReport& report) const;

private:
    struct PendingComponent {
        Component* component;
        const ComponentType* type;
        const Json* fields;
        std::string pointer;
    };
    struct PendingTemplate {
        std::string file;
        std::string id;
        GameObject* root;
        std::vector<PendingComponent> components;
    };

    Scene& _store;
    const ComponentTypes& _types;
    std::vector<PendingTemplate> _pending;
};

}  // namespace engine
