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

/// With a click.
void OpenDialog(Object& dialog);
void CloseDialog(Object& dialog);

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

    Object* ProfilePanel = nullptr;
    Object* nameScreen = nullptr;
    InputField* Inputfield = nullptr;
    /// `Hint` shows while the name is too short; `Warn` and `Done` once it will do.
    Object* Hint = nullptr;
    Object* Warn = nullptr;
    Object* Done = nullptr;

    Object* flagScreen = nullptr;
    /// One for each of the `CountryFlags`.
    std::vector<Object*> flagMarks;

    void PressNamebtn() const { OpenDialog(*ProfilePanel); }
    void CloseNamebtn() const { CloseDialog(*ProfilePanel); }

    void PressNamechangebtn();
    void CloseNamechangebtn() const { CloseDialog(*nameScreen); }
    void SavePlayerName();

    void PressFlagchangebtn() const { OpenDialog(*flagScreen); }
    void CloseFlagchangebtn() const { CloseDialog(*flagScreen); }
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
    Object* settingPanel = nullptr;
    Object* exitPanel = nullptr;
    /// Says that the progress is saved, and shows only while every change has reached storage.
    Object* savedNote = nullptr;
    /// Tells the player, the first time the home screen comes up, why nothing is being saved.
    Object* unsavedPanel = nullptr;
    Text* unsavedReason = nullptr;
    /// Each on while its sound is.
    Toggle* masterSwitch = nullptr;
    Toggle* musicSwitch = nullptr;

    /// Puts the page up in place of the current one.
    void ShowPage(Object& page);
    void SelectionBackPress();
    /// For a button that has no click of its own.
    static void playnextaudio();

    void SettingPress() const { OpenDialog(*settingPanel); }
    void SettingBackPress() const { CloseDialog(*settingPanel); }

    void ExitPress() const;
    void ExitBackPress() const { CloseDialog(*exitPanel); }
    void UnsavedOkPress() const { CloseDialog(*unsavedPanel); }
    static void QuitPress();

    static void PrivacyPress() { UTM_Ads(LinkSettings::Current().privacyPolicy); }
    static void RateUsPress();
    static void MoreGamePress() { UTM_Ads(LinkSettings::Current().developerPage); }
    /// Opens any link, but does nothing without a network.
    static void UTM_Ads(const std::string& link);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void TellWhyUnsaved() const;
    static void SwitchSound(bool isOn);
    static void SwitchMusic(bool isOn);

    Object* currentPage_ = nullptr;
};

}  // namespace korvel::frontend
