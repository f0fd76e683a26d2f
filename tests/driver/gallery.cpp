/*
 * Builds a sample screen that puts the interface kit's controls on three tabs and reports what is
 * done with them in one status text. The components come first: Gallery holds the handlers, and
 * its sheets are a sale dialog and a driving display. The layout functions after them build the
 * nodes and fill the components' Ref fields. OpenGallery starts it all by creating a gallery from
 * Layout, which also hands the row, dialog and display layouts to the templates that Gallery
 * creates from later.
 */
#include "driver/gallery.h"

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/camera_slot.h"
#include "engine/ui/graphics/model_camera.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

/// What the gallery's screens share: Cancel leaves them.
class Sheet : public Component, public BackHandler, public CancelHandler {
public:
    void BackButtonActions() override { GetNode().Destroy(); }
    // Goes through BackButtonActions, so a sheet that overrides that changes both ways of leaving.
    void OnCancel() override { BackButtonActions(); }
};

// Asks before a sale: AskToSell creates it and sets its action, and LayoutConfirmation wires its
// two buttons.
class Confirmation : public Sheet {
public:
    void Confirm() {
        // Runs before the sheet is destroyed, because the action is a member of this same
        // component.
        onConfirm();
        BackButtonActions();
    }

    // Set by AskToSell right after the dialog is created, so it is there before a click can reach
    // Confirm.
    Action onConfirm;
};

// Adds nothing to Sheet, but a type of its own lets ItemTemplate pair it with LayoutHud.
class DrivingHud : public Sheet {};

// One line of the car list. LayoutCarRow fills the references, then Gallery::Awake uses them to
// set the texts and the click.
class CarRow : public Component {
public:
    Ref<UiText> name;
    Ref<UiText> price;
    Ref<Button> button;
};

class Gallery : public Component, public BackHandler {
public:
    // Unlike a Sheet, the gallery stays open on Back and only reports it.
    void BackButtonActions() override { Report("Went back"); }
    void Report(const std::string& what) { status->SetText(what); }
    void OnName(const std::string& name) { Report("Name: " + name); }
    void OnNeon(bool on) { Report(on ? "Neon on" : "Neon off"); }
    void OnTrial(bool on) { Report(on ? "Trial on" : "Trial off"); }
    void OnVolume(float volume) { Report(fmt::format("Volume {:.2f}", volume)); }
    void OnPumps(float pumps) { Report(fmt::format("Pumps {}", pumps)); }
    void OnHeight(float height) { Report(fmt::format("Height {:.2f}", height)); }
    void OnFinish(int index) { Report(fmt::format("Finish {}", index)); }
    void OnShade(Vec2 point) { Report(fmt::format("Shade {:.2f} {:.2f}", point.x, point.y)); }

    void AskToSell() {
        // The dialog becomes a child of the gallery's parent, beside the gallery and not inside
        // it. Its answer comes back as `Sold` in the status text; leaving by any other way reports
        // nothing.
        confirmation.Create(*GetNode().Parent()).onConfirm = Bind(this, [this] { Report("Sold"); });
    }
    // Each call makes a new display, since leaving one destroys its node.
    void ShowHud() { hud.Create(*GetNode().Parent()); }

    Ref<UiText> status;
    Ref<Node> cars;
    ItemTemplate<CarRow> carRow;
    ItemTemplate<Confirmation> confirmation;
    ItemTemplate<DrivingHud> hud;

private:
    // Needs `cars` and `carRow`, so Layout must have filled both before this runs.
    void Awake() override {
        for (int number = 1; number <= 30; ++number) {
            CarRow& row = carRow.Create(*cars);
            row.name->SetText(fmt::format("Cruiser {}", number));
            // The price follows from the number: row 7 reads `21 500` and row 30 `90 500`.
            row.price->SetText(fmt::format("{} 500", 3 * number));
            // `number` is captured by value, so each row goes on reporting its own and not the
            // loop's last.
            row.button->onClick.Subscribe(Bind(this, [this, number] { Report(fmt::format("Picked car {}", number)); }));
        }
    }
};

} // namespace
} // namespace game

namespace game::kit {
namespace {

/// A mesh, drawn by the model camera.
Element Diamond() {
    return Element("Model").Size(size::smallControl).With<CameraSlot>().Do([](Node& node) {
        Node& model = node.AddChild("Diamond");
        model.SetLocalScale(Vec3(size::icon));
        // The 45 degrees about z stand the square on its corner, and the 20 about y turn it a
        // little away from the viewer.
        model.SetLocalEulerAngles({0, 20, 45});
        // The texture is plain white, so the tint alone decides the colour.
        model.AddComponent<MeshRenderer>(Mesh::Quad(), Material::Effect(Texture::White())).tint = color::accent;
    });
}

// clang-format off
void LayoutConfirmation(Confirmation& dialog) {
    // The focus starts on `Keep it`, so confirming straight away sells nothing. That button takes
    // the same way out as Cancel, and only `Sell it` runs the stored action.
    PopUp(dialog, "Sell this car?", {
        Text("You get <b><color=#f5b83d>12 500</color></b> for it. Its paint and parts go with it.").Muted(),
        Actions({
            Button("Keep it").Focused().OnClick(&Confirmation::BackButtonActions),
            Button("Sell it", Icon::Sell).Primary().OnClick(&Confirmation::Confirm),
        }),
    });
}

void LayoutCarRow(CarRow& row) {
    // The name and price get no text here, as Awake writes them for each row. The whole row is
    // wrapped as one button, so a click anywhere on it picks the car.
    Build(row, Clickable(Row({
        Symbol(Icon::DirectionsCar, size::smallControl).Muted(),
        Column({Label().Into(row.name), Caption("1964 hardtop, four pumps")}).Gap(space::none).Grow(),
        Stat(Icon::Paid).Into(row.price),
    }).Padding(space::loose, space::normal)).Into(row.button));
}

void LayoutHud(DrivingHud& hud) {
    Element sky = Element("Sky").With<UiImage>([](UiImage& image) {
        image.gradient = {Color::Rgb(0xf0a35e), Color::Rgb(0x4f78b0), 90};
        // Keeps the pointer from reaching the gallery, which is still there underneath.
        image.catchesPointer = true;
    });
    // Added before ScenePage builds the rest, so that the sky lies behind the panels.
    sky.Fill().AddTo(hud.GetNode());
    // These buttons have no handlers: the display is left through what it inherits from Sheet.
    ScenePage(hud, "Ocean Drive", {
        Panel({Figure("88").Centered(), Caption("km/h").Centered()}).Gap(space::none).Width(size::tile).At(Anchor::BottomRight),
        Panel({MenuButton("Paint", Icon::FormatPaint), MenuButton("Wheels", Icon::TireRepair),
               MenuButton("Hydraulics", Icon::Height)}).Width(size::sidebar).At(Anchor::TopLeft),
        Logo("Curbhop").Shadowed().At(Anchor::Center),
        Row({IconButton(Icon::Lightbulb, "Lights").Styled(Emphasis::Overlay),
             IconButton(Icon::Campaign, "Horn").Styled(Emphasis::Overlay)}).At(Anchor::Bottom),
    });
}

// Names its handlers as members of Gallery and so needs no instance, while GaragePage takes one to
// store a reference in it.
Element ControlsPage() {
    // The gradient is only the backdrop of the BoxSlider below, which reports a point with two
    // coordinates to OnShade.
    const Element shades = Element("Shades").With<UiImage>([](UiImage& image) {
        image.sprite = Sprite::Rounded(theme::radius::control);
        image.gradient = {Color::Rgb(0x1b1030), Color::Rgb(0xff5d8f), 45};
    });
    // `Volume` runs from 0 to 1 and starts at 0.6; `Pumps` runs from 1 to 4 in whole steps and
    // starts at 2. The password, the text area and the locked button have no handler, so using
    // them leaves the status text as it was.
    return Row({
        Panel({Section("Settings", {
            Toggle("Neon under the car").OnChange(&Gallery::OnNeon),
            Slider("Volume", 0, 1, 0.6f).OnChange(&Gallery::OnVolume),
            Slider("Pumps", 1, 4, 2, "{}").WholeNumbers().OnChange(&Gallery::OnPumps),
            Field("Finish", Dropdown({"Gloss", "Candy", "Flake", "Pearl", "Matte", "Chrome", "Patina"}))
                .OnChange(&Gallery::OnFinish),
            Checkbox("Try before buying").Checked().OnChange(&Gallery::OnTrial),
        }), Spacer(), Actions({
            Button("Drive", Icon::PlayArrow).Primary().OnClick(&Gallery::ShowHud),
            Button("Sell", Icon::Sell).Danger().OnClick(&Gallery::AskToSell),
            Button("Locked", Icon::Lock).Disabled(),
        })}).Grow(),
        Panel({Section("Driver", {
            TextField("Name", Icon::Person).Limit(20).OnChange(&Gallery::OnName),
            TextField("Password", Icon::Key).Password(),
            TextArea("About you"),
        }), Row({BoxSlider({shades}).Grow().Height(size::tile).OnChange(&Gallery::OnShade),
                 VerticalSlider(0, 1, 0.4f).Named("Height slider").OnChange(&Gallery::OnHeight)})}).Grow(),
    }).Gap(space::loose);
}

// The list is empty when built: ContentInto stores the node under which Awake creates the rows.
// Nothing else on this page is tied to the gallery. Among the samples are a text in two alphabets
// and one too long for its place, which is kept to one line.
Element GaragePage(Gallery& gallery) {
    return Row({
        Panel({List().ContentInto(gallery.cars)}).Grow(),
        Panel({
            Grid(size::tile, {Tile("Paint", Icon::FormatPaint), Tile("Decals", Icon::Brush), Tile("Lights", Icon::Flare)}),
            Card({Row({Heading("Hop contest").Grow(), Badge("Live", color::success)}),
                  Text("Съешь ещё этих мягких булок: the highest front wheels win.").Muted(), ProgressBar(0.7f)}),
            Actions({Choosable(Column({Label("Street"), Caption("Two pumps")}).Padding(space::loose)),
                     Choosable(Column({Label("Show"), Caption("Four pumps")}).Padding(space::loose))}).Exclusive(),
            Row({Spinner(size::smallControl), Text("A line that is far too long for the room it has been given here").OneLine(),
                 Swatch(color::danger), Diamond()}),
        }).Grow(),
    }).Gap(space::loose);
}

void Layout(Gallery& gallery) {
    // The templates need their layouts before anything is created from them; `carRow` is the first
    // to be used, in Awake.
    gallery.carRow = &LayoutCarRow;
    gallery.confirmation = &LayoutConfirmation;
    gallery.hud = &LayoutHud;
    // Building the pages also fills `cars`, through GaragePage, and `status`, which reads `Ready`
    // until the first report.
    Page(gallery, "Gallery", {
        Tabs({{"Controls", Icon::Tune, ControlsPage()},
              {"Garage", Icon::Garage, GaragePage(gallery)},
              {"Inbox", Icon::Mail, Panel({EmptyState(Icon::Mail, "No messages yet").Grow()})}}),
    }, {Caption("Ready").Literal().Into(gallery.status), Stat(Icon::Paid, "48 250")});
}
// clang-format on

} // namespace
} // namespace game::kit

void driver::OpenGallery() {
    // Comes before the gallery, whose Garage tab holds a mesh that this camera draws.
    engine::ModelCamera::Create();
    game::ItemTemplate<game::Gallery>(&game::kit::Layout).Create(engine::Canvas::Create("Screens").GetNode());
}
