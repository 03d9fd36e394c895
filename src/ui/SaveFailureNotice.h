#pragma once
// SaveFailureNotice: the strip at the top of the level canvas that tells the player their
// progress is not on disk ("Progress could not be saved: the disk is full"). It watches the
// save every frame and shows its banner for as long as a write has failed and not yet been
// made good by a later one, so the player is never told nothing while a win goes unsaved.
// Needs the save bound (PlayerPrefs); with none bound it shows nothing.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class SaveFailureNotice : public engine::Component {
public:
    static constexpr const char* kPrefix = "Progress could not be saved: ";

    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> text;

    // "Progress could not be saved: the disk is full" for that failure; "" for none.
    static std::string Message(const std::string& failure);

    static void Describe(engine::Fields<SaveFailureNotice>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    std::string _shown;  // the banner starts hidden, showing nothing
};

}  // namespace Brimvale
