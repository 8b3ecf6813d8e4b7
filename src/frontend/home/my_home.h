#pragma once

#include <functional>
#include <optional>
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
    struct Count {
        prefs::IntKey key;
        Text& label;
    };

    struct NameDialog {
        Object& root;
        InputField& field;
        /// `hint` shows while the name is too short; `warn` and `done` once it will do.
        Object& hint;
        Object& warn;
        Object& done;
    };

    struct FlagDialog {
        Object& root;
        /// One for each of the `CountryFlags`.
        std::vector<std::reference_wrapper<Object>> marks;
    };

    /// What the menus' builders made for it.
    struct Parts {
        Object& dialog;
        NameDialog nameDialog;
        FlagDialog flagDialog;
        std::vector<std::reference_wrapper<Text>> nameLabels;
        std::vector<std::reference_wrapper<Image>> flagImages;
        std::vector<Count> counts;
    };

    void Wire(Parts parts) { parts_.emplace(std::move(parts)); }

    void PressNamebtn() const { OpenDialog(parts_->dialog); }
    void CloseNamebtn() const { CloseDialog(parts_->dialog); }

    void PressNamechangebtn();
    void CloseNamechangebtn() const { CloseDialog(parts_->nameDialog.root); }
    void SavePlayerName();

    void PressFlagchangebtn() const { OpenDialog(parts_->flagDialog.root); }
    void CloseFlagchangebtn() const { CloseDialog(parts_->flagDialog.root); }
    void SelectCountryFlagPress(int index);
    /// The stored choice, or the first flag where that is not one of them.
    static int FlagIndex() {
        return prefs::kFlagIndex.GetBelow(static_cast<int>(CountryFlags::Current().countries.size()));
    }

    void OnCreate() override;

private:
    void ShowName();
    void ShowFlag();
    void JudgeName(const std::string& name);

    std::optional<Parts> parts_;
};

/// The home screen: which of the menus' pages is up, the dialogs over them, the sound switches and the links.
class MyHome : public Component {
public:
    struct SettingsDialog {
        Object& root;
        /// Each on while its sound is.
        Toggle& masterSwitch;
        Toggle& musicSwitch;
    };

    struct ExitDialog {
        Object& root;
        /// Says that the progress is saved, and shows only while every change has reached storage.
        Object& savedNote;
    };

    /// Tells the player, the first time the home screen comes up, why nothing is being saved.
    struct UnsavedDialog {
        Object& root;
        Text& reason;
    };

    /// What the menus' builders made for it.
    struct Parts {
        Object& homePage;
        SettingsDialog settings;
        ExitDialog exit;
        UnsavedDialog unsaved;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }

    /// Puts the page up in place of the current one.
    void ShowPage(Object& page);
    void SelectionBackPress();
    /// For a button that has no click of its own.
    static void Playnextaudio();

    void SettingPress() const { OpenDialog(parts_->settings.root); }
    void SettingBackPress() const { CloseDialog(parts_->settings.root); }

    void ExitPress() const;
    void ExitBackPress() const { CloseDialog(parts_->exit.root); }
    void UnsavedOkPress() const { CloseDialog(parts_->unsaved.root); }
    static void QuitPress();

    static void PrivacyPress() { UtmAds(LinkSettings::Current().privacyPolicy); }
    static void RateUsPress();
    static void MoreGamePress() { UtmAds(LinkSettings::Current().developerPage); }
    /// Opens any link, but does nothing without a network.
    static void UtmAds(const std::string& link);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void TellWhyUnsaved() const;
    static void SwitchSound(bool isOn);
    static void SwitchMusic(bool isOn);

    std::optional<Parts> parts_;
    Object* currentPage_ = nullptr;
};

}  // namespace korvel::frontend
