#include "NumberParsing.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace
{
// from_chars takes '-' but not '+'; a single '+' in front of a digit-or-dot is accepted here as well.
bool StripPlus(std::string_view& Text)
{
	if (!Text.empty() && Text.front() == '+')
	{
		Text.remove_prefix(1);
		return !Text.empty() && Text.front() != '-' && Text.front() != '+';
	}
	return true;
}
} // namespace

ENumberParse ParseWholeInt32(std::string_view Text, int32& OutValue)
{
	if (!StripPlus(Text) || Text.empty())
	{
		return ENumberParse::NotANumber;
	}
	int32 Value = 0;
	const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value, 10);
	if (Result.ptr != Text.data() + Text.size())
	{
		return ENumberParse::NotANumber;
	}
	if (Result.ec == std::errc::result_out_of_range)
	{
		return ENumberParse::OutOfRange;
	}
	if (Result.ec != std::errc())
	{
		return ENumberParse::NotANumber;
	}
	OutValue = Value;
	return ENumberParse::Ok;
}

ENumberParse ParseWholeFloat(std::string_view Text, float& OutValue)
{
	if (!StripPlus(Text) || Text.empty())
	{
		return ENumberParse::NotANumber;
	}
	double Value = 0.0;
	const std::from_chars_result Result =
	    std::from_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::general);
	if (Result.ptr != Text.data() + Text.size())
	{
		return ENumberParse::NotANumber;
	}
	if (Result.ec == std::errc::result_out_of_range)
	{
		return ENumberParse::OutOfRange;
	}
	if (Result.ec != std::errc())
	{
		return ENumberParse::NotANumber;
	}
	if (std::isfinite(Value) && (std::fabs(Value) > double(FLT_MAX) || (Value != 0.0 && float(Value) == 0.0f)))
	{
		return ENumberParse::OutOfRange;
	}
	OutValue = float(Value);
	return ENumberParse::Ok;
}
