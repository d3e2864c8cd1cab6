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

// Parses the whole of Text with from_chars; Args select the base or the format.
template <typename T, typename... ArgTypes> ENumberParse ParseWhole(std::string_view Text, T& OutValue, ArgTypes... Args)
{
	if (!StripPlus(Text) || Text.empty())
	{
		return ENumberParse::NotANumber;
	}
	const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), OutValue, Args...);
	if (Result.ptr != Text.data() + Text.size())
	{
		return ENumberParse::NotANumber;
	}
	if (Result.ec == std::errc::result_out_of_range)
	{
		return ENumberParse::OutOfRange;
	}
	return Result.ec == std::errc() ? ENumberParse::Ok : ENumberParse::NotANumber;
}
} // namespace

ENumberParse ParseWholeInt32(std::string_view Text, int32& OutValue)
{
	int32 Value = 0;
	const ENumberParse Parse = ParseWhole(Text, Value, 10);
	if (Parse == ENumberParse::Ok)
	{
		OutValue = Value;
	}
	return Parse;
}

ENumberParse ParseWholeFloat(std::string_view Text, float& OutValue)
{
	double Value = 0.0;
	const ENumberParse Parse = ParseWhole(Text, Value, std::chars_format::general);
	if (Parse != ENumberParse::Ok)
	{
		return Parse;
	}
	if (std::isfinite(Value) && (std::fabs(Value) > double(FLT_MAX) || (Value != 0.0 && float(Value) == 0.0f)))
	{
		return ENumberParse::OutOfRange;
	}
	OutValue = float(Value);
	return ENumberParse::Ok;
}
