#include "MovementTrace.h"

#include "NumberParsing.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace
{
std::string_view Trim(std::string_view Text)
{
	const size_t First = Text.find_first_not_of(" \t");
	if (First == std::string_view::npos)
	{
		return std::string_view();
	}
	const size_t Last = Text.find_last_not_of(" \t");
	return Text.substr(First, Last - First + 1);
}

std::vector<std::string_view> SplitFields(std::string_view Line)
{
	std::vector<std::string_view> Fields;
	size_t Start = 0;
	for (;;)
	{
		const size_t Comma = Line.find(',', Start);
		Fields.push_back(Trim(Line.substr(Start, Comma == std::string_view::npos ? Comma : Comma - Start)));
		if (Comma == std::string_view::npos)
		{
			return Fields;
		}
		Start = Comma + 1;
	}
}

// Parses Count numbers from Fields starting at First into Out; false when a field is not a number a
// float can hold.
bool ParseNumbers(const std::vector<std::string_view>& Fields, size_t First, size_t Count, float* Out)
{
	if (Fields.size() != First + Count)
	{
		return false;
	}
	for (size_t Index = 0; Index < Count; ++Index)
	{
		if (ParseWholeFloat(Fields[First + Index], Out[Index]) != ENumberParse::Ok)
		{
			return false;
		}
	}
	return true;
}

// The first field among Fields[First...] that is not finite, or null.
const std::string_view* FindNonFinite(const std::vector<std::string_view>& Fields, size_t First, const float* Values)
{
	for (size_t Index = First; Index < Fields.size(); ++Index)
	{
		if (!std::isfinite(Values[Index - First]))
		{
			return &Fields[Index];
		}
	}
	return nullptr;
}

FString Quoted(std::string_view Text)
{
	return FString(("'" + std::string(Text) + "'").c_str());
}
} // namespace

FMovementTraceResult ParseMovementTrace(std::istream& Input, const FString& FileName)
{
	FMovementTraceResult Parse;
	FMovementTrace& Trace = Parse.Trace;
	std::string Line;
	int32 LineNumber = 0;
	auto Fail = [&](const FString& What)
	{
		Parse.Error = FileName + FString::Printf(TEXT(":%d: "), LineNumber) + What;
		return Parse;
	};

	while (std::getline(Input, Line))
	{
		++LineNumber;
		std::string_view Text = Line;
		if (!Text.empty() && Text.back() == '\r')
		{
			Text.remove_suffix(1);
		}
		if (LineNumber == 1 && Text.rfind("\xEF\xBB\xBF", 0) == 0)
		{
			Text.remove_prefix(3);
		}
		Text = Trim(Text);
		if (Text.empty() || Text.front() == '#')
		{
			continue;
		}

		const std::vector<std::string_view> Fields = SplitFields(Text);
		float Values[4] = {};
		if (Fields[0] == "velocity")
		{
			if (Trace.bHasStartVelocity || !Trace.Steps.empty())
			{
				return Fail(TEXT("a velocity line can only be the first line of the trace, got ") + Quoted(Text));
			}
			if (!ParseNumbers(Fields, 1, 3, Values))
			{
				return Fail(TEXT("expected velocity,vx,vy,vz with three numbers, got ") + Quoted(Text));
			}
			if (const std::string_view* Bad = FindNonFinite(Fields, 1, Values))
			{
				return Fail(TEXT("velocity must be finite, got ") + Quoted(*Bad));
			}
			Trace.bHasStartVelocity = true;
			Trace.StartVelocity = FVector(Values[0], Values[1], Values[2]);
			continue;
		}

		if (!ParseNumbers(Fields, 0, 4, Values))
		{
			return Fail(TEXT("expected dt,ax,ay,az with four numbers, got ") + Quoted(Text));
		}
		if (!std::isfinite(Values[0]) || !(Values[0] > 0.0f))
		{
			return Fail(TEXT("dt must be finite and greater than 0, got ") + Quoted(Fields[0]));
		}
		if (const std::string_view* Bad = FindNonFinite(Fields, 1, Values + 1))
		{
			return Fail(TEXT("acceleration must be finite, got ") + Quoted(*Bad));
		}
		Trace.Steps.push_back(FMovementTraceStep{Values[0], FVector(Values[1], Values[2], Values[3])});
	}

	if (Input.bad())
	{
		Parse.Error = FileName + TEXT(": error while reading the trace file");
		return Parse;
	}
	if (Trace.Steps.empty())
	{
		Parse.Error = FileName + TEXT(": the trace has no steps (expected lines dt,ax,ay,az)");
		return Parse;
	}
	Parse.bOk = true;
	return Parse;
}

FMovementTraceResult LoadMovementTrace(const FString& Path)
{
	const std::filesystem::path FilePath(Path.ToUtf8());
	std::error_code DirectoryError;
	if (std::filesystem::is_directory(FilePath, DirectoryError))
	{
		FMovementTraceResult Parse;
		Parse.Error = Path + TEXT(": cannot read the trace file: it is a directory");
		return Parse;
	}
	errno = 0;
	std::ifstream File(FilePath, std::ios::binary);
	if (!File.is_open())
	{
		const int OpenError = errno;
		FMovementTraceResult Parse;
		Parse.Error = Path + TEXT(": cannot read the trace file: ") +
		              FString(OpenError ? std::strerror(OpenError) : "it cannot be opened");
		return Parse;
	}
	return ParseMovementTrace(File, Path);
}
