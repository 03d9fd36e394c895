#pragma once
// DebugEntries: what the development console offers, as plain operations.

namespace Brimvale::DebugEntries {

// Adds 10000 gold to the save and, when a level runs, another 10000 through the level
// manager so the panels hear of it.
void MaxCurrency();
// Deletes every saved key, then restarts: level 0 with the starting gold.
void ResetAllLevels();
void Restart();
// Wins the running level as if its gold target had been reached.
void LoadLevel();

}  // namespace Brimvale::DebugEntries
