#pragma once
// GameManager (global namespace): the template front end's game-state asset. Its level
// operations raise the matching events on the event bus and keep whether the game has
// ended. Not the café's scene entry, Brimvale::GameManager: the café levels raise their
// events through the level manager. One asset in the content, reached as
// AssetSingleton<GameManager>::Instance().
//
// The asset is shared and handed out const; the ended flag is run-time state, so it is a
// mutable member and the operations are const. Needs the event bus in the running scene.

#include "engine/assets/FieldsFwd.h"
#include "src/core/AssetSingleton.h"
#include "src/core/GameEventType.h"

class GameManager : public Brimvale::AssetSingleton<GameManager> {
public:
    mutable bool isGameEnded = false;

    bool IsGameEnded() const { return isGameEnded; }

    // Each raises its event first; a bus that fails leaves the flag as it was.
    void StartLevel() const;
    void CompleteLevel() const;
    void FailLevel() const;
    void StartSubLevel() const;
    void CompleteSubLevel() const;
    void FailSubLevel() const;

    static void Describe(engine::Fields<GameManager>& f);

private:
    static void Raise(Brimvale::GameEventType type);
};
