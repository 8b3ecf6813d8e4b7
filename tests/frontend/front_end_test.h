#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/ads/ads_manager.h"
#include "harness/menu_driver.h"

namespace korvel::frontend {

using harness::FindShown;
using harness::InputMethod;

/// The whole game, not yet launched.
class FrontEndTest : public testing::Test, protected harness::MenuDriver {
protected:
    explicit FrontEndTest(EngineOptions engineOptions = {.display = Display::None})
        : MenuDriver(std::move(engineOptions)) {
        frameSeconds = 1.0 / 30.0;
    }

    void LaunchWithoutAds(InputMethod method = InputMethod::Mouse) {
        AdSettings::Current().failEveryLoad = true;
        LaunchToHome(method);
    }

    /// From running play, through the only goal and the statistics, to the home screen.
    void DecideMatch(int scoringTeamId) {
        ScoreGoal(scoringTeamId);
        PlayUntil([] { return Status() == match::MatchStatus::Playing; });
        PlayToTheFinalWhistle();
        WaitForStatistics();
        QuitToHome();
    }

    /// What can be read below the object at that path.
    static std::vector<std::string> TextsOf(std::string_view path) {
        std::vector<std::string> texts;
        if (const Object* object = FindShown(path)) {
            for (const Text* label : object->GetAllInChildren<Text>()) {
                if (label->IsActiveAndEnabled()) texts.push_back(label->text);
            }
        }
        return texts;
    }
};

}  // namespace korvel::frontend
