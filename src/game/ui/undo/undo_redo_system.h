#pragma once

#include <deque>
#include <memory>

namespace game {

/// A change that has been made, and can be taken back and made again.
class IUndoableAction {
public:
    virtual ~IUndoableAction() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

/// An editor's latest changes.
class UndoRedoSystem {
public:
    explicit UndoRedoSystem(int maxHistorySize) { SetMaxHistorySize(maxHistorySize); }

    /// Records a change that the caller has already made. What had been undone can no longer be redone.
    void PerformAction(std::unique_ptr<IUndoableAction> action);
    void Undo();
    void Redo();
    void ClearHistory();

    // Whether to offer the buttons. Both stay true when there is nothing more in their direction.
    bool HasUndoHistory() const { return !undoHistory.empty(); }
    bool HasRedoHistory() const { return hasStepped; }

    int MaxHistorySize() const { return maxHistorySize; }
    void SetMaxHistorySize(int size);

private:
    void TrimHistory();

    std::deque<std::unique_ptr<IUndoableAction>> undoHistory; ///< oldest first
    int maxHistorySize = 0;
    size_t appliedCount = 0;
    bool hasStepped = false; ///< back or forth, since the latest change
};

} // namespace game
