// The working copies of an agent's states: cloned in order, entered by index, moved through
// with a wrap, a state run aside, and a copied owner starting with none.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "src/core/StateList.h"

namespace Brimvale {
namespace {

struct FakeState {
    int id = 0;
    // The clone keeps the id but has its own address, so a test can tell both which state was
    // copied and that it was copied.
    std::unique_ptr<FakeState> Clone() const { return std::make_unique<FakeState>(*this); }
};

std::vector<int> Ids(const StateList<FakeState>& list) {
    std::vector<int> ids;
    for (const auto& copy : list.Copies()) ids.push_back(copy->id);
    return ids;
}

TEST(StateList, ClonesEveryAuthoredStateInOrderSkippingNullsAndEntersNone) {
    const FakeState a{1}, b{2}, c{3};
    StateList<FakeState> list;
    // Four entries give three copies. The null leaves no gap, so b sits at index 1 although it is
    // entry 2 of the authored list.
    list.CloneFrom(std::vector<const FakeState*>{&a, nullptr, &b, &c});

    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    const std::vector<const FakeState*> shared{&a, &b, &c};
    for (std::size_t i = 0; i < shared.size(); ++i)
        EXPECT_NE(list.Copies()[i].get(), shared[i]) << "a copy, not the shared state";
    EXPECT_EQ(list.Current(), nullptr);
    // The index reads 0 even when nothing has been entered, so only a null Current() tells that
    // apart from being in the first state.
    EXPECT_EQ(list.Index(), 0);

    FakeState& second = list.Enter(1);
    EXPECT_EQ(&second, list.Copies()[1].get());
    EXPECT_EQ(list.Current(), &second);
    EXPECT_EQ(list.Index(), 1);
    // Indices count the copies, not the authored entries: 3 would be the last authored entry but
    // is one past the last copy.
    EXPECT_THROW(list.Enter(3), std::out_of_range);
    EXPECT_THROW(list.Enter(-1), std::out_of_range);
}

TEST(StateList, EnterNextWrapsRoundToTheGivenIndex) {
    const FakeState a{10}, b{11}, c{12}, d{13};
    const std::vector<const FakeState*> authored{&a, &b, &c, &d};
    struct Case {
        int wrapTo;
        std::vector<int> visited;  // indices after each EnterNext, from index 0
    };
    // With four copies and a wrap to 1, the steps go 1, 2, 3, and then past the end back to 1 and
    // 2. Index 0 is visited only at the start.
    for (const Case& test : {Case{0, {1, 2, 3, 0, 1}}, Case{1, {1, 2, 3, 1, 2}}}) {
        StateList<FakeState> list;
        list.CloneFrom(authored);
        list.Enter(0);
        std::vector<int> visited;
        for (std::size_t step = 0; step < test.visited.size(); ++step) {
            FakeState* next = list.EnterNext(test.wrapTo);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next, list.Current());
            EXPECT_EQ(next, list.Copies()[static_cast<std::size_t>(list.Index())].get());
            visited.push_back(list.Index());
        }
        EXPECT_EQ(visited, test.visited) << "wrapping to " << test.wrapTo;
    }

    // With no copies, moving on returns null instead of throwing as Enter does for an index out of
    // range.
    StateList<FakeState> empty;
    EXPECT_EQ(empty.EnterNext(), nullptr);
    EXPECT_EQ(empty.Current(), nullptr);
    EXPECT_EQ(empty.Index(), 0);
}

TEST(StateList, AStateRunAsideKeepsThePlaceInTheCycle) {
    const FakeState a{1}, b{2}, won{9};
    StateList<FakeState> list;
    list.CloneFrom(std::vector<const FakeState*>{&a, &b});
    list.Enter(1);

    // The clone's ownership moves into the list with the unique_ptr, so the reference returned is
    // valid only as long as the list keeps that state.
    FakeState& aside = list.EnterAside(won.Clone());
    EXPECT_EQ(list.Current(), &aside);
    EXPECT_EQ(list.Aside(), &aside);
    EXPECT_EQ(aside.id, 9);
    EXPECT_EQ(list.Index(), 1) << "the interrupted state's place";
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2})) << "not one of the cycle";

    // The place is still 1, the last of two copies, so the next step wraps to index 0, whose copy
    // has id 1.
    EXPECT_EQ(list.EnterNext()->id, 1) << "moving on goes from the interrupted state";
    EXPECT_EQ(list.Aside(), &aside) << "kept once run";

    // Cloning again starts over, so the state run aside and the current one are forgotten along
    // with the old copies.
    list.CloneFrom(std::vector<const FakeState*>{&b});
    EXPECT_EQ(list.Aside(), nullptr);
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
}

TEST(StateList, ACopiedOwnerStartsWithNoCopies) {
    const FakeState a{1};
    StateList<FakeState> list;
    list.CloneFrom(std::vector<const FakeState*>{&a});
    list.Enter(0);
    list.EnterAside(a.Clone());

    const StateList<FakeState> copy(list);
    EXPECT_TRUE(copy.Copies().empty());
    EXPECT_EQ(copy.Current(), nullptr);
    EXPECT_EQ(copy.Aside(), nullptr);
    EXPECT_EQ(copy.Index(), 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{1})) << "the original keeps its own";
}

}  // namespace
}  // namespace Brimvale
