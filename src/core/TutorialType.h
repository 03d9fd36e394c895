#pragma once
// The first-time tutorials and hints by kind. The values are what the save lists in
// "CompletedTutorials", so they never change. A machine that comes after the first lessons
// gets a hint of its own kind here (its line and machine are content: TutorialManager's
// machineHints).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/EnumName.h"

namespace Brimvale {

enum class TutorialType : std::int32_t {
    None = 0,
    FirstCoffeeClick = 10,
    FirstPancakeClick = 20,
    FirstPancakeProductClick = 21,
    FirstDippingClick = 30,
    FirstToppingsClick = 40,
    FirstUpgrade = 50,
    FirstUpgradeMerge = 51,
    DynamicPancakeReminderSingle = 101,
    DynamicPancakeReminderMulti = 102,
    FirstHoneyClick = 110,
    PinkSauceHint = 120,
    BlueBerryHint = 121,
};

struct TutorialTypeEntry {
    TutorialType type;
    std::string_view name;
};

// Every kind but None, in value order.
inline constexpr std::array<TutorialTypeEntry, 12> kTutorialTypes{{
    {TutorialType::FirstCoffeeClick, "FirstCoffeeClick"},
    {TutorialType::FirstPancakeClick, "FirstPancakeClick"},
    {TutorialType::FirstPancakeProductClick, "FirstPancakeProductClick"},
    {TutorialType::FirstDippingClick, "FirstDippingClick"},
    {TutorialType::FirstToppingsClick, "FirstToppingsClick"},
    {TutorialType::FirstUpgrade, "FirstUpgrade"},
    {TutorialType::FirstUpgradeMerge, "FirstUpgradeMerge"},
    {TutorialType::DynamicPancakeReminderSingle, "DynamicPancakeReminderSingle"},
    {TutorialType::DynamicPancakeReminderMulti, "DynamicPancakeReminderMulti"},
    {TutorialType::FirstHoneyClick, "FirstHoneyClick"},
    {TutorialType::PinkSauceHint, "PinkSauceHint"},
    {TutorialType::BlueBerryHint, "BlueBerryHint"},
}};

// The kind with this saved value; nothing for None and for values no kind has.
constexpr std::optional<TutorialType> TutorialTypeFromValue(std::int64_t value) {
    for (const TutorialTypeEntry& entry : kTutorialTypes)
        if (static_cast<std::int64_t>(entry.type) == value) return entry.type;
    return std::nullopt;
}

// For content that names a kind.
constexpr auto EnumNames(TutorialType) {
    std::array<engine::EnumName<TutorialType>, kTutorialTypes.size()> names{};
    for (std::size_t i = 0; i < kTutorialTypes.size(); ++i)
        names[i] = {kTutorialTypes[i].type, kTutorialTypes[i].name};
    return names;
}

constexpr std::string_view TutorialTypeName(TutorialType type) {
    for (const TutorialTypeEntry& entry : kTutorialTypes)
        if (entry.type == type) return entry.name;
    return "None";
}

}  // namespace Brimvale
