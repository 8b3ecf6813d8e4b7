#include "foundation/loading/loaders.h"

#include "engine/core/random.h"

namespace korvel {

Task<> SceneLoader::LoadScene(std::string sceneName) {
    Log::Info("[SceneLoader] Load scene {}", sceneName);
    return Scene::Load(std::move(sceneName));
}

Task<> SceneLoader::LoadDefaultScene() {
    struct StartUp {
        bool frompreloadscene = true;
    };
    if (std::exchange(RunState<StartUp>().frompreloadscene, false)) co_return;
    co_await Scene::Load(kDefaultSceneName);
}

Task<> SingleAddressableLoader::Load() {
    if (IsLoading()) co_return;
    const auto loading = std::make_shared<bool>();
    loading_ = loading;
    instance_ = co_await Scene::InstantiateAsync(templateAsset_);
    if (instance_) instance_->SurviveSceneLoads();
}

void SingleAddressableLoader::Unload() {
    if (Object* instance = std::exchange(instance_, nullptr).Get()) instance->Destroy();
}

Task<> StadiumLoader::LoadStadium(StadiumType stadiumType) const {
    Log::Info("Load Stadium type {}", stadiumType);
    return stadiums.Load(stadiumType);
}

Task<> BallLoader::LoadBall(int ballType, Object* holder) {
    activeBallType_ = ballType;
    activeBall_ = co_await balls.Instantiate(ballType, holder);
}

Task<> BallLoader::LoadRandomBall(Object* holder) {
    return LoadBall(Random::Range(0, static_cast<int>(balls.Entries.size())), holder);
}

void BallLoader::UnloadBall() {
    if (activeBall_) balls.ReleaseInstantiated(activeBallType_, *activeBall_);
}

void ReadData(const Data& data, GraphicLoaders& loaders) {
    data.Require("stadiums", loaders.stadiumLoader.stadiums);
    data.Require("balls", loaders.ballLoader.balls);
    if (!data.Has("renderLayer")) return;
    loaders.renderLayer = 0;
    for (const Data& name : data["renderLayer"].Items()) loaders.renderLayer |= Layer(name.As<std::string>());
}

}  // namespace korvel
