/*
 * Runs the home screen's pages, dialogs, sound switches and links, and the player's profile. A
 * changed name, flag or switch is stored in the preferences first, and what is shown or heard is
 * then refreshed from there. Both components work on objects handed over through `Wire`, which has
 * to come before `OnCreate`, since that already uses them.
 */
#include "frontend/home/my_home.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/texture.h"
#include "frontend/home/my_audio_manager.h"

namespace korvel::frontend {
void ReadData(const Data& data, LinkSettings& links) {
    data.Require("privacyPolicy", links.privacyPolicy);
    data.Require("storePage", links.storePage);
    data.Require("developerPage", links.developerPage);
}

void ReadData(const Data& data, CountryFlags& flags) {
    for (const auto& [code, name] : data.Members()) {
        flags.countries.push_back({name.As<std::string>(), "Flags/" + code + ".png"});
    }
    // An empty list would leave `FlagIndex` no first flag to fall back on.
    if (flags.countries.empty()) data.Fail("needs at least one flag");
}

void OpenDialog(Object& dialog) {
    MyAudioManager::PlayClick();
    dialog.SetActive(true);
}

void CloseDialog(Object& dialog) {
    MyAudioManager::PlayClick();
    dialog.SetActive(false);
}

void Profile::OnCreate() {
    parts_->nameDialog.field.characterLimit = prefs::kPlayerName.longest;
    parts_->nameDialog.field.onValueChanged.Connect(*this, &Profile::JudgeName);
    ShowName();
    ShowFlag();
    for (const Count& count : parts_->counts) count.label.text = std::to_string(count.key.Get());
}

void Profile::PressNamechangebtn() {
    const NameDialog& dialog = parts_->nameDialog;
    OpenDialog(dialog.root);
    dialog.field.SetValue("");
    // Judged here as well, so that the hint and the button match the emptied field whether or not
    // setting it counted as a change.
    JudgeName(dialog.field.Value());
    dialog.field.Select();
}

void Profile::SavePlayerName() {
    const NameDialog& dialog = parts_->nameDialog;
    // A name that does not fit stores nothing and leaves the dialog open.
    if (!prefs::kPlayerName.Fits(dialog.field.Value())) return;
    prefs::kPlayerName.Set(dialog.field.Value());
    dialog.root.SetActive(false);
    ShowName();
    MyAudioManager::PlayConfirmation();
}

void Profile::SelectCountryFlagPress(int index) {
    MyAudioManager::PlayConfirmation();
    prefs::kFlagIndex.Set(index);
    ShowFlag();
}

void Profile::ShowName() {
    for (Text& label : parts_->nameLabels) label.text = prefs::kPlayerName.Get();
}

void Profile::ShowFlag() {
    // With five flags, a stored 7 gives 0 here, so the lookups below stay inside the list.
    const int index = FlagIndex();
    for (Image& image : parts_->flagImages)
        image.texture = Texture::Load(CountryFlags::Current().countries[index].picture);
    const std::vector<std::reference_wrapper<Object>>& marks = parts_->flagDialog.marks;
    // Marks are told apart by address, which leaves only the chosen one on. They must stand in the
    // order of the countries, as one index serves both lists.
    for (Object& mark : marks) mark.SetActive(&mark == &marks[index].get());
}

void Profile::JudgeName(const std::string& name) {
    const bool willDo = prefs::kPlayerName.Fits(name);
    parts_->nameDialog.hint.SetActive(!willDo);
    parts_->nameDialog.warn.SetActive(willDo);
    parts_->nameDialog.done.SetActive(willDo);
}

void MyHome::OnCreate() {
    // `ShowPage` deactivates whatever this points to, so the home page has to be the one that is
    // up at first.
    currentPage_ = &parts_->homePage;
    const SettingsDialog& settings = parts_->settings;
    // The keys store "off" while the switches show "on", hence the negations. Setting them
    // silently keeps the screen's creation from writing preferences or making a click.
    settings.masterSwitch.SetOnWithoutNotify(!prefs::kSoundOff.Get());
    settings.musicSwitch.SetOnWithoutNotify(!prefs::kMusicOff.Get());
    settings.masterSwitch.onValueChanged.Connect(*this, SwitchSound);
    settings.musicSwitch.onValueChanged.Connect(*this, SwitchMusic);
}

void MyHome::Start() {
    // Now that the home screen is up, a browser fetches what only a match reads.
    device::FetchMatchFiles();
    // The audio manager outlives scene loads, so after a match its music would otherwise go on
    // beneath the menu's.
    MyAudioManager::TurnGameplayMusic(false);
    MyAudioManager::TurnMenuMusic(true);
    MyAudioManager::ApplySwitches();
    TellWhyUnsaved();
}

// Saving may finish while the exit dialog is up.
void MyHome::Update() {
    if (parts_->exit.root.IsActiveSelf()) parts_->exit.savedNote.SetActive(preferences::IsEverythingSaved());
}

void MyHome::TellWhyUnsaved() const {
    struct Told {
        bool isTold = false;
    };
    const preferences::Unsaved why = preferences::WhyUnsaved();
    // The exchange is reached only when something is unsaved, so a visit with saving intact does
    // not use up the one telling.
    if (why == preferences::Unsaved::No || std::exchange(RunState<Told>().isTold, true)) return;
    parts_->unsaved.reason.text =
        why == preferences::Unsaved::OpenElsewhere
            ? "The game is open elsewhere too, so nothing you do here is saved."
            : "Your saved progress could not be read just now, so nothing is saved this time.";
    OpenDialog(parts_->unsaved.root);
}

void MyHome::ShowPage(Object& page) {
    // The old page goes down before the new one comes up, so asking for the page already shown
    // leaves it up. The other order would hide it.
    std::exchange(currentPage_, &page)->SetActive(false);
    page.SetActive(true);
}

void MyHome::SelectionBackPress() {
    MyAudioManager::PlayClick();
    ShowPage(parts_->homePage);
}

void MyHome::Playnextaudio() { MyAudioManager::PlayClick(); }

void MyHome::ExitPress() const {
    log::Info(log::kFrontend, "My Ads Implementation Test ========== Exit Press");
    const bool isSaved = preferences::IsEverythingSaved();
    if (!isSaved) log::Info(log::kFrontend, "The progress is not saved yet, so the exit dialog does not say it is.");
    // Set before the dialog opens, so that it never comes up with an outdated note; `Update`
    // follows later changes.
    parts_->exit.savedNote.SetActive(isSaved);
    OpenDialog(parts_->exit.root);
    Ads().ShowInterstitialAd();
}

void MyHome::QuitPress() { device::Quit(); }

void MyHome::RateUsPress() { UtmAds(LinkSettings::Current().storePage + std::string(device::kAppIdentifier)); }

void MyHome::UtmAds(const std::string& link) {
    if (device::IsNetworkReachable()) device::OpenLink(link);
}

void MyHome::SwitchSound(bool isOn) {
    prefs::kSoundOff.Set(!isOn);
    // Applied before the click, so that switching the sound on is heard and switching it off is
    // silent.
    MyAudioManager::ApplySwitches();
    MyAudioManager::PlayClick();
}

void MyHome::SwitchMusic(bool isOn) {
    prefs::kMusicOff.Set(!isOn);
    MyAudioManager::ApplySwitches();
}

}  // namespace korvel::frontend
