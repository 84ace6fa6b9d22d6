#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

/// Names each case of a parameterised suite by its `name` member, so test names read as the
/// case and stay the same in every build (the default would print the parameter's bytes).
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
