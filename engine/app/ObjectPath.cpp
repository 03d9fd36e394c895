/*
 * Finds scene objects by a path of names and judges whether a path can occur at all. Parse
 * separates the optional #N from the path, Split cuts the path into names, and FindAll walks the
 * scene comparing each object's ancestor chain with them. ContentCanShow runs the same search over
 * the templates and, where that fails, joins pieces of several templates.
 */
#include "engine/app/ObjectPath.h"

#include <charconv>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// The views point into the caller's text, which must outlive them. Empty parts are kept: "A//B"
// gives three names, the middle one empty.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return names;
        start = slash + 1;
    }
}

// Whether the object and its ancestors carry names[0..count), the last name on the object.
bool EndsWith(const Transform& object, const std::vector<std::string_view>& names, std::size_t count) {
    const Transform* t = &object;
    // Compares from the object upwards; running out of ancestors before names is a mismatch.
    for (std::size_t i = count; i-- > 0; t = t->Parent())
        if (!t || t->gameObject().Name() != names[i]) return false;
    return true;
}

void Collect(const Transform& t, const std::vector<std::string_view>& names, std::size_t count,
             bool activeOnly, std::vector<GameObject*>& found) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (activeOnly && !t.gameObject().ActiveInHierarchy()) return;
    // The parent is added before its children, which fixes the numbering that #N refers to.
    if (EndsWith(t, names, count)) found.push_back(&t.gameObject());
    for (const Transform* child : t.Children()) Collect(*child, names, count, activeOnly, found);
}

std::vector<GameObject*> FindAll(const Scene& scene, const std::vector<std::string_view>& names,
                                 std::size_t count, bool activeOnly) {
    std::vector<GameObject*> found;
    for (const Transform* root : scene.RootTransforms()) Collect(*root, names, count, activeOnly, found);
    return found;
}

// Whether names[from..to) continue from t's children down.
bool Below(const Transform& t, const std::vector<std::string_view>& names, std::size_t from, std::size_t to) {
    if (from == to) return true;
    // Siblings may share a name, so a dead end under one goes on to the next.
    for (const Transform* child : t.Children())
        if (child->gameObject().Name() == names[from] && Below(*child, names, from + 1, to)) return true;
    return false;
}

// Whether names[from..to) is a template's root followed by a path below it.
bool FromATemplateRoot(const Scene& templates, const std::vector<std::string_view>& names, std::size_t from,
                       std::size_t to) {
    for (const Transform* root : templates.RootTransforms())
        if (root->gameObject().Name() == names[from] && Below(*root, names, from + 1, to)) return true;
    return false;
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    ObjectPath parsed;
    // The last '#' counts: "A#1#2" is the path "A#1" with pick 2.
    const std::size_t hash = text.rfind('#');
    if (hash != std::string_view::npos) {
        const std::string_view number = text.substr(hash + 1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed.pick);
        // from_chars stops at the first character it cannot use, so the end check is what rejects
        // "2x".
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || parsed.pick < 1)
            return std::nullopt;
        text = text.substr(0, hash);
    }
    if (text.empty()) return std::nullopt;
    parsed.path = std::string(text);
    return parsed;
}

std::vector<GameObject*> FindAllByPath(const Scene& scene, std::string_view path, bool activeOnly) {
    const std::vector<std::string_view> names = Split(path);
    return FindAll(scene, names, names.size(), activeOnly);
}

GameObject* FindByPath(const Scene& scene, const ObjectPath& path, bool activeOnly) {
    const std::vector<GameObject*> found = FindAllByPath(scene, path.path, activeOnly);
    return path.pick <= found.size() ? found[path.pick - 1] : nullptr;
}

bool ContentCanShow(const Scene& templates, std::string_view path) {
    const std::vector<std::string_view> names = Split(path);
    // shown[i]: the first i names are a place some run can show. The first part may start
    // below any ancestor of a template; each later part starts at a template's root.
    std::vector<bool> shown(names.size() + 1, false);
    for (std::size_t end = 1; end <= names.size(); ++end) {
        shown[end] = !FindAll(templates, names, end, false).empty();
        // For "Customers/CoinTip", shown[1] holds if a template contains Customers. If no template
        // has CoinTip under it, start = 1 still succeeds when CoinTip is itself a template's root.
        for (std::size_t start = 1; !shown[end] && start < end; ++start)
            shown[end] = shown[start] && FromATemplateRoot(templates, names, start, end);
    }
    return shown[names.size()];
}

}  // namespace engine
