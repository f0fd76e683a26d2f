/*
 * Draws an event's board as two best results above a list of rows. Layout has to run before Init,
 * as it binds the refs and the row template that Init fills. Init asks LeaderboardService for the
 * records and, once they are there, hands them to the two result items and makes one row for each
 * record that has a profile. `requests` lets only the newest call change the screen, and
 * `formatter` holds the config of the board on show, which the rows use to format their scores.
 */
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/theme.h"

namespace game {

void LeaderboardWidgetItemView::Layout(LeaderboardWidgetItemView& row) {
    using namespace kit;
    Build(row, Row({
                       Label().OneLine().Accent().Width(size::icon * 2).Into(row.rankText),
                       Picture().Size(size::smallControl).Into(row.avatar),
                       Column({
                                  Label().Literal().OneLine().Into(row.nicknameText),
                                  Caption().Literal().OneLine().Muted().Into(row.clubText),
                              })
                           .Gap(space::none)
                           .Grow(),
                       Badge("You").Into(row.selection),
                       Caption().Literal().OneLine().Muted().Into(row.vehicleText),
                       Label().OneLine().Into(row.scoreText),
                   })
                   .Padding(space::normal, space::tight)
                   .Background(color::panel));
}

// Reads the profile without a check, so the record must have one; InstantiateItem sees to that
// before it creates a row.
void LeaderboardWidgetItemView::Init(const LeaderboardRecord& record, const LeaderboardConfig& formatter) {
    rankText->SetText(std::to_string(record.Rank()));
    const auto picture = record.Profile()->GetSpriteAvatar();
    avatar->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    nicknameText->SetText(record.Profile()->nick);
    clubText->SetText(record.Profile()->club);
    clubText->GetNode().SetActive(!record.Profile()->club.empty()); // else the name stands alone, centred
    // The car by its model: a whole VIN is no name to read in a list.
    const std::string car = record.CarID() ? record.CarID()->ToString() : std::string();
    // Keeps the text before the first underscore: "abc_123" gives "abc". Without an underscore
    // `find` returns npos and `substr` keeps the whole text, and a record without a car gives an
    // empty one.
    vehicleText->SetText(car.substr(0, car.find('_')));
    scoreText->SetText(formatter.Formatter().Format(record.Score()));
    selection->SetActive(record.IsMyResult());
}

void LeaderboardRecordResultItem::Layout(LeaderboardRecordResultItem& item, std::string title, Icon icon) {
    using namespace kit;
    Build(item,
          Row({Symbol(icon), Caption(std::move(title)).Muted().Grow(), Label().Accent().Into(item.recordResultText)}));
}

void LeaderboardRecordResultItem::InitWorldRecord(const std::vector<LeaderboardRecord>& records,
                                                  const LeaderboardConfig& formatter) {
    // Takes the first record for the best, so the list must come in ranking order.
    Show(records.empty() ? nullptr : &records.front(), formatter);
}

void LeaderboardRecordResultItem::InitMyRecord(const std::vector<LeaderboardRecord>& records,
                                               const LeaderboardConfig& formatter) {
    // Searches by the flag and does not count on the position, so it works on any list of records.
    // The pointer passed on leads into the caller's vector and is used only during the call.
    const auto mine = std::ranges::find_if(records, &LeaderboardRecord::IsMyResult);
    Show(mine == records.end() ? nullptr : &*mine, formatter);
}

void LeaderboardRecordResultItem::Show(const LeaderboardRecord* record, const LeaderboardConfig& formatter) {
    // The node is switched both ways, so an item hidden for one board comes back when the next has
    // a record.
    GetNode().SetActive(record != nullptr);
    if (record)
        recordResultText->SetText(formatter.Formatter().Format(record->Score()));
}

void TimeLeaderboardWidget::Layout(TimeLeaderboardWidget& widget, std::optional<float> listHeight) {
    using namespace kit;
    widget.rowTemplate = &LeaderboardWidgetItemView::Layout;
    // With a height given, the list keeps it and the column does not grow; without one, both grow
    // to fill the space.
    Build(
        widget,
        Column(
            {
                Row({
                        Widget(&LeaderboardRecordResultItem::LayoutWorldBest).Into(widget.worldBestResult).Grow(),
                        Widget(&LeaderboardRecordResultItem::LayoutPersonalBest).Into(widget.personalBestResult).Grow(),
                    })
                    .Gap(space::loose),
                Caption("Nobody has a score here yet.").Muted().Inactive().Into(widget.emptyText),
                listHeight ? List().ContentInto(widget.content).Height(*listHeight)
                           : List().ContentInto(widget.content).Grow(),
            })
            .Gap(space::tight)
            .Grow(listHeight ? 0 : 1));
    // Stays hidden until Init has its first answer and switches it on.
    widget.GetNode().SetActive(false);
}

Task<> TimeLeaderboardWidget::Init(LeaderboardConfig leaderboardConfig) {
    // The number is taken before the wait. If a second call starts while the first is waiting,
    // `requests` is 2, so the first finds 1 != 2 and leaves the screen alone, whichever answer
    // arrives first.
    const int request = ++requests;
    const std::optional<LeaderboardResults> results =
        co_await Services::Get<LeaderboardService>()->TryGetMyLeaderboardRecords(leaderboardConfig);
    if (!results || request != requests)
        co_return; // the rows shown before stay
    // Must be set before the rows are made, because InstantiateItem reads the member and would
    // otherwise format them for the previous board.
    formatter = std::move(leaderboardConfig);
    worldBestResult->InitWorldRecord(results->records, formatter);
    personalBestResult->InitMyRecord(results->MyResults(), formatter);
    content->DestroyChildren();
    emptyText->SetActive(results->records.empty());
    for (const LeaderboardRecord& record : results->records)
        InstantiateItem(record);
    // Below the top, the player still finds their own place.
    const auto mine = std::ranges::find_if(results->MyResults(), &LeaderboardRecord::IsMyResult);
    // A player ranked 40th is already in the page and would appear twice; one ranked 250th is not,
    // and gets a row after the last.
    if (mine != results->MyResults().end() && std::ranges::none_of(results->records, &LeaderboardRecord::IsMyResult))
        InstantiateItem(*mine);
    GetNode().SetActive(true);
}

void TimeLeaderboardWidget::InstantiateItem(const LeaderboardRecord& record) {
    // Only the list leaves such a record out: the two best results read just the score, so they
    // can still show it.
    if (!record.Profile()) {
        LogWarning("Profile is empty");
        return;
    }
    rowTemplate.Create(*content).Init(record, formatter);
}

} // namespace game
