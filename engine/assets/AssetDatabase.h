#pragma once
// AssetDatabase: every data asset and every template of the game, loaded from content JSON
// and checked before the game starts. Assets are owned here, never change after loading and
// are handed out as const pointers; templates are object trees in a dormant scene (no
// lifecycle calls) that Scene::Instantiate copies into the live scene.
//
// Content files (all *.json under the content root, in path order) are one of:
//   an asset           {"id": "recipes/pancake_honey", "type": "RecipesSO", "fields": {...}}
//   a list of assets   {"assets": [ {"id": ..., "type": ..., "fields": ...}, ... ]}
//   a template         {"template": "templates/level_01", "objects": [...]}  (see TemplateLoader.h)
// Asset and template ids share one namespace. "fields" holds the type's described fields
// (engine/assets/Fields.h); fields it leaves out keep the type's defaults.
//
// Loading runs in passes so that references may point forward and across files: pass 1
// makes every asset and every template tree with default components, pass 2 fills every
// field, then each asset's Validate and each component's Validate add their own checks.
// Every fault is collected in the LoadReport; a database whose report has faults is
// incomplete and the game must not start with it.
//
//   AssetDatabase db;                         // registering includes AssetTypes.h / ComponentTypes.h
//   db.assetTypes().Register<RecipesSO>("RecipesSO");
//   db.componentTypes().Register<ProductMachine>("ProductMachine");
//   LoadReport report = db.LoadDirectory("content");
//   if (!report.Ok()) return ReportContentErrors(report, std::cerr);

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/LoadReport.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Scene.h"

namespace engine {

// The registries are held, not included: only the files that register types need their
// templates (and the field readers behind them), not every user of the database.
class AssetTypes;
class ComponentTypes;
class TemplateLoader;
struct AssetType;

struct ContentFile {
    std::string path;  // as fault lines name it
    std::string text;
};

class AssetDatabase final : public ContentLookup {
public:
    AssetDatabase();
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    AssetTypes& assetTypes() { return *_assetTypes; }
    ComponentTypes& componentTypes() { return *_componentTypes; }

    // Every *.json below root, sorted by path; file names in faults start with root as given.
    LoadReport LoadDirectory(const std::filesystem::path& root);
    // The files in the order given. Ids of earlier loads stay visible to later ones.
    LoadReport Load(const std::vector<ContentFile>& files);

    // Null when there is no such asset or it is not a T.
    template <class T>
    const T* Get(std::string_view id) const;
    // Every asset that is a T (or derives from it), in load order.
    template <class T>
    std::vector<const T*> FindAll() const;

    // The root object of a template; null when there is none.
    GameObject* Template(std::string_view id) const;
    Scene& Templates() { return _templates; }
    const Scene& Templates() const { return _templates; }

    // ContentLookup: what field references resolve against (also usable by JsonUtility).
    const DataAsset* FindAsset(std::string_view id, std::string& problem) const override;
    GameObject* FindTemplate(std::string_view id, std::string& problem) const override;
    std::string RegisteredName(const std::type_info& type) const override;

private:
    struct PendingAsset {
        DataAsset* asset;
        const AssetType* type;
        const Json* fields;  // null when the asset names none
        std::string file;
        std::string pointer;  // of the asset entry
    };

    void DeclareFile(const Json& json, const std::string& file, TemplateLoader& templates, LoadReport& report,
                     std::vector<PendingAsset>& pending);
    void DeclareAsset(const Json& json, const std::string& file, const std::string& pointer,
                      LoadReport& report, std::vector<PendingAsset>& pending);
    void DeclareTemplate(const Json& json, const std::string& file, TemplateLoader& templates,
                         LoadReport& report);
    // Claims an id for `file`; false (with a fault) when another entry has it.
    bool ClaimId(const std::string& id, const std::string& file, const std::string& pointer,
                 LoadReport& report);

    std::unique_ptr<AssetTypes> _assetTypes;
    std::unique_ptr<ComponentTypes> _componentTypes;
    Scene _templates{"Templates", true};
    std::vector<std::unique_ptr<DataAsset>> _assets;  // load order
    std::map<std::string, const DataAsset*, std::less<>> _assetsById;
    std::map<std::string, GameObject*, std::less<>> _templatesById;
    std::map<std::string, std::string, std::less<>> _declaredIn;  // every claimed id → its file
    std::set<std::string, std::less<>> _failed;                   // claimed ids that could not be made
};

template <class T>
const T* AssetDatabase::Get(std::string_view id) const {
    const auto it = _assetsById.find(id);
    return it == _assetsById.end() ? nullptr : dynamic_cast<const T*>(it->second);
}

template <class T>
std::vector<const T*> AssetDatabase::FindAll() const {
    std::vector<const T*> result;
    for (const auto& asset : _assets)
        if (const auto* t = dynamic_cast<const T*>(asset.get())) result.push_back(t);
    return result;
}

}  // namespace engine
