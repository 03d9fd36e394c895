/*
 * Polls the bound store's write failure once a frame, turns it into a prefixed message and touches
 * the text and banner only when that message has changed.
 */
#include "src/ui/SaveFailureNotice.h"

#include "engine/assets/Fields.h"
#include "engine/store/PlayerPrefs.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

std::string SaveFailureNotice::Message(const std::string& failure) {
    return failure.empty() ? std::string() : kPrefix + failure;
}

void SaveFailureNotice::Update() {
    const std::string message =
        engine::PlayerPrefs::IsBound() ? Message(engine::PlayerPrefs::Store().WriteFailure()) : std::string();
    // _shown starts empty, so a run without failures never reaches SetActive and relies on the
    // banner being hidden from the start.
    if (message == _shown) return;
    _shown = message;
    text->SetText(message);
    banner->SetActive(!message.empty());
}

void SaveFailureNotice::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the save failure notice",
                    {{"/banner", !banner.IsEmpty()}, {"/text", !text.IsEmpty()}});
}

void SaveFailureNotice::Describe(engine::Fields<SaveFailureNotice>& f) {
    f("banner", &SaveFailureNotice::banner);
    f("text", &SaveFailureNotice::text);
}

}  // namespace Brimvale
