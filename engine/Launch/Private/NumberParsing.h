// Whole-text number parsing for command-line values and trace fields: the entire text must be the
// number, independent of the C locale.
#pragma once

#include "CoreTypes.h"

#include <string_view>

enum class ENumberParse
{
	Ok,
	NotANumber,
	OutOfRange
};

// A decimal integer with an optional sign.
ENumberParse ParseWholeInt32(std::string_view Text, int32& OutValue);

// A decimal floating-point number with an optional sign; "inf" and "nan" parse, and callers that need a
// finite value check for it. A value that a float cannot hold (beyond its range, or a non-zero value
// that would become zero) is out of range.
ENumberParse ParseWholeFloat(std::string_view Text, float& OutValue);
