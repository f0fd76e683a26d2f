/*
 * Opens the list of places from code after signing in, and checks that Bay City shows its terms
 * and goes when the list closes.
 */
#include "flow/flow_test.h"
#include "game/world/city/screens/select_location_dialog.h"

namespace game {
namespace {

class Places : public FlowTest {};

TEST_F(Places, TheListOfPlacesShowsEachWithWhatItTakes) {
    Play({"include sign-in"});
    UI().Open<SelectLocationDialog>(Container::Get<GameContext>());
    Play({"expect \"Bay City\"", "expect \"Level 0   Bets 500 to 5000\"", "click \"Close\"", "expect-no \"Bay City\""});
}

} // namespace
} // namespace game
