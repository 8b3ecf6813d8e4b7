/*
 * Chooses which scripted scene, if any, has the current frame, and plays the walk-off after the
 * final whistle. Scenes are polled: each answers Failed until its cue has come, and the first to
 * answer otherwise is kept active until it fails.
 */
#include "match/flow/match_scenes.h"

#include "engine/core/time.h"
#include "foundation/events/match_events.h"
#include "match/ball/ball.h"
#include "match/flow/goal_celebration_scene.h"
#include "match/flow/match_manager.h"
#include "match/players/player_base.h"

namespace korvel::match {
namespace {

/// From the final whistle on, the players walk to the tunnel.
class GoToDressingRoomScene : public IMatchScene {
public:
    explicit GoToDressingRoomScene(MatchManager& match) : match_(match) {
        event_manager::Subscribe(*this, &GoToDressingRoomScene::OnFinalWhistle);
    }

    ESceneResult Update() override {
        // The flag is never cleared, so once the whistle has gone this scene blocks the match
        // logic for the rest of the manager's life.
        if (!isMatchCompleted_) return ESceneResult::Failed;

        match_.MatchBall().Release();
        for (PlayerBase* player : match_.AllPlayers()) {
            player->Body().SetPhysicsEnabled(true);
            const bool hasArrived = player->MoveTo(Time::Delta(), kDressingRoom, true, MovementType::Relax);
            if (!hasArrived) player->ProcessMovement(Time::Delta());
        }
        return ESceneResult::BlockLogic;
    }

private:
    static constexpr Vec3 kDressingRoom{MatchManager::kFieldEndX * 0.5f, 0.0f, -50.0f};

    void OnFinalWhistle(const FinalWhistleEvent&) { isMatchCompleted_ = true; }

    MatchManager& match_;
    bool isMatchCompleted_ = false;
};

}  // namespace

MatchSceneManager::MatchSceneManager(MatchManager& match)
    : matchScenes_{std::make_unique<GoToDressingRoomScene>(match), std::make_unique<GoalCelebrationScene>(match)} {}

ESceneResult MatchSceneManager::UpdateScenes() {
    // A running scene is asked first and cannot be interrupted. When it fails, the others get
    // their chance in the same frame.
    if (activeScene_ != nullptr) {
        if (const ESceneResult result = activeScene_->Update(); result != ESceneResult::Failed) return result;
        activeScene_ = nullptr;
    }
    // Array order is priority, so the walk-off comes before a new celebration.
    for (const auto& scene : matchScenes_) {
        const ESceneResult result = scene->Update();
        if (result == ESceneResult::Failed) continue;
        activeScene_ = scene.get();
        return result;
    }
    return ESceneResult::Failed;
}

}  // namespace korvel::match
