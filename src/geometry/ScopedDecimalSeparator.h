/*
 * Lets a block of code run under another decimal separator; scopes nest, since each object keeps
 * the value it replaced.
 */
#pragma once

#include "geometry/mOrvaneMain.h"

#include <string>
#include <utility>

// Sets mOrvaneMain::DecimalSeparator for a scope and restores it afterwards.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(std::string separator)
        : mPrevious(std::exchange(mOrvaneMain::DecimalSeparator, std::move(separator)))
    {
    }
    ~ScopedDecimalSeparator() { mOrvaneMain::DecimalSeparator = mPrevious; }
    // A copy would put the old separator back a second time.
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    std::string mPrevious;
};
