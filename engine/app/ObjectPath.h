#pragma once
// ObjectPath: how a hand-written replay names a scene object — a '/'-separated path of
// names that may start below any ancestor ("Customers/CoinTip" finds the coin under
// "Game/Managers/Level/Customers"), and, where several objects show under that path, which
// one: "Customers/CoinTip#2" is the second, in the scene's order (the order they were made).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

struct ObjectPath {
    std::string path;
    std::size_t pick = 1;  // 1-based among the matches

    // Null when a '#' is not followed by a whole number from 1 up, or the path is empty.
    static std::optional<ObjectPath> Parse(std::string_view text);
};

// Every object whose own name and its ancestors' names end with the path, depth first in
// the scene's order; only objects active in the hierarchy unless asked otherwise.
std::vector<GameObject*> FindAllByPath(const Scene& scene, std::string_view path, bool activeOnly = true);
// The picked match, or null.
GameObject* FindByPath(const Scene& scene, const ObjectPath& path, bool activeOnly = true);

// Whether some run of the content can show an object at the path: it names an object of a
// template, or a place in one template followed by objects of another template, which the
// game instantiates there (a tip coin under a level's "Customers", a level under the game
// scene's "Managers"). `templates` holds each template as a root object.
bool ContentCanShow(const Scene& templates, std::string_view path);

}  // namespace engine
