#pragma once
// GameEventCallback<Args...>: one listener of an event asset, carrying the identity that
// removal compares. Made from a (target, member function) pair it equals every callback made
// from the same pair, so a component can take back what it added without keeping a handle.
// Made from a plain function it equals only its own copies: keep the value to remove it.
// Needs the engine's events, whose method identity it reuses.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace Brimvale {

// What two listeners must share to be "the same callback": target object and method, or,
// for a plain function, the one shared copy of it.
using ListenerIdentity = engine::detail::MethodIdentity;

template <class... Args>
class GameEventCallback {
public:
    using Function = std::function<void(Args...)>;

    template <class T, class R, class... Params>
    GameEventCallback(T* target, R (T::*method)(Params...))
        : _function(std::make_shared<const Function>(
              [target, method](Args... args) { (target->*method)(args...); })),
          _identity(ListenerIdentity::Of(target, method)) {}

    // Explicit so that a lambda is never silently wrapped anew: each wrapping is a
    // different callback and could not be removed by a second wrapping of the same lambda.
    explicit GameEventCallback(Function function)
        : _function(std::make_shared<const Function>(std::move(function))) {
        _identity.target = _function.get();
    }

    void operator()(Args... args) const { (*_function)(args...); }
    const ListenerIdentity& Identity() const { return _identity; }

    friend bool operator==(const GameEventCallback& a, const GameEventCallback& b) {
        return a._identity == b._identity;
    }

private:
    std::shared_ptr<const Function> _function;
    ListenerIdentity _identity;
};

}  // namespace Brimvale
