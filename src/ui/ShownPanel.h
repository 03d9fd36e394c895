#pragma once
// ShownPanel: a panel whose listeners (its buttons' clicks) live only while it is shown.
// OnEnable connects them through Listen; OnDisable drops every one of them, and only them:
// the buttons' own click feedback stays with the buttons.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brimvale {

class ShownPanel : public engine::Component {
protected:
    void Listen(engine::ScopedConnection connection) { _listeners.push_back(std::move(connection)); }
    void OnDisable() override { _listeners.clear(); }

private:
    std::vector<engine::ScopedConnection> _listeners;
};

}  // namespace Brimvale
