/*
 * Serves a saved int from memory, looking its key up again only when the version numbers differ.
 */
#include "engine/store/CachedPref.h"

#include "engine/store/PlayerPrefs.h"

namespace engine {

int CachedPref::Get() {
    const PersistentStore& store = PlayerPrefs::Store();
    if (store.Version() != _version) {
        _value = store.GetInt(_key, _default);
        _version = store.Version();
    }
    return _value;
}

}  // namespace engine
