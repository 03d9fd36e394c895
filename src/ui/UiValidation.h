#pragma once
// UiValidation: the check every panel runs on its content — each element it drives must be
// wired, and a missing one is named by its field so the content error points at it.

#include <initializer_list>
#include <string>

#include "engine/assets/ValidationContext.h"

namespace Brimvale {

struct NeededElement {
    const char* pointer;  // "/remainTimeText"
    bool present;
};

inline void RequireElements(engine::ValidationContext& context, const char* owner,
                            std::initializer_list<NeededElement> elements) {
    for (const NeededElement& element : elements)
        if (!element.present) context.Error(element.pointer, std::string(owner) + " needs this element");
}

}  // namespace Brimvale
