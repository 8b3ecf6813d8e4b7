#include "frontend/home/my_home.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/texture.h"
#include "frontend/home/my_audio_manager.h"

namespace korvel::frontend {
namespace {

bool IsAcceptableName(std::string_view name) {
    const int length = CharacterCount(name);
    return length >= Profile::kShortestName && length <= Profile::kLongestName;
}

}  // namespace

void ReadData(const Data& data, LinkSettings& links) {
    data.Require("privacyPolicy", links.privacyPolicy);
    data.Require("storePage", links.storePage);
    data.Require("developerPage", links.developerPage);
}

void ReadData(const Data& data, CountryFlags& flags) {
    for (const auto& [code, name] : data.Members()) {
        flags.countries.push_back({name.As<std::string>(), "Flags/" + code + ".png"});
    }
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
    Inputfield->characterLimit = kLongestName;
    Inputfield->onValueChanged.Connect(*this, &Profile::JudgeName);
    ShowName();
    ShowFlag();
    for (const Count& count : counts) count.label->text = std::to_string(count.key.Get());
}

void Profile::PressNamechangebtn() {
    OpenDialog(*nameScreen);
    Inputfield->SetValue("");
    JudgeName(Inputfield->Value());
    Inputfield->Select();
}

void Profile::SavePlayerName() {
    if (!IsAcceptableName(Inputfield->Value())) return;
    Prefs::kPlayerName.Set(Inputfield->Value());
    nameScreen->SetActive(false);
    ShowName();
    MyAudioManager::PlayConfirmation();
}

void Profile::SelectCountryFlagPress(int index) {
    MyAudioManager::PlayConfirmation();
    Prefs::kFlagIndex.Set(index);
    ShowFlag();
}

void Profile::ShowName() {
    for (Text* label : nameLabels) label->text = Prefs::kPlayerName.Get();
}

void Profile::ShowFlag() {
    const int index = FlagIndex();
    for (Image* image : flagImages) image->texture = Texture::Load(CountryFlags::Current().countries[index].picture);
    for (Object* mark : flagMarks) mark->SetActive(mark == flagMarks[index]);
}

void Profile::JudgeName(const std::string& name) {
    const bool willDo = IsAcceptableName(name);
    Hint->SetActive(!willDo);
    Warn->SetActive(willDo);
    Done->SetActive(willDo);
}

void MyHome::OnCreate() {
    currentPage_ = homePanel;
    masterSwitch->SetOnWithoutNotify(!Prefs::kSoundOff.Get());
    musicSwitch->SetOnWithoutNotify(!Prefs::kMusicOff.Get());
    masterSwitch->onValueChanged.Connect(*this, SwitchSound);
    musicSwitch->onValueChanged.Connect(*this, SwitchMusic);
}

void MyHome::Start() {
    // Now that the home screen is up, a browser fetches what only a match reads.
    Device::FetchMatchFiles();
    MyAudioManager::TurnGameplayMusic(false);
    MyAudioManager::TurnMenuMusic(true);
    MyAudioManager::ApplySwitches();
    TellWhyUnsaved();
}

// Saving may finish while the exit dialog is up.
void MyHome::Update() {
    if (exitPanel->IsActiveSelf()) savedNote->SetActive(Preferences::IsEverythingSaved());
}

void MyHome::TellWhyUnsaved() const {
    struct Told {
        bool isTold = false;
    };
    const Preferences::Unsaved why = Preferences::WhyUnsaved();
    if (why == Preferences::Unsaved::No || std::exchange(RunState<Told>().isTold, true)) return;
    unsavedReason->text = why == Preferences::Unsaved::OpenElsewhere
                              ? "The game is open elsewhere too, so nothing you do here is saved."
                              : "Your saved progress could not be read just now, so nothing is saved this time.";
    OpenDialog(*unsavedPanel);
}

void MyHome::ShowPage(Object& page) {
    std::exchange(currentPage_, &page)->SetActive(false);
    page.SetActive(true);
}

void MyHome::SelectionBackPress() {
    MyAudioManager::PlayClick();
    ShowPage(*homePanel);
}

void MyHome::playnextaudio() { MyAudioManager::PlayClick(); }

void MyHome::ExitPress() const {
    Log::Info("My Ads Implementation Test ========== Exit Press");
    const bool isSaved = Preferences::IsEverythingSaved();
    if (!isSaved) Log::Info("The progress is not saved yet, so the exit dialog does not say it is.");
    savedNote->SetActive(isSaved);
    OpenDialog(*exitPanel);
    Ads().ShowInterstitialAd();
}

void MyHome::QuitPress() { Device::Quit(); }

void MyHome::RateUsPress() { UTM_Ads(LinkSettings::Current().storePage + std::string(Device::kAppIdentifier)); }

void MyHome::UTM_Ads(const std::string& link) {
    if (Device::IsNetworkReachable()) Device::OpenLink(link);
}

void MyHome::SwitchSound(bool isOn) {
    Prefs::kSoundOff.Set(!isOn);
    MyAudioManager::ApplySwitches();
    MyAudioManager::PlayClick();
}

void MyHome::SwitchMusic(bool isOn) {
    Prefs::kMusicOff.Set(!isOn);
    MyAudioManager::ApplySwitches();
}

}  // namespace korvel::frontend
