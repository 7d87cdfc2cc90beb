#pragma once
// Each step at which replacing a file can fail, for the tests of every writer: a write
// that fails at any of them must leave the old file as it was and nothing beside it.
#include "platform/core/atomic_file.h"

#include <array>

namespace testsupport {

inline constexpr std::array kReplaceSteps = {platform::ReplaceStep::Open, platform::ReplaceStep::Write,
                                             platform::ReplaceStep::Sync, platform::ReplaceStep::Rename};

// Every replacement fails at `step` while this lives.
class ScopedReplaceFailure {
public:
    explicit ScopedReplaceFailure(platform::ReplaceStep step) { platform::FailReplaceAtStepForTest(step); }
    ~ScopedReplaceFailure() { platform::FailReplaceAtStepForTest(std::nullopt); }
    ScopedReplaceFailure(const ScopedReplaceFailure&) = delete;
    ScopedReplaceFailure& operator=(const ScopedReplaceFailure&) = delete;
};

} // namespace testsupport
