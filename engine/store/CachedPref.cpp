#include "engine/store/CachedPref.h"

#include "engine/store/PlayerPrefs.h"

namespace engine {

int CachedPref::Get() {
    const PersistentStore& store = PlayerPrefs::Store();
    if (store.Version() != version_) {
        value_ = store.GetInt(key_, default_);
        version_ = store.Version();
    }
    return value_;
}

}  // namespace engine
