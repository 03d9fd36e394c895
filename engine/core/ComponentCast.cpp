/*
 * Holds the tables and counters behind the header's templates: one answer table per concrete type,
 * one index per type asked about.
 */
#include "engine/core/ComponentCast.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentCast>> byType;
    std::size_t queries = 0;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

}  // namespace

ComponentCast& ComponentCast::Find(const Component& component) {
    std::unique_ptr<ComponentCast>& table = TheTables().byType[std::type_index(typeid(component))];
    if (!table) {
        table = std::make_unique<ComponentCast>();
        // The lookup above has already inserted the new entry, hence the - 1: the first type gets
        // 0.
        table->_index = TheTables().byType.size() - 1;
    }
    component._type = table.get();
    return *table;
}

std::size_t ComponentCast::NextQueryIndex() {
    return TheTables().queries++;
}

}  // namespace engine
