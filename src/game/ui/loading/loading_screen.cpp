/*
 * Creates the loading screen, hidden, on a canvas that outlives scene changes, and shows it with a
 * given text.
 */
#include "game/ui/loading/loading_screen.h"

#include "engine/assets/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/theme/theme.h"

namespace game {

LoadingScreen& LoadingScreen::Create() {
    Node& canvas = Canvas::Create("Loading", theme::order::loading).GetNode();
    canvas.KeepAcrossScenes();
    ins = Instantiate<LoadingScreen>("UI/LoadingScreen", canvas);
    ins->Hide();
    return *ins;
}

void LoadingScreen::Show(std::string showingTextWhenLoading) {
    // The text is set before the node becomes active, so the previous one does not appear.
    loadingText->SetText(std::move(showingTextWhenLoading));
    GetNode().SetActive(true);
}

} // namespace game
