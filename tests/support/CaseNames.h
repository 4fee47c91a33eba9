// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of each case of a parameterized test whose case type has a 'name'
// field, for INSTANTIATE_TEST_SUITE_P's last argument:
//   INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, testing::ValuesIn(kCases), NameOfCase{});

#include <string>

#include <gtest/gtest.h>

struct NameOfCase {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};
