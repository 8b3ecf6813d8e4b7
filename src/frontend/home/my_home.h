#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "foundation/data/preference_keys.h"
#include "foundation/loading/singletons.h"

namespace korvel::frontend {

struct LinkSettings : SerializedSingletonScriptable<LinkSettings> {
    std::string privacyPolicy;
    /// The app's identifier is appended to it.
    std::string storePage;
    std::string developerPage;
};

void ReadData(const Data& data, LinkSettings& links);

/// The flags to choose from. The stored choice is an index, so new ones go at the end of the file.
struct CountryFlags : SerializedSingletonScriptable<CountryFlags> {
    struct Country {
        std::string name;
        std::string picture;
    };

    std::vector<Country> countries;
};

/// {"ar": "Argentina", ...}; the build makes "Flags/ar.png" for each.
void ReadData(const Data& data, CountryFlags& flags);

/// The user's name, flag and lifetime counts, wherever they are shown, and the two screens that change them.
class Profile : public Component {
public:
    static constexpr int kShortestName = 2;
    static constexpr int kLongestName = 10;

    struct Count {
        Prefs::IntKey key;
        Text* label;
    };

    std::vector<Text*> nameLabels;
    std::vector<Image*> flagImages;
    std::vector<Count> counts;

    Object* nameScreen = nullptr;
    InputField* Inputfield = nullptr;
    /// `Hint` shows while the name is too short; `Warn` and `Done` once it will do.
    Object* Hint = nullptr;
    Object* Warn = nullptr;
    Object* Done = nullptr;

    /// One for each of the `CountryFlags`.
    std::vector<Object*> flagMarks;

    void PressNamechangebtn();
    void SavePlayerName();
    void SelectCountryFlagPress(int index);
    int FlagIndex() const { return Prefs::kFlagIndex.GetBelow(static_cast<int>(flagMarks.size())); }

    void OnCreate() override;

private:
    void ShowName();
    void ShowFlag();
    void JudgeName(const std::string& name);
};

/// The home screen: which of the menus' pages is up, the dialogs over them, the sound switches and the links.
class MyHome : public Component {
public:
    Object* homePanel = nullptr;
    Object* exitPanel = nullptr;
    /// Each on while its sound is.
    Toggle* masterSwitch = nullptr;
    Toggle* musicSwitch = nullptr;

    /// Puts the page up in place of the current one.
    void ShowPage(Object& page);
    void BackPress();

    static void OpenDialog(Object& dialog);
    static void CloseDialog(Object& dialog);

    void ExitPress();
    static void QuitPress();

    static void PrivacyPress() { OpenLink(LinkSettings::Current().privacyPolicy); }
    static void RateUsPress();
    static void MoreGamePress() { OpenLink(LinkSettings::Current().developerPage); }
    /// Does nothing without a network.
    static void OpenLink(const std::string& link);

    void OnCreate() override;
    void Start() override;

private:
    static void SwitchSound(bool isOn);
    static void SwitchMusic(bool isOn);

    Object* currentPage_ = nullptr;
};

}  // namespace korvel::frontend
