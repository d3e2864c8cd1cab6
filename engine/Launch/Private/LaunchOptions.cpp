/*
 * Turns the command line into launch options in one left-to-right pass. Options that take a value
 * accept both "--steps=5" and "--steps 5". The first problem returns with Error filled in and
 * without setting bOk, so callers must test bOk before using Options. A repeated option overwrites
 * its earlier value, while a second project file is an error.
 */
#include "LaunchOptions.h"

#include "MessageText.h"
#include "MovementLimits.h"
#include "NumberParsing.h"

#include <cmath>
#include <string>
#include <string_view>

namespace
{
FString Utf8(std::string_view Text)
{
	// A string_view need not end in a zero, so it is copied into a std::string before c_str() is
	// taken.
	return FString(std::string(Text).c_str());
}

bool ParseSteps(std::string_view Value, int32& OutSteps, FString& OutError)
{
	// Parsing into a local leaves OutSteps unchanged on every failure.
	int32 Steps = 0;
	switch (ParseWholeInt32(Value, Steps))
	{
	case ENumberParse::NotANumber:
		OutError = TEXT("--steps: ") + QuoteForMessage(Value) + TEXT(" is not a whole number");
		return false;
	case ENumberParse::OutOfRange:
		OutError = TEXT("--steps: ") + QuoteForMessage(Value) + TEXT(" is out of range");
		return false;
	case ENumberParse::Ok:
		break;
	}
	if (Steps < 1)
	{
		OutError = TEXT("--steps: ") + QuoteForMessage(Value) + TEXT(" must be at least 1");
		return false;
	}
	OutSteps = Steps;
	return true;
}

bool ParseDeltaSeconds(std::string_view Value, float& OutSeconds, FString& OutError)
{
	float Seconds = 0.0f;
	switch (ParseWholeFloat(Value, Seconds))
	{
	case ENumberParse::NotANumber:
		OutError = TEXT("--dt: ") + QuoteForMessage(Value) + TEXT(" is not a number");
		return false;
	case ENumberParse::OutOfRange:
		OutError = TEXT("--dt: ") + QuoteForMessage(Value) + TEXT(" is out of range");
		return false;
	case ENumberParse::Ok:
		break;
	}
	// Refuses infinity and NaN as well as zero and negatives, whatever spellings the number parser
	// accepts. It comes before the upper limit so that infinity is reported as not finite.
	if (!std::isfinite(Seconds) || !(Seconds > 0.0f))
	{
		OutError = TEXT("--dt: ") + QuoteForMessage(Value) + TEXT(" must be finite and greater than 0");
		return false;
	}
	if (Seconds > MaxMovementDeltaSeconds)
	{
		OutError = TEXT("--dt: ") + QuoteForMessage(Value) +
		           FString::Printf(TEXT(" must be at most %g"), double(MaxMovementDeltaSeconds));
		return false;
	}
	OutSeconds = Seconds;
	return true;
}
} // namespace

FLaunchOptionsResult ParseLaunchOptions(int32 ArgC, const char* const* ArgV)
{
	FLaunchOptionsResult Parse;
	FLaunchOptions& Options = Parse.Options;
	bool bHasProjectFile = false;
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const std::string_view Argument = ArgV[Index];
		// A lone "-" is too short to be an option and is taken as the project file name; an empty
		// argument also comes this way and is refused below.
		if (Argument.size() < 2 || Argument[0] != '-')
		{
			if (bHasProjectFile)
			{
				Parse.Error =
				    TEXT("unexpected argument ") + QuoteForMessage(Argument) + TEXT(": only one project file can be given");
				return Parse;
			}
			if (Argument.empty())
			{
				Parse.Error = TEXT("the project file name is empty");
				return Parse;
			}
			Options.ProjectFile = Utf8(Argument);
			bHasProjectFile = true;
			continue;
		}

		const size_t Equals = Argument.find('=');
		// Without a '=', Equals is npos and the whole argument becomes the name. "--dt=0.5" is
		// split into "--dt" and, further down, "0.5".
		const std::string_view Name = Argument.substr(0, Equals);
		const bool bInlineValue = Equals != std::string_view::npos;
		if (Name == "--help" || Name == "-h")
		{
			if (bInlineValue)
			{
				Parse.Error = Utf8(Name) + TEXT(" takes no value");
				return Parse;
			}
			Options.bShowHelp = true;
			// Help ends the pass: arguments after it are not checked, but a bad one before it has
			// already failed.
			break;
		}
		if (Name != "--trace" && Name != "--steps" && Name != "--dt")
		{
			Parse.Error = TEXT("unknown option ") + QuoteForMessage(Argument);
			return Parse;
		}

		std::string_view Value;
		if (bInlineValue)
		{
			Value = Argument.substr(Equals + 1);
		}
		else if (Index + 1 < ArgC && std::string_view(ArgV[Index + 1]).rfind("--", 0) != 0)
		{
			// Only a following "--" blocks the next argument: "--trace --steps 5" reports a
			// missing value, while "--steps -3" hands "-3" to ParseSteps. The increment keeps the
			// loop from reading the value again as an argument.
			Value = ArgV[++Index];
		}
		else
		{
			Parse.Error = TEXT("missing value for ") + Utf8(Name);
			return Parse;
		}

		if (Name == "--trace")
		{
			if (Value.empty())
			{
				Parse.Error = TEXT("--trace: the file name is empty");
				return Parse;
			}
			Options.TraceFile = std::string(Value);
		}
		else if (Name == "--steps")
		{
			if (!ParseSteps(Value, Options.Steps, Parse.Error))
			{
				return Parse;
			}
			Options.bStepsGiven = true;
		}
		else
		{
			if (!ParseDeltaSeconds(Value, Options.DeltaSeconds, Parse.Error))
			{
				return Parse;
			}
			Options.bDeltaSecondsGiven = true;
		}
	}
	Parse.bOk = true;
	return Parse;
}

const char* GetLaunchUsage()
{
	// The limits are plain text here, so a change to the checks in ParseSteps or ParseDeltaSeconds
	// must be repeated in this text.
	return "Usage: tessavarin [PROJECT_FILE] [--trace FILE] [--steps N] [--dt SECONDS] [--help]\n"
	       "Starts the engine with the game, runs character movement updates and prints the velocity after\n"
	       "each update as CSV on standard output.\n"
	       "\n"
	       "  PROJECT_FILE    the game's project file; its name must be the game's name\n"
	       "  --trace FILE    run the movement trace in FILE instead of the built-in scenario: one line\n"
	       "                  dt,ax,ay,az per update, optionally first a line velocity,vx,vy,vz\n"
	       "  --steps N       updates in each part of the built-in scenario, at least 1 (default 120)\n"
	       "  --dt SECONDS    seconds of each update of the built-in scenario, above 0, at most 1 (default 1/60)\n"
	       "  --help, -h      print this text and exit\n";
}
