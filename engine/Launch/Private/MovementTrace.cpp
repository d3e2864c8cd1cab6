/*
 * Reads a movement trace: an optional start velocity, then one line of dt and acceleration per
 * update. LoadMovementTrace opens the file and passes it to ParseMovementTrace, which trims and
 * splits each line, converts its fields and checks their ranges before storing them. The first bad
 * line ends parsing with an error that names the file and the line. bOk is set only at the end,
 * once there is at least one step.
 */
#include "MovementTrace.h"

#include "MessageText.h"
#include "MovementLimits.h"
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

// The fields are views into Line and last only as long as its storage. Empty fields are kept, so
// "1,,2" gives three, and the result has at least one entry.
std::vector<std::string_view> SplitFields(std::string_view Line)
{
	std::vector<std::string_view> Fields;
	size_t Start = 0;
	for (;;)
	{
		const size_t Comma = Line.find(',', Start);
		// With no further comma, npos serves as the count and substr takes the rest of the line.
		Fields.push_back(Trim(Line.substr(Start, Comma == std::string_view::npos ? Comma : Comma - Start)));
		if (Comma == std::string_view::npos)
		{
			return Fields;
		}
		Start = Comma + 1;
	}
}

// Bytes of a bad line or field that a message quotes; the rest is shown as "...".
constexpr size_t MaxQuotedBytes = 64;

FString Quoted(std::string_view Text)
{
	return QuoteForMessage(Text, MaxQuotedBytes);
}

// Reads one line into Line, without its '\n', keeping at most MaxBytes + 1 bytes (room for a '\r');
// false at the end of the input. bTooLong tells that the line had more and the rest was not read.
bool ReadLine(std::istream& Input, std::string& Line, size_t MaxBytes, bool& bTooLong)
{
	Line.clear();
	bTooLong = false;
	std::streambuf& Buffer = *Input.rdbuf();
	for (;;)
	{
		const std::streambuf::int_type Char = Buffer.sbumpc();
		if (Char == std::streambuf::traits_type::eof())
		{
			Input.setstate(std::ios::eofbit);
			// A last line without '\n' still counts as a line.
			return !Line.empty();
		}
		if (Char == '\n')
		{
			return true;
		}
		// With MaxBytes 4, five bytes are kept and a sixth sets bTooLong. Five bytes followed by
		// '\n' pass here, and the caller refuses them unless the last is a '\r'.
		if (Line.size() > MaxBytes)
		{
			bTooLong = true;
			return true;
		}
		Line.push_back(std::streambuf::traits_type::to_char_type(Char));
	}
}

enum class EFieldParse
{
	Ok,
	// A field count other than expected, or a field that is not a number.
	NotNumbers,
	OutOfRange
};

// Parses Count numbers from Fields starting at First into Out. On OutOfRange, OutBadIndex is the index in
// Fields of the first number that a float cannot hold.
EFieldParse ParseNumbers(const std::vector<std::string_view>& Fields, size_t First, size_t Count, float* Out,
                         size_t& OutBadIndex)
{
	// An exact count keeps every index below within Fields and also refuses surplus fields.
	if (Fields.size() != First + Count)
	{
		return EFieldParse::NotNumbers;
	}
	EFieldParse Result = EFieldParse::Ok;
	for (size_t Index = 0; Index < Count; ++Index)
	{
		switch (ParseWholeFloat(Fields[First + Index], Out[Index]))
		{
		case ENumberParse::NotANumber:
			return EFieldParse::NotNumbers;
		case ENumberParse::OutOfRange:
			// The loop goes on after a range error because a later field that is not a number
			// outranks it; otherwise the first bad index is kept.
			if (Result == EFieldParse::Ok)
			{
				Result = EFieldParse::OutOfRange;
				OutBadIndex = First + Index;
			}
			break;
		case ENumberParse::Ok:
			break;
		}
	}
	return Result;
}

// Why the three components Values, parsed from Fields[First...], cannot be used: the first that is not
// finite, else the first beyond MaxMovementComponent in magnitude; empty when all three can. Quantity
// names them together ("velocity"), FieldNames each one by its index in Fields.
FString CheckComponents(const std::vector<std::string_view>& Fields, size_t First, const float* Values,
                        const TCHAR* Quantity, const char* const* FieldNames)
{
	for (size_t Index = 0; Index < 3; ++Index)
	{
		if (!std::isfinite(Values[Index]))
		{
			return FString(Quantity) + TEXT(" must be finite, got ") + Quoted(Fields[First + Index]);
		}
	}
	for (size_t Index = 0; Index < 3; ++Index)
	{
		// The limit itself is allowed.
		if (std::fabs(Values[Index]) > MaxMovementComponent)
		{
			return FString(FieldNames[First + Index]) +
			       FString::Printf(TEXT(" must be between -%.0f and %.0f, got "), double(MaxMovementComponent),
			                       double(MaxMovementComponent)) +
			       Quoted(Fields[First + Index]);
		}
	}
	return FString();
}
} // namespace

FMovementTraceResult ParseMovementTrace(std::istream& Input, const FString& FileName, int64 FirstLineNumber)
{
	static const char* const StepFieldNames[] = {"dt", "ax", "ay", "az"};
	// Indexed by position in the split line; position 0 holds the word "velocity" and needs no
	// name.
	static const char* const VelocityFieldNames[] = {"", "vx", "vy", "vz"};

	FMovementTraceResult Parse;
	FMovementTrace& Trace = Parse.Trace;
	std::string Line;
	bool bTooLong = false;
	// One too low on purpose, as the loop increments it before looking at a line.
	int64 LineNumber = FirstLineNumber - 1;
	// Captures by reference, so the message carries the number of the line being parsed. The
	// returned result can still hold steps from earlier lines.
	auto Fail = [&](const FString& What)
	{
		Parse.Error = FileName + FString((":" + std::to_string(LineNumber) + ": ").c_str()) + What;
		return Parse;
	};
	auto OutOfRange = [&](const char* FieldName, std::string_view Field)
	{ return Fail(FString(FieldName) + TEXT(" is out of range, got ") + Quoted(Field)); };

	for (bool bFirstLine = true; ReadLine(Input, Line, MaxTraceLineBytes, bTooLong); bFirstLine = false)
	{
		++LineNumber;
		std::string_view Text = Line;
		// Lines ending in "\r\n" leave the '\r' behind; it is dropped before the length test so
		// that it does not count.
		if (!Text.empty() && Text.back() == '\r')
		{
			Text.remove_suffix(1);
		}
		if (bTooLong || Text.size() > MaxTraceLineBytes)
		{
			return Fail(FString::Printf(TEXT("the line is longer than %d bytes, starting "), int32(MaxTraceLineBytes)) +
			            Quoted(Text));
		}
		// A UTF-8 byte order mark is not blank space to Trim, and left in place it would become
		// part of the first field.
		if (bFirstLine && Text.rfind("\xEF\xBB\xBF", 0) == 0)
		{
			Text.remove_prefix(3);
		}
		Text = Trim(Text);
		// Skipped lines have already been counted, so line numbers in errors match the input.
		if (Text.empty() || Text.front() == '#')
		{
			continue;
		}

		// These views point into Line, which the next ReadLine overwrites, so only converted
		// numbers are stored in Trace.
		const std::vector<std::string_view> Fields = SplitFields(Text);
		float Values[4] = {};
		size_t BadIndex = 0;
		if (Fields[0] == "velocity")
		{
			// Tests stored data rather than the line number, so blank and comment lines may come
			// before the velocity line.
			if (Trace.bHasStartVelocity || !Trace.Steps.empty())
			{
				return Fail(TEXT("a velocity line can only be the first line of the trace, got ") + Quoted(Text));
			}
			switch (ParseNumbers(Fields, 1, 3, Values, BadIndex))
			{
			case EFieldParse::NotNumbers:
				return Fail(TEXT("expected velocity,vx,vy,vz with three numbers, got ") + Quoted(Text));
			case EFieldParse::OutOfRange:
				// BadIndex counts from the start of the line: a bad second component has index 2,
				// which names "vy".
				return OutOfRange(VelocityFieldNames[BadIndex], Fields[BadIndex]);
			case EFieldParse::Ok:
				break;
			}
			const FString Unusable = CheckComponents(Fields, 1, Values, TEXT("velocity"), VelocityFieldNames);
			if (!Unusable.IsEmpty())
			{
				return Fail(Unusable);
			}
			Trace.bHasStartVelocity = true;
			Trace.StartVelocity = FVector(Values[0], Values[1], Values[2]);
			continue;
		}

		switch (ParseNumbers(Fields, 0, 4, Values, BadIndex))
		{
		case EFieldParse::NotNumbers:
			return Fail(TEXT("expected dt,ax,ay,az with four numbers, got ") + Quoted(Text));
		case EFieldParse::OutOfRange:
			return OutOfRange(StepFieldNames[BadIndex], Fields[BadIndex]);
		case EFieldParse::Ok:
			break;
		}
		// The same bounds as for --dt on the command line, so both sources of steps obey one rule.
		if (!std::isfinite(Values[0]) || !(Values[0] > 0.0f))
		{
			return Fail(TEXT("dt must be finite and greater than 0, got ") + Quoted(Fields[0]));
		}
		if (Values[0] > MaxMovementDeltaSeconds)
		{
			return Fail(FString::Printf(TEXT("dt must be at most %g, got "), double(MaxMovementDeltaSeconds)) +
			            Quoted(Fields[0]));
		}
		// Values + 1 skips dt, so that the first value checked and Fields[1] are both ax.
		const FString Unusable = CheckComponents(Fields, 1, Values + 1, TEXT("acceleration"), StepFieldNames);
		if (!Unusable.IsEmpty())
		{
			return Fail(Unusable);
		}
		Trace.Steps.push_back(FMovementTraceStep{Values[0], FVector(Values[1], Values[2], Values[3])});
	}

	if (Input.bad())
	{
		Parse.Error = FileName + TEXT(": error while reading the trace file");
		return Parse;
	}
	// A trace with nothing but a velocity line fails here too.
	if (Trace.Steps.empty())
	{
		Parse.Error = FileName + TEXT(": the trace has no steps (expected lines dt,ax,ay,az)");
		return Parse;
	}
	Parse.bOk = true;
	return Parse;
}

FMovementTraceResult LoadMovementTrace(const std::string& Path)
{
	// The escaped name is for messages only; the file is opened by the original Path.
	const FString Name(EscapeForMessage(Path).c_str());
	const std::filesystem::path FilePath(Path);
	std::error_code DirectoryError;
	// On Linux a directory can be opened for reading and fails only when read, so it is caught
	// first. A missing path gives false here and is left for the open below to report.
	if (std::filesystem::is_directory(FilePath, DirectoryError))
	{
		FMovementTraceResult Parse;
		Parse.Error = Name + TEXT(": cannot read the trace file: it is a directory");
		return Parse;
	}
	// Cleared so that a value left by an earlier call is not reported as the reason.
	errno = 0;
	std::ifstream File(FilePath, std::ios::binary);
	if (!File.is_open())
	{
		// Saved at once, because building the message could change errno.
		const int OpenError = errno;
		FMovementTraceResult Parse;
		Parse.Error = Name + TEXT(": cannot read the trace file: ") +
		              FString(OpenError ? std::strerror(OpenError) : "it cannot be opened");
		return Parse;
	}
	return ParseMovementTrace(File, Name);
}
