/*
 * Builds what the settings dialogs show. Each Layout function fills one dialog with its controls,
 * and the constants at the end tie each function to its dialog type. Buttons call methods of the
 * dialog or of a component attached to them, while setting rows and switches go through their
 * widgets, which store and apply the value. The numbers beside the option names are therefore the
 * values that reach storage, not mere positions in a list.
 */
#include "engine/base/log.h"
#include "game/social/support/communities.h"
#include "game/social/support/support_config.h"
#include "game/social/support/support_dialogs.h"
#include "game/ui/widgets/options_horizontal_selector_widget.h"
#include "game/settings/screens/settings_dialogs.h"
#include "game/settings/screens/settings_widgets.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "engine/ui/controls/toggle.h"
#include "game/world/audio/screens/volume_controller.h"

namespace game::kit {
namespace {

using namespace SettingsAssistant;

// Shared by the on/off rows. A bool setting is on only for exactly 1, so "On" must keep that
// value.
const std::vector<SelectorOption> offOrOn{{"Off", 0}, {"On", 1}};

// Most entries call the menu itself. Help and support differs: its click goes to the
// ReportProblemButton attached to the same button. The spacer takes the spare height, which keeps
// logging out and deleting at the bottom, apart from the pages.
void LayoutMenu(SettingsDialog& dialog) {
    using Menu = SettingsDialog;
    Page(dialog, "Settings", {
        Column({
            MenuButton("Game", Icon::DirectionsCar).Focused().OnClick(&Menu::OpenGameSettingsDialog),
            MenuButton("Graphics", Icon::Tv).OnClick(&Menu::OpenGraphicsSettings),
            MenuButton("Audio", Icon::VolumeUp).OnClick(&Menu::OpenAudioSettings),
            MenuButton("Controls", Icon::SportsEsports).OnClick(&Menu::OpenControlSettingsDialog),
            MenuButton("Redeem a code", Icon::Redeem).OnClick(&Menu::OpenPromocodesDialog),
            MenuButton("Language", Icon::Language).OnClick(&Menu::SelectLanguage),
            MenuButton("Help and support", Icon::Help).With<ReportProblemButton>().OnClick(&ReportProblemButton::OnPointerClick),
            MenuButton("About", Icon::Info).OnClick(&Menu::OpenAbout),
            MenuButton("Benchmark", Icon::Speed).OnClick(&Menu::OpenBenchmarkAction),
            Spacer(),
            Actions({
                Button("Log out and quit", Icon::Logout).OnClick(&Menu::Logout),
                Button("Delete account and quit", Icon::Delete).Danger().OnClick(&Menu::DeleteAccount),
            }),
        }).Width(size::widePopUp).AlignSelf(Align::Center).Grow(),
    });
}

void LayoutGame(GameSettingsDialog& dialog) {
    // Each pair is a caption and the number handed to the widget's ApplySetting. The order of the
    // pairs is the order of stepping, so it can change freely, but changing a number changes what
    // an already stored setting shows.
    PopUp(dialog, "Game", {
        SettingRow<AutomaticGearboxSettingsWidget>("Gearbox", {{"Manual", 0}, {"Automatic", 1}}).Focused(),
        SettingRow<ShowTachometerSettingsWidget>("Tachometer", offOrOn),
        SettingRow<SpeedTypeSettingsWidget>("Speed in", {{"km/h", 0}, {"mph", 1}}),
        SettingRow<ShowNicknamesSettings>("Players' names", offOrOn),
    });
}

void LayoutGraphics(GraphicsSettingsDialog& dialog) {
    // Used for both shadows and live reflections, so a new level here appears in both rows. The
    // graphics manager caps the shadow level at Quality::bestShadows.
    const std::vector<SelectorOption> levels{{"Off", 0}, {"Low", 1}, {"Normal", 2}, {"High", 3}, {"Ultra", 4}};
    // The values must suit the graphics manager, which bounds samples to 1 to 4, render scale to
    // 0.25 to 2 and textures to 0 to 2. "Off" for anti-aliasing is thus 1, a single sample, and
    // texture numbers rise as detail falls. Quality offers 0 and 2, which are Low and High; bloom
    // and depth of field need more than Low, hence their captions. A frame limit of "None" is -1,
    // which also keeps vertical sync off.
    PopUp(dialog, "Graphics", {List({
        SettingRow<MainQualitySettingsWidget>("Quality", {{"Low", 0}, {"High", 2}}).Focused(),
        SettingRow<ShadowsSettingsWidget>("Shadows", levels),
        SettingRow<AntialiasingSettingsWidget>("Anti-aliasing", {{"Off", 1}, {"2x", 2}, {"4x", 4}}),
        SettingRow<UpscaleRsolutionSettingsWidget>("Resolution",
                                                   {{"50%", 0.5f}, {"75%", 0.75f}, {"100%", 1}, {"150%", 1.5f}}),
        SettingRow<TextureQualitySettingsWidget>("Textures", {{"Full", 0}, {"Half", 1}, {"Quarter", 2}}),
        SettingRow<LODBiasSettingsWidget>("Detail", {{"Low", 1}, {"Normal", 1.5f}, {"High", 2.5f}}),
        SettingRow<DrawDistanceSettingsWidget>("Draw distance", {{"Near", 400}, {"Middle", 800}, {"Far", 1500}}),
        SettingRow<RealtimeReflectionsSettingsWidget>("Live reflections", levels),
        SettingToggle<ToggleWidgetBloom>("Bloom, at high quality"),
        SettingToggle<ToggleWidgetDepthOfField>("Depth of field, at high quality"),
        SettingToggle<ToggleWidgetColorCorrection>("Colour correction"),
        SettingRow<FPSLimiterSettingsWidget>("Frame limit", {{"30", 30}, {"60", 60}, {"None", -1}}),
        SettingRow<VsyncSettingsWidget>("Vertical sync", offOrOn),
        SettingToggle<ToggleWidgetFPS>("Show frame rate"),
    }).Gap(space::tight)}, size::widePopUp);
}

// The slider runs from 0 to 1 and starts at the channel's stored volume. The same parameter picks
// that stored value and tells the controller which volume to change, so the two cannot drift
// apart. The lambda copies it, as it may run after this function has returned.
Element Fader(std::string text, AudioMixerExposedVolParams parameter) {
    return Slider(std::move(text), 0, 1, VolumeChannel::Of(parameter).setting.Get())
        .With<VolumeController>([parameter](VolumeController& fader) { fader.volumeExposedParameter = parameter; });
}

void LayoutAudio(AudioSettingsDialog& dialog) {
    using enum AudioMixerExposedVolParams;
    // The garage switch takes up its stored value silently, so that showing it does not count as a
    // change by the player. A real flip goes to GarageMusicActive, which stores it.
    PopUp(dialog, "Audio", {
        Fader("Everything", MasterVol).Focused(), Fader("Music", MusicVol), Fader("Interface", UISoundsVol),
        Fader("Effects", SoundEffectsVol), Fader("Car", VehicleSoundsVol), Fader("Engine", EngineSoundsVol),
        Fader("Hydraulics", SuspensionSoundsVol),
        Toggle("Music in the garage")
            .Edit<engine::Toggle>([](engine::Toggle& toggle) { toggle.SetOnSilently(PlayMusicInGarage.Get()); })
            .OnChange(&AudioSettingsDialog::GarageMusicActive),
    });
}

void LayoutCredits(CreditsDialog& dialog) {
    // Makes one titled section with a centred text for each line. The lines are taken by value, so
    // they can be moved into the texts.
    const auto part = [](std::string heading, std::vector<std::string> lines) {
        Elements texts;
        for (std::string& line : lines)
            texts.push_back(Text(std::move(line)).Centered());
        return Section(std::move(heading), std::move(texts));
    };
    // Replaces the default of 5: a full push now rolls 600 units in a second.
    dialog.speed = 600;
    // The scroll view is put into ScrollContent, which the dialog's Update moves, so the text
    // cannot roll without it. The community loader finds its column by the name "Groups"; the name
    // given to the column and the one searched for must stay the same.
    PopUp(dialog, "About", {
        Scroll(Column({
            Logo("Curbhop").Centered(),
            Message("Cars, city, sounds and music by the Curbhop team."),
            part("Cars and hydraulics", {"Modelled, rigged and tuned by the Curbhop team"}),
            part("The city", {"Streets, shops and palms built by the Curbhop team"}),
            part("Music", {"Sunset Boulevard", "Switch Hitter", "Low And Slow", "Written and played for the game"}),
            part("Sounds", {"Engines, switches and the city, recorded and made by the Curbhop team"}),
            part("Type and icons", {"Inter and Lobster", "Material icons"}),
            part("Thanks", {"To everyone who has hopped a curb with us"}),
            Section("Community", {Column().Named("Groups").Gap(space::tight)})
                .With<ComunitysLoader>([](ComunitysLoader& loader) { loader.content = loader.GetNode().Find("Groups"); }),
        }).Gap(space::loose)).Height(size::panel * 0.7f).Into(dialog.ScrollContent),
        Caption("Up and down roll the text.").Centered(),
        Actions({Button("Our web site", Icon::OpenInNew).With<LinkButton>([](LinkButton& button) {
            button.link = SupportConfig::Get().webSite;
        }).OnClick(&LinkButton::OnPointerClick)}),
    });
}

void LayoutLanguage(SelectLanguageDialog& dialog) {
    // The one choice is already checked and has no click action, so Back is the button that
    // leaves. Closing this dialog is also what brings the settings menu back, through the callback
    // given in SelectLanguage.
    PopUp(dialog, "Language", {
        Choice("English", Icon::Check).Checked().Focused(),
        Caption("Curbhop speaks English only for now.").Centered(),
        Actions({Button("Back", Icon::ArrowBack).OnClick(&SelectLanguageDialog::Close)}),
    });
}

void LayoutRedeem(RedeemCodeDialog& dialog) {
    // The two Into calls fill the references that the dialog's methods use: inputField is read
    // when a code is checked and written by Paste, and statusText shows the progress and the
    // outcome. Input is limited to 64. Paste needs no press of Check afterwards, because PastCode
    // starts the check itself.
    PopUp(dialog, "Redeem a code", {
        TextField("Code", Icon::Redeem).Limit(64).Focused().Into(dialog.inputField),
        Label(" ").Centered().Into(dialog.statusText),
        Actions({
            Button("Paste", Icon::ContentPaste).OnClick(&RedeemCodeDialog::PastCode),
            Button("Check", Icon::Check).Primary().OnClick(&RedeemCodeDialog::CheckRedeemCode),
        }),
    });
}

// The layout functions are local to this file, so these constants are the only link to them. They
// are built during static initialisation, after offOrOn, which stands above them. A new dialog
// laid out here needs a constant of its own.
const DialogTemplate<SettingsDialog> menu(&LayoutMenu);
const DialogTemplate<GameSettingsDialog> gamePage(&LayoutGame);
const DialogTemplate<GraphicsSettingsDialog> graphics(&LayoutGraphics);
const DialogTemplate<AudioSettingsDialog> audio(&LayoutAudio);
const DialogTemplate<CreditsDialog> credits(&LayoutCredits);
const DialogTemplate<RedeemCodeDialog> redeem(&LayoutRedeem);
const DialogTemplate<SelectLanguageDialog> language(&LayoutLanguage);

} // namespace
} // namespace game::kit
