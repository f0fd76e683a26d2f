/*
 * Suspends, finishes and stops coroutines. A `Frame` dies with its coroutine while its `TaskState`
 * may live on, so the state's pointer to the frame is cleared before the frame is destroyed.
 * Waiters sit in the state's ring until `Finish` resumes them, and `Stop` reaches that same path
 * early, through `End`.
 */
#include "engine/async/task_state.h"

#include "engine/base/errors.h"

#include <utility>

namespace engine::detail {
namespace {

Link<Frame> liveFrames;

} // namespace

Frame::Frame(std::shared_ptr<TaskState> state, std::shared_ptr<const Object> owner)
    : state(std::move(state)), owner(std::move(owner)) {
    this->state->frame = this;
    liveFrames.Append(*this);
}

void Frame::End() noexcept {
    // Destroying the handle destroys this `Frame` too, so the state moves to a local and no member
    // is touched afterwards.
    const std::shared_ptr<TaskState> finished = std::move(state);
    finished->frame = nullptr;
    handle.destroy();
    finished->Finish();
}

void Frame::DestroyAll() {
    while (Frame* frame = liveFrames.First()) {
        // A local's destructor may call `Stop` on this very task, which does nothing once the
        // frame is unset.
        frame->state->frame = nullptr;
        frame->handle.destroy();
    }
}

TaskState::~TaskState() {
    if (error && !errorSeen)
        ReportError(error);
}

void TaskState::Suspend(Waiter& waiter, Frame& waiting) {
    waiter.frame = &waiting;
    waiters.Append(waiter);
    waiting.awaited = this;
    // A stop requested while the coroutine ran takes effect here, where it waits again.
    if (waiting.stopRequested)
        waiting.state->Stop();
}

void TaskState::Finish() {
    done = true;
    // Resuming may destroy this waiter and others in the ring, so each is unlinked first and the
    // head is read anew.
    while (Waiter* waiter = waiters.First()) {
        waiter->Unlink();
        waiter->frame->awaited = nullptr;
        waiter->frame->handle.resume();
    }
}

void TaskState::Stop() {
    if (!frame)
        return;
    if (!frame->awaited) { // it is running further up the stack
        frame->stopRequested = true;
        return;
    }

    // A helper that ran for this task alone has no reason to go on, and may refer to its locals.
    const Frame* inner = frame->awaited->frame;
    const bool isHelper = inner && (!inner->owner || inner->owner == frame->owner);
    const std::shared_ptr<TaskState> helper = isHelper ? inner->state : nullptr;
    error = std::make_exception_ptr(OperationCanceled());
    frame->End();
    // `End` has removed the stopped task's own waiter from the helper's ring, so any that is left
    // belongs to another task that still needs the result.
    if (helper && !helper->waiters.First())
        helper->Stop();
}

bool TaskState::IsRunning() const {
    if (!frame || !frame->awaited)
        return frame != nullptr;
    const Frame* inner = frame->awaited->frame;
    return inner && inner->owner == frame->owner && frame->awaited->IsRunning();
}

void TaskState::RethrowError() {
    if (error) {
        errorSeen = true;
        std::rethrow_exception(error);
    }
}

} // namespace engine::detail
