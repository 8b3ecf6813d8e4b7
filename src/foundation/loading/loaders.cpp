/*
 * Loads scenes, balls and single instances as tasks over the engine's scene calls, and reads the
 * tables they are picked from.
 */
#include "foundation/loading/loaders.h"

#include "engine/core/random.h"

namespace korvel {

Task<> scene_loader::LoadScene(std::string sceneName) {
    log::Info(log::kFoundation, "[SceneLoader] Load scene {}", sceneName);
    return scene::Load(std::move(sceneName));
}

Task<> scene_loader::LoadDefaultScene() {
    struct StartUp {
        bool frompreloadscene = true;
    };
    // The exchange yields true once per run: the first call returns here, later ones load.
    if (std::exchange(RunState<StartUp>().frompreloadscene, false)) co_return;
    co_await scene::Load(kDefaultSceneName);
}

Task<> SingleAddressableLoader::Load() {
    if (IsLoading()) co_return;
    // The task's frame holds the only strong reference, so IsLoading turns false once that frame
    // is gone.
    const auto loading = std::make_shared<bool>();
    loading_ = loading;
    instance_ = co_await scene::InstantiateAsync(templateAsset_);
    if (instance_) instance_->SurviveSceneLoads();
}

void SingleAddressableLoader::Unload() {
    if (Object* instance = std::exchange(instance_, nullptr).Get()) instance->Destroy();
}

Task<> StadiumLoader::LoadStadium(StadiumType stadiumType) const {
    log::Info(log::kFoundation, "Load Stadium type {}", stadiumType);
    return stadiums.Load(stadiumType);
}

Task<> BallLoader::LoadBall(int ballType, Object* holder) {
    activeBallType_ = ballType;
    activeBall_ = co_await balls.Instantiate(ballType, holder);
}

Task<> BallLoader::LoadRandomBall(Object* holder) {
    // The draw uses the entry count, so keys must run from 0 without gaps; a missing key gives no
    // ball.
    return LoadBall(random::Range(0, static_cast<int>(balls.entries.size())), holder);
}

void BallLoader::UnloadBall() {
    if (activeBall_) balls.ReleaseInstantiated(activeBallType_, *activeBall_);
}

void ReadData(const Data& data, GraphicLoaders& loaders) {
    data.Require("stadiums", loaders.stadiumLoader.stadiums);
    data.Require("balls", loaders.ballLoader.balls);
    if (!data.Has("renderLayer")) return;
    // A given list starts from no layers, not from the default of all, so an empty list leaves the
    // mask at 0.
    loaders.renderLayer = 0;
    for (const Data& name : data["renderLayer"].Items()) loaders.renderLayer |= Layer(name.As<std::string>());
}

}  // namespace korvel
