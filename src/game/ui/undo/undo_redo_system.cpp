/*
 * Keeps one list of changes split by appliedCount: those before it are in effect, those from it on
 * have been undone and await redoing. Undo and redo just move that boundary and call the change
 * beside it.
 */
#include "game/ui/undo/undo_redo_system.h"

#include "engine/base/errors.h"
#include "game/prelude.h"

namespace game {

void UndoRedoSystem::PerformAction(std::unique_ptr<IUndoableAction> action) {
    // Cuts off the undone tail before appending, and counts the new change as applied without
    // running it.
    undoHistory.resize(appliedCount++);
    undoHistory.push_back(std::move(action));
    hasStepped = false;
    TrimHistory();
}

void UndoRedoSystem::Undo() {
    if (appliedCount == 0)
        return;
    hasStepped = true;
    undoHistory[--appliedCount]->Undo();
}

void UndoRedoSystem::Redo() {
    if (appliedCount == undoHistory.size())
        return;
    hasStepped = true;
    undoHistory[appliedCount++]->Redo();
}

void UndoRedoSystem::ClearHistory() {
    undoHistory.clear();
    appliedCount = 0;
    hasStepped = false;
}

void UndoRedoSystem::SetMaxHistorySize(int size) {
    if (size <= 0)
        throw Error("You cant setup MaxHistorySize to Zero or one");
    maxHistorySize = size;
    TrimHistory();
}

void UndoRedoSystem::TrimHistory() {
    for (; std::ssize(undoHistory) > maxHistorySize; undoHistory.pop_front())
        appliedCount -= appliedCount > 0;
}

} // namespace game
