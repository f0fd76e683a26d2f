/*
 * Runs all tests with a listener that puts shared state back before each one, so that results do
 * not hang on the order of tests, and that turns errors still in the log watch at the end into
 * failures.
 */
#include "engine/base/random.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace {

using testing_support::LogWatch;

class SoundStartAndEnd : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        LogWatch::Current().Clear();
        engine::Random::Shared() = engine::Random(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : LogWatch::Current().TakeErrors())
            ADD_FAILURE() << "An error was logged that the test did not expect: " << error;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::SetPrintedLogLevel(engine::LogLevel::Warning);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new SoundStartAndEnd);
    return RUN_ALL_TESTS();
}
