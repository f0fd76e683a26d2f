#pragma once

#include "engine/async/background.h"
#include "engine/scene/scene_tree.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace testing_support {

/// A fixture with a main loop and a scene tree, and no window. Time moves only when the test says so.
/// A subclass may add systems as members: the scenes are emptied before those go.
class SceneTest : public testing::Test {
protected:
    void TearDown() override {
        loop.AbandonTasks();
        scenes.Clear();
        loop.AbandonTasks();
    }

    /// Frames as long as one physics step. Background work finishes between them.
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Background::Get().WaitUntilFinished(60);
            loop.RunFrame(engine::Time::step);
        }
    }
    void RunSeconds(double seconds) { RunFrames(engine::RoundToInt(seconds / engine::Time::step)); }

    /// Runs frames until the task is done, for at most a minute of game time, and gives its result.
    template <class T>
    T Await(const engine::Task<T>& task) {
        for (int frame = 0; frame < 3600 && !task.IsDone(); ++frame)
            RunFrames();
        return task.Result();
    }

    engine::MainLoop loop;
    engine::SceneTree scenes;
};

} // namespace testing_support
