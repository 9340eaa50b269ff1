#pragma once

#include <string>
#include <string_view>

// Numbers in C notation ("." as decimal sign) read and written whatever the process's locale:
// the windowing library puts the process under the user's locale at start-up, where the C
// library reads "1.5" as 1 and writes "1,5" if the decimal sign is a comma. Defined with the
// rest of the number texts in mOrvaneMain.cpp.
namespace mOrvaneMain {

// Whether the text is a number (the grammar of SingleFromString: "." and "," both read as the
// decimal sign) that a double holds, with that number in value when it is; value is left alone
// otherwise.
bool NumericDouble(std::string_view text, double& value);

// The value as printf writes it with "%.<precision><conversion>" in the "C" locale: conversion
// 'f', 'e', 'E', 'g' or 'G' ("%.6f" of 1.5 is "1.500000", "%.15g" of 0.1 is "0.1"). For file
// formats, and for texts that put the decimal sign in themselves.
std::string DoubleToDotString(double value, char conversion, int precision);

} // namespace mOrvaneMain
