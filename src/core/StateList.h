#pragma once
// StateList<State>: the working copies of the state assets one agent runs (a guest, a
// waiter, a machine) and which of them is current. State assets are shared content, so an
// agent clones every state it lists and moves through its own copies in order, wrapping
// round after the last. The list keeps only the copies and the place in them: entering a
// state (SetCustomer, SetWaiter, SetState) stays with the owner, which knows the operations
// of its states.
//
// A copy of the owner (its template instantiated) starts with no copies and nothing
// current: the copies belong to the agent that made them. Needs State::Clone() returning a
// std::unique_ptr<State>.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Brimvale {

template <class State>
class StateList {
public:
    StateList() = default;
    StateList(const StateList&) {}
    StateList& operator=(const StateList&) = delete;

    // Replaces the copies with a clone of each authored state, in order; null entries are
    // skipped. Nothing is current until a state is entered.
    void CloneFrom(std::span<const State* const> authored) {
        _copies.clear();
        _aside.reset();
        _current = nullptr;
        _index = 0;
        for (const State* state : authored)
            if (state) _copies.push_back(state->Clone());
    }

    // Makes copy `index` current. Throws std::out_of_range for an index outside the list.
    State& Enter(int index) {
        _current = _copies.at(static_cast<std::size_t>(index)).get();
        _index = index;
        return *_current;
    }

    // Makes the copy after the current one current; after the last it wraps round to
    // `wrapTo`. Null, and nothing changes, when there are no copies.
    State* EnterNext(int wrapTo = 0) {
        if (_copies.empty()) return nullptr;
        return &Enter(_index < static_cast<int>(_copies.size()) - 1 ? _index + 1 : wrapTo);
    }

    // Runs a copy from outside the cycle (a waiter's celebration) as current; Index() stays
    // at the state it interrupted, and the copy is kept while the list lives.
    State& EnterAside(std::unique_ptr<State> copy) {
        _aside = std::move(copy);
        _current = _aside.get();
        return *_current;
    }

    State* Current() const { return _current; }
    int Index() const { return _index; }
    const std::vector<std::unique_ptr<State>>& Copies() const { return _copies; }
    // The copy last run aside, null when there was none.
    const State* Aside() const { return _aside.get(); }

private:
    std::vector<std::unique_ptr<State>> _copies;
    std::unique_ptr<State> _aside;
    State* _current = nullptr;
    int _index = 0;
};

}  // namespace Brimvale
