/*
 * Opens the menus at start-up, and moves or turns objects each frame.
 */
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "foundation/events/ui_events.h"
#include "foundation/loading/loaders.h"
#include "foundation/startup/boot.h"
#include "foundation/startup/scene_utilities.h"

namespace korvel {

Task<> Boot::OpenMainMenu() {
    UILoader* loader = UILoader::Current();
    if (loader == nullptr) throw FatalError("Start-up needs a UILoader in the scene");
    // The menu event goes out last, after the UI load and the scene request have both ended.
    co_await loader->generalUiLoader.Load();
    co_await scene_loader::LoadDefaultScene();
    event_manager::Trigger(MainMenuEvent{});
    log::Info(log::kFoundation, "My Ads Implementation Test ========== Main Menu Event Trigger");
}

void FollowTarget::Update() {
    if (!target) return;
    Vec3 position = target->Position();
    if (ignoreY) position.y = Owner().Position().y;
    Owner().SetPosition(position + offset);
}

void Rotate::Update() {
    // Multiplying on the right turns about the object's own axis; normalizing keeps rounding
    // errors from building up. At speed 90, a 0.02 s frame adds 1.8 degrees.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * AngleAxis(speed * Time::Delta(), axis)));
}

}  // namespace korvel
