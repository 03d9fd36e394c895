#pragma once
// PanelBase: the base of the front-end panels — a panel type tag, set by each kind of panel
// when it is made, and a refresh hook that does nothing here.

#include "engine/core/Component.h"
#include "src/ui/PanelType.h"

namespace Brimvale {

class PanelBase : public engine::Component {
public:
    PanelType Type = PanelType::Main;

    virtual void UpdatePanel() {}

protected:
    PanelBase() = default;
    explicit PanelBase(PanelType type) : Type(type) {}
    PanelBase(const PanelBase&) = default;
};

}  // namespace Brimvale
