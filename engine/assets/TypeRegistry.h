#pragma once
// TypeRegistry: a list of registered types looked up by the name content uses or by the C++
// type, shared by AssetTypes and ComponentTypes. An entry has `name` and `type` members.

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>
#include "engine/core/Check.h"

namespace engine {

template <class Entry>
class TypeRegistry {
public:
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }
    // Takes a typeid(...) as well.
    const Entry* Find(std::type_index type) const {
        for (const Entry& entry : _entries)
            if (entry.type == type) return &entry;
        return nullptr;
    }

protected:
    // Registration mistakes are programming errors, found on the first start-up.
    void Add(Entry entry, std::string_view kind) {
        BRIMVALE_CHECK(!Find(entry.name),
                       std::string(kind) + " type '" + entry.name + "' is registered twice");
        BRIMVALE_CHECK(!Find(entry.type),
                       std::string(kind) + " type '" + entry.name + "' is registered under two names");
        _entries.push_back(std::move(entry));
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
