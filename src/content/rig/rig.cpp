/*
 * Registers a template that builds one lasting root object: loaders, interface sounds and a snap
 * cursor on the root itself, and three children for the main camera, the interface camera and the
 * camera cut. The main camera is built first, because the cut is handed a reference to it. The
 * interface camera clears depth alone, so a picture drawn before it stays visible beneath the
 * canvases.
 */
#include "content/rig/rig.h"

#include "content/theme/widgets.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/loading/loaders.h"
#include "foundation/startup/scene_utilities.h"
#include "match/flow/match_engine_loader.h"
#include "presentation/audio/game_audio.h"
#include "presentation/cameras/camera_system.h"
#include "presentation/graphics/cameras.h"
#include "presentation/scenes/camera_transition.h"

namespace korvel::content {
namespace {

using namespace presentation;

Camera& BuildMainCamera(Object& object) {
    Camera& camera = object.Add<Camera>();
    camera.nearClip = 1.0f;
    camera.farClip = 500.0f;
    camera.backgroundColor = theme::kNight;
    // Until a stadium is shown.
    camera.cullingMask = 0;
    object.Add<MainCamera>();
    object.Add<AudioListener>();

    CameraSystem& cameras = object.Add<CameraSystem>(camera);
    // The name is a std::string so that the path can be joined with +, which two literals don't
    // allow. "Tele" becomes the entry "Tele" with the path "Cameras/Tele.json".
    for (const std::string name : {"Stadium", "Broadcast", "Tele", "StadiumHigh", "Corner"}) {
        cameras.matchCameras.entries.push_back({name, "Cameras/" + name + ".json"});
    }
    return camera;
}

/// It sees no meshes, only the canvases that are given to it.
void BuildInterfaceCamera(Object& object) {
    Camera& camera = object.Add<Camera>();
    camera.cullingMask = 0;
    camera.clearMode = ClearMode::DepthOnly;
    camera.depth = 1;
    object.Add<UICamera>();
}

// The captured picture and its canvas group sit on one child, so fading the group leaves the
// canvas itself untouched.
void BuildTransition(Object& object, Camera& camera) {
    object.Add<Canvas>(theme::order::kCameraCut);
    RectTransform& picture = RectTransform::Create("Picture", object);
    Image& capture = picture.Add<Image>();
    object.Add<CameraTransition>(camera, capture, picture.Add<CanvasGroup>());
}

void BuildRig(Object& root) {
    root.Add<DontDestroy>();
    root.Add<UILoader>();
    root.Add<UINavigationAudio>("Sounds/UISounds.json");
    root.Add<match::MatchEngineLoader>();
    theme::AddSnapCursor(root);
    Camera& camera = BuildMainCamera(root.AddChild("MainCamera"));
    BuildInterfaceCamera(root.AddChild("UICamera"));
    BuildTransition(root.AddChild("CameraTransition"), camera);
}

}  // namespace

void RegisterRig() { scene::RegisterTemplate(kRigTemplate, BuildRig); }

}  // namespace korvel::content
