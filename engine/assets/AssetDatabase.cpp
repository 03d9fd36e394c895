/*
 * Carries content from file text to filled and validated assets and template trees, gathering
 * faults in a LoadReport instead of stopping at the first. LoadDirectory reads the files and hands
 * them to Load, which parses them in parallel and then declares, fills and validates on the
 * calling thread. DeclareFile sends each parsed file to DeclareAsset or DeclareTemplate; both
 * claim ids through ClaimId before the field pass starts, so a reference can resolve whatever the
 * file order. Pending entries point into the parsed JSON, which must therefore outlive that pass.
 */
#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/JsonNesting.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

// One file's parse result. While ok is false, Load passes the file over and json is not used.
struct ParsedFile {
    std::string path;
    Json json;
    bool ok = false;
};

// Runs for several files at once, so it must touch nothing but its own file and the report it was
// given.
ParsedFile Parse(const ContentFile& file, LoadReport& report) {
    ParsedFile parsed{file.path, {}, false};
    const JsonParseResult result = ParseJson(file.text, parsed.json);
    if (result.tooDeep) {
        report.Add(file.path, *result.tooDeep, TooDeepMessage(*result.tooDeep));
    } else if (!result.parseError.empty()) {
        // nlohmann's message says "parse error at line L, column C: ..." or, for a number beyond a
        // double, "number overflow parsing '1e400'" (placed by its pointer); drop its tag, keep a
        // token short.
        std::string message = result.parseError;
        if (const auto tagEnd = message.find("] ");
            message.starts_with("[json.exception") && tagEnd != std::string::npos)
            message.erase(0, tagEnd + 2);
        constexpr std::size_t kLongest = 200;
        if (message.size() > kLongest) message = message.substr(0, kLongest) + "...";
        report.Add(file.path, result.parseErrorAt, "invalid JSON: " + message);
    } else {
        parsed.ok = true;
    }
    return parsed;
}

// Needs a JSON object, since key() throws on the iterator of an array; callers check that first.
// An unknown key adds a fault but does not stop the entry from being declared.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> allowed, std::string_view what,
               const std::string& file, const std::string& pointer, LoadReport& report) {
    for (auto it = json.begin(); it != json.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            report.Add(file, pointer + PointerToken(it.key()),
                       "unknown key '" + it.key() + "' (" + std::string(what) + ")");
}

// The string under `key`, or null with a fault when it is missing, not a string or empty.
const std::string* RequiredString(const Json& json, const char* key, std::string_view owner,
                                  const std::string& file, const std::string& pointer, LoadReport& report) {
    const auto it = json.find(key);
    if (it == json.end()) {
        // A missing key has no place of its own, so the fault points at the owner; the faults
        // below point at the key.
        report.Add(file, pointer, std::string(owner) + " needs \"" + key + "\"");
        return nullptr;
    }
    if (!it->is_string()) {
        report.Add(file, pointer + "/" + key, "expected string, got " + std::string(KindName(*it)));
        return nullptr;
    }
    if (it->get_ref<const std::string&>().empty()) {
        report.Add(file, pointer + "/" + key, std::string("\"") + key + "\" cannot be empty");
        return nullptr;
    }
    // The string still belongs to the parsed tree, so the pointer is good only while that tree
    // lives.
    return &it->get_ref<const std::string&>();
}

}  // namespace

AssetDatabase::AssetDatabase()
    : _assetTypes(std::make_unique<AssetTypes>()), _componentTypes(std::make_unique<ComponentTypes>()) {}
// Defined here because unique_ptr needs the complete registry types to delete them, and the header
// only declares them.
AssetDatabase::~AssetDatabase() = default;

LoadReport AssetDatabase::LoadDirectory(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        LoadReport report;
        report.Add(root.generic_string(), "", "no content directory here");
        return report;
    }
    std::vector<fs::path> paths;
    LoadReport unreadable;
    // With an error code the walk does not throw: a failure ends the loop, and the files found up
    // to then are still loaded.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        // A link that leads nowhere, or round in a loop, is a fault of its own, not the end of the load.
        std::error_code entryError;
        // A plain directory whose name ends in .json matches none of these branches and is passed
        // over without a fault.
        if (it->is_regular_file(entryError))
            paths.push_back(it->path());
        else if (entryError)
            unreadable.Add(it->path().generic_string(), "", "cannot read the file: " + entryError.message());
        else if (it->is_symlink(entryError))
            unreadable.Add(it->path().generic_string(), "", "cannot read the file: the link leads nowhere");
    }
    // Directory order is unspecified. Sorting fixes the load order, and with it which of two
    // entries with the same id keeps it.
    std::sort(paths.begin(), paths.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });

    if (error)
        unreadable.Add(root.generic_string(), "", "cannot list the content directory: " + error.message());
    std::vector<ContentFile> files;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file sets the fail bit on text, not on in, so it passes this check and reaches
        // the parser as an empty string.
        if (!in) {
            unreadable.Add(path.generic_string(), "", "cannot read the file");
            continue;
        }
        files.push_back({path.generic_string(), text.str()});
    }
    LoadReport report = Load(files);
    // Joined after Load has sorted its faults, because Load's order map knows only the files it
    // was given.
    report.errors.insert(report.errors.begin(), unreadable.errors.begin(), unreadable.errors.end());
    return report;
}

LoadReport AssetDatabase::Load(const std::vector<ContentFile>& files) {
    // Files parse apart from each other, on a few threads; their faults join in file order.
    std::vector<ParsedFile> parsed(files.size());
    // One report per file, sized before the threads start: each task writes only its own slots, so
    // no lock is needed.
    std::vector<LoadReport> parseReports(files.size());
    ParallelFor(files.size(), [&](std::size_t i) { parsed[i] = Parse(files[i], parseReports[i]); });
    LoadReport report;
    for (LoadReport& fileReport : parseReports)
        for (ContentError& error : fileReport.errors) report.errors.push_back(std::move(error));

    TemplateLoader templates(_templates, *_componentTypes);
    std::vector<PendingAsset> pending;
    // A file that did not parse claims no ids, so references to its content are reported as
    // unknown ids on top of the parse fault.
    for (const ParsedFile& file : parsed)
        if (file.ok) DeclareFile(file.json, file.path, templates, report, pending);

    // Assets from all files exist by now, but one later in the list still has its default fields.
    // Reading may therefore keep a pointer to a referenced asset but not rely on its contents;
    // checks that do belong in Validate, which waits for the loop below.
    for (const PendingAsset& p : pending) {
        if (!p.fields) continue;
        ReadContext context(p.pointer + "/fields", this);
        p.type->read(*p.asset, *p.fields, context);
        context.MoveErrorsTo(report, p.file);
    }
    templates.FillComponents(*this, report);

    // Assets with field faults or without "fields" are validated too, so Validate must cope with
    // default values.
    for (const PendingAsset& p : pending) {
        ValidationContext context(*this, report, p.file, p.pointer + "/fields");
        p.asset->Validate(context);
    }
    templates.Validate(*this, report);

    // Passes interleave files; a designer reads faults file by file.
    std::unordered_map<std::string, std::size_t> order;
    for (std::size_t i = 0; i < files.size(); ++i) order.emplace(files[i].path, i);
    // With a.json at 0 and b.json at 1, faults found in the order b, a, b come out as a, b, b. The
    // stable sort keeps the two from b.json in the order the passes found them.
    std::stable_sort(
        report.errors.begin(), report.errors.end(),
        [&](const ContentError& a, const ContentError& b) { return order[a.file] < order[b.file]; });
    // Nothing points into the trees any more; freeing them is a good part of their cost.
    ParallelFor(parsed.size(), [&](std::size_t i) { parsed[i].json = nullptr; });
    return report;
}

// The first matching key decides the kind: "assets", then "template", then "id" or "type". A file
// with both "template" and "id" is a template, and its "id" is then reported as an unknown key.
// Either of "id" and "type" is enough for an asset, so the fault can name the one that is missing.
void AssetDatabase::DeclareFile(const Json& json, const std::string& file, TemplateLoader& templates,
                                LoadReport& report, std::vector<PendingAsset>& pending) {
    if (json.is_object() && json.contains("assets")) {
        CheckKeys(json, {"assets"}, "a list of assets has only \"assets\"", file, "", report);
        const Json& list = json["assets"];
        if (!list.is_array()) {
            report.Add(file, "/assets", "expected array, got " + std::string(KindName(list)));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            DeclareAsset(list[i], file, "/assets/" + std::to_string(i), report, pending);
    } else if (json.is_object() && json.contains("template")) {
        DeclareTemplate(json, file, templates, report);
    } else if (json.is_object() && (json.contains("id") || json.contains("type"))) {
        DeclareAsset(json, file, "", report, pending);
    } else {
        report.Add(
            file, "",
            "expected an asset {\"id\", \"type\", \"fields\"}, a list {\"assets\": [...]} or a template "
            "{\"template\", \"objects\"}");
    }
}

// The key, id and type checks all run before the first return that depends on them, so one load
// shows all their faults. The pointer is empty for a file that is a single asset, and "/assets/2"
// for the third entry of a list.
void AssetDatabase::DeclareAsset(const Json& json, const std::string& file, const std::string& pointer,
                                 LoadReport& report, std::vector<PendingAsset>& pending) {
    if (!json.is_object()) {
        report.Add(file, pointer, "expected an asset object, got " + std::string(KindName(json)));
        return;
    }
    CheckKeys(json, {"id", "type", "fields"}, "an asset has id, type and fields", file, pointer, report);
    const std::string* id = RequiredString(json, "id", "an asset", file, pointer, report);
    const std::string* typeName = RequiredString(json, "type", "an asset", file, pointer, report);
    const AssetType* type = typeName ? _assetTypes->Find(*typeName) : nullptr;
    if (typeName && !type) report.Add(file, pointer + "/type", "unknown asset type '" + *typeName + "'");
    // A duplicate is dropped here and not marked as failed, because the id belongs to the earlier
    // entry.
    if (!id || !ClaimId(*id, file, pointer + "/id", report)) return;
    if (!type) {
        // The id stays claimed though no asset was made, so references to it say that it failed to
        // load, not that it does not exist.
        _failed.insert(*id);
        return;
    }
    std::unique_ptr<DataAsset> asset = type->create();
    asset->SetAssetId(*id);
    const auto fields = json.find("fields");
    // The raw pointer stays valid when the unique_ptr moves into _assets below and when that
    // vector grows, since the asset itself does not move.
    pending.push_back({asset.get(), type, fields == json.end() ? nullptr : &*fields, file, pointer});
    _assetsById.emplace(*id, asset.get());
    _assets.push_back(std::move(asset));
}

void AssetDatabase::DeclareTemplate(const Json& json, const std::string& file, TemplateLoader& templates,
                                    LoadReport& report) {
    CheckKeys(json, {"template", "objects"}, "a template has template and objects", file, "", report);
    const std::string* id = RequiredString(json, "template", "a template", file, "", report);
    const bool claimed = id && ClaimId(*id, file, "/template", report);
    // Built even without a usable id, so that its objects' faults are found in this run too;
    // such a tree stays in the store unnamed, and the report already says not to start.
    GameObject* root = templates.Build(json, file, id ? *id : std::string(), report);
    // Without a claim the id is unusable or belongs to another entry, which must not be marked as
    // failed on this one's account.
    if (!claimed) return;
    if (root)
        _templatesById.emplace(*id, root);
    else
        _failed.insert(*id);
}

bool AssetDatabase::ClaimId(const std::string& id, const std::string& file, const std::string& pointer,
                            LoadReport& report) {
    // emplace leaves an existing entry alone, so it->second names the file that claimed the id
    // first. Claims last as long as the database: loading the same file twice reports its ids as
    // duplicates.
    const auto [it, fresh] = _declaredIn.emplace(id, file);
    if (!fresh) report.Add(file, pointer, "duplicate id '" + id + "' (also declared in " + it->second + ")");
    return fresh;
}

GameObject* AssetDatabase::Template(std::string_view id) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = _templatesById.find(id);
    return it == _templatesById.end() ? nullptr : it->second;
}

// Sets problem only when it returns null; on success the caller's string is left as it was. An id
// of the wrong kind gets its own message, which for a template shows the reference form to write
// instead.
const DataAsset* AssetDatabase::FindAsset(std::string_view id, std::string& problem) const {
    if (const auto it = _assetsById.find(id); it != _assetsById.end()) return it->second;
    if (_failed.contains(id))
        problem = fmt::format("asset '{}' failed to load", id);
    else if (_templatesById.contains(id))
        problem =
            fmt::format("'{0}' is a template, not an asset: refer to it as {{\"template\": \"{0}\"}}", id);
    else
        problem = fmt::format("no asset '{}'", id);
    return nullptr;
}

// The counterpart of FindAsset, with the same rule for problem.
GameObject* AssetDatabase::FindTemplate(std::string_view id, std::string& problem) const {
    if (GameObject* root = Template(id)) return root;
    if (_failed.contains(id))
        problem = fmt::format("template '{}' failed to load", id);
    else if (_assetsById.contains(id))
        problem = fmt::format("'{}' is an asset, not a template", id);
    else
        problem = fmt::format("no template '{}'", id);
    return nullptr;
}

// Asks the asset registry first, then the components; a type in neither gives an empty string.
std::string AssetDatabase::RegisteredName(const std::type_info& type) const {
    if (const AssetType* asset = _assetTypes->Find(type)) return asset->name;
    if (const ComponentType* component = _componentTypes->Find(type)) return component->name;
    return {};
}

}  // namespace engine
