#pragma once

#include <string>

#include "foundation/loading/collections.h"
#include "foundation/loading/singletons.h"

namespace korvel {

/// Loads its scene as soon as it starts.
class DefaultSceneLoader : public Component {
public:
    void Start() override { Run(scene_loader::LoadScene(defaultSceneAsset)); }

    std::string defaultSceneAsset = scene_loader::kDefaultSceneName;
};

/// Makes and releases the one instance of a template. The instance survives scene loads: only `Unload` ends it.
class SingleAddressableLoader {
public:
    explicit SingleAddressableLoader(std::string templateAsset) : templateAsset_(std::move(templateAsset)) {}

    /// Ends at once if a load is already under way. It does not release an earlier instance.
    Task<> Load();
    void Unload();

    Object* CurrentInstantiated() const { return instance_.Get(); }
    bool IsLoading() const { return !loading_.expired(); }

private:
    std::string templateAsset_;
    Handle<Object> instance_;
    /// Held by the running load, so it also expires when that load fails or is cancelled.
    std::weak_ptr<bool> loading_;
};

class UILoader : public SceneObjectSingleton<UILoader> {
public:
    static constexpr const char* kGeneralUI = "GeneralUI";
    static constexpr const char* kMatchUI = "MatchUI";

    /// The menus.
    SingleAddressableLoader generalUiLoader{kGeneralUI};
    SingleAddressableLoader matchUiLoader{kMatchUI};
};

KORVEL_ENUM(StadiumType, SmallStadium);

struct StadiumLoader {
    SerializableSceneCollection<StadiumType> stadiums;

    Task<> LoadStadium(StadiumType stadiumType) const;
    /// Asks for the default scene and does not wait for it.
    void Unload() const { stadiums.Unload(); }
};

/// Gives the ball one of its looks.
class BallLoader {
public:
    /// Templates, keyed 0, 1, 2...
    SerializableAssetCollection<int, Object> balls;

    Task<> LoadBall(int ballType, Object* holder);
    Task<> LoadRandomBall(Object* holder);
    void UnloadBall();

    Object* ActiveBall() const { return activeBall_.Get(); }

private:
    Handle<Object> activeBall_;
    int activeBallType_ = 0;
};

struct GraphicLoaders : SerializedSingletonScriptable<GraphicLoaders> {
    StadiumLoader stadiumLoader;
    BallLoader ballLoader;
    /// What the main camera draws during a match.
    LayerMask renderLayer = kAllLayers;
};

/// {"stadiums": {"SmallStadium": scene}, "balls": {"0": template, ...}, "renderLayer": [layer names, optional]}
void ReadData(const Data& data, GraphicLoaders& loaders);

}  // namespace korvel
