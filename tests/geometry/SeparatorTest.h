#pragma once

#include "geometry/ScopedDecimalSeparator.h"

#include <gtest/gtest.h>

#include <string>

// Runs a test once with "," and once with "." as the decimal separator.
class SeparatorTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { mScope = std::make_unique<ScopedDecimalSeparator>(GetParam()); }
    void TearDown() override { mScope.reset(); }

    // A text written with "," as separator, in the separator of the run.
    std::string Local(const std::string& commaText) const
    {
        std::string out = commaText;
        for (char& c : out)
            if (c == ',')
                c = GetParam()[0];
        return out;
    }

private:
    std::unique_ptr<ScopedDecimalSeparator> mScope;
};

#define ORVANE_BOTH_SEPARATORS(Suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(BothSeparators, Suite, ::testing::Values(",", "."),             \
                             [](const ::testing::TestParamInfo<std::string>& info) {         \
                                 return std::string(info.param == "," ? "Comma" : "Dot");    \
                             })
