#pragma once
// ComponentCast: quick answers to "is this component a T?" for GetComponent and
// FindObjectsOfType. dynamic_cast answers it by walking the type descriptions and comparing
// type names, which made component lookups the hottest code of a busy frame. The answer
// depends only on the component's concrete type and on T, so each concrete type keeps a
// table of answers, filled by dynamic_cast the first time a T is asked about; later
// questions are one table read. An instance is one concrete type's table. Main-thread
// only, like everything in the scene.
//
// T reached from Component by a plain (non-virtual) downcast uses the table; anything else
// (an interface mixed into components, such as AnimationEventReceiver) asks dynamic_cast.
//
// Each concrete type also has a dense number (IndexOf), by which the scene keeps its
// components type by type, so that a scene-wide search visits only the types that answer.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentCast {
public:
    // dynamic_cast<T*>(component), answered from the table; null for null.
    template <class T>
    static T* To(Component* component);
    // The same question as a plain function, for code that is not a template on T.
    template <class T>
    static bool IsA(Component& component) {
        return To<T>(&component) != nullptr;
    }

    // The component's concrete type as a number: 0, 1, 2... in the order types are first met.
    static std::size_t IndexOf(const Component& component) { return Of(component)._index; }

private:
    enum class Answer : std::uint8_t { Unknown, Yes, No };

    // clang-format 14 lays requires-expressions and -clauses out badly.
    // clang-format off
    template <class T>
    static constexpr bool kTabled =
        std::is_base_of_v<Component, T> && requires(Component* c) { static_cast<T*>(c); };
    // clang-format on

    // The table of the component's concrete type, found once per component; after that a
    // field read here, as scene-wide searches ask it of every component.
    static ComponentCast& Of(const Component& component) {
        return component._type ? *component._type : Find(component);
    }
    static ComponentCast& Find(const Component& component);
    // A dense index for each T that is ever asked about.
    static std::size_t NextQueryIndex();
    template <class T>
    static std::size_t QueryIndex() {
        static const std::size_t index = NextQueryIndex();
        return index;
    }

    template <class T>
    bool Is(std::size_t query, Component* component) {
        if (query >= _answers.size()) _answers.resize(query + 1, Answer::Unknown);
        Answer& answer = _answers[query];
        if (answer == Answer::Unknown) answer = dynamic_cast<T*>(component) ? Answer::Yes : Answer::No;
        return answer == Answer::Yes;
    }

    std::vector<Answer> _answers;
    std::size_t _index = 0;
};

template <class T>
T* ComponentCast::To(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (kTabled<T>) {
        if (!component) return nullptr;
        return Of(*component).Is<T>(QueryIndex<T>(), component) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
