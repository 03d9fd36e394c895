#pragma once
// DebugEntries: what the development console offers, as plain operations, and the table
// of them by the names the console (and --debug-entry) lists.

#include <span>
#include <string_view>

namespace Brimvale::DebugEntries {

struct Entry {
    std::string_view name;
    void (*run)();
};

// Adds 10000 gold to the save and, when a level runs, another 10000 through the level
// manager so the panels hear of it.
void MaxCurrency();
// Deletes every saved key, then restarts: level 0 with the starting gold.
void ResetAllLevels();
void Restart();
// Wins the running level as if its gold target had been reached.
void LoadLevel();

// "MaxCurrency", "ResetAllLevels", "Restart", "LoadLevel", in the console's order.
std::span<const Entry> All();
// Null for a name that is not an entry.
const Entry* Find(std::string_view name);

}  // namespace Brimvale::DebugEntries
