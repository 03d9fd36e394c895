#include "engine/core/RefRemap.h"

namespace engine {
namespace {
RefRemapScope* activeScope = nullptr;
}

RefBase::RefBase(const RefBase& other) : id_(other.id_) { RefRemapScope::Record(this); }

RefBase::RefBase(RefBase&& other) noexcept : id_(other.id_) { RefRemapScope::Record(this); }

RefBase::~RefBase() { RefRemapScope::Forget(this); }

RefRemapScope::RefRemapScope() : previous_(activeScope) { activeScope = this; }

RefRemapScope::~RefRemapScope() { activeScope = previous_; }

void RefRemapScope::Record(RefBase* ref) {
    if (activeScope) activeScope->recorded_.insert(ref);
}

void RefRemapScope::Forget(RefBase* ref) {
    if (activeScope) activeScope->recorded_.erase(ref);
}

void RefRemapScope::Apply() {
    for (RefBase* ref : recorded_) {
        auto it = map_.find(ref->id_);
        if (it != map_.end()) ref->id_ = it->second;
    }
    recorded_.clear();
}

}  // namespace engine
