/*
 * Checks how the launcher's command line becomes options or a single error message. Parse puts a
 * program name in front of the given arguments and calls ParseLaunchOptions; tests look at bOk
 * first, then at the options or the error. The tables cover defaults, accepted spellings, the
 * early stop at a help option and refused values with the words their messages must contain. The
 * last test compares the usage text with the option names.
 */
#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Parses Arguments as the program's command line after its name.
FLaunchOptionsResult Parse(const std::vector<std::string>& Arguments)
{
	// Element 0 is the program's name, which the parser must not read as a project file. The other
	// pointers are borrowed from Arguments, which outlives the call.
	std::vector<const char*> ArgV = {"tessavarin"};
	for (const std::string& Argument : Arguments)
	{
		ArgV.push_back(Argument.c_str());
	}
	return ParseLaunchOptions(int32(ArgV.size()), ArgV.data());
}

std::string Joined(const std::vector<std::string>& Arguments)
{
	std::string Text;
	for (const std::string& Argument : Arguments)
	{
		// Brackets make empty arguments and stray blanks visible: "--steps" and " 5" become
		// "[--steps] [ 5] ".
		Text += "[" + Argument + "] ";
	}
	return Text;
}
} // namespace

TEST(LaunchOptionsTest, NoArgumentsGiveTheDefaults)
{
	const FLaunchOptionsResult Result = Parse({});
	ASSERT_TRUE(Result.bOk) << Result.Error;
	EXPECT_TRUE(Result.Error.IsEmpty());
	EXPECT_TRUE(Result.Options.ProjectFile.IsEmpty());
	EXPECT_TRUE(Result.Options.TraceFile.empty());
	EXPECT_EQ(Result.Options.Steps, 120);
	EXPECT_FLOAT_EQ(Result.Options.DeltaSeconds, 1.0f / 60.0f);
	// These flags tell a default from a value the user typed: "--steps 120" gives the same number
	// as no option at all, but should be known as given.
	EXPECT_FALSE(Result.Options.bStepsGiven);
	EXPECT_FALSE(Result.Options.bDeltaSecondsGiven);
	EXPECT_FALSE(Result.Options.bShowHelp);
}

TEST(LaunchOptionsTest, ReadsEveryOptionInBothForms)
{
	// Values may follow the name as the next argument or after '='. When an option is repeated the
	// last one wins, so steps 3 then 9 gives 9. A leading plus is accepted, and the project file
	// may come after the options. 2147483647 is the largest int32, and 1e-40 is below the normal
	// float range but still above zero. Each case sets both steps and dt, because the loop expects
	// both flags.
	const struct
	{
		std::vector<std::string> Arguments;
		const TCHAR* ProjectFile;
		std::string TraceFile;
		int32 Steps;
		float DeltaSeconds;
	} Cases[] = {
	    {{"dir/Tessavarin.uproject", "--trace", "t.csv", "--steps", "5", "--dt", "0.5"},
	     TEXT("dir/Tessavarin.uproject"),
	     "t.csv",
	     5,
	     0.5f},
	    {{"--dt=0.25", "--trace=a b.csv", "--steps=7"}, TEXT(""), "a b.csv", 7, 0.25f},
	    {{"--steps", "3", "--steps", "9", "--dt", "1", "--dt", "1e-3"}, TEXT(""), "", 9, 0.001f},
	    {{"--steps", "+4", "--dt", "+.5", "P.uproject"}, TEXT("P.uproject"), "", 4, 0.5f},
	    {{"--steps", "2147483647", "--dt", "1e-40"}, TEXT(""), "", 2147483647, 1e-40f},
	    // A file name that is not UTF-8 is kept as its bytes.
	    {{"--trace", "lat1\xe9.csv", "--steps", "1", "--dt", "1"}, TEXT(""), "lat1\xe9.csv", 1, 1.0f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Joined(Case.Arguments));
		const FLaunchOptionsResult Result = Parse(Case.Arguments);
		ASSERT_TRUE(Result.bOk) << Result.Error;
		EXPECT_EQ(Result.Options.ProjectFile, FString(Case.ProjectFile));
		EXPECT_EQ(Result.Options.TraceFile, Case.TraceFile);
		EXPECT_EQ(Result.Options.Steps, Case.Steps);
		EXPECT_FLOAT_EQ(Result.Options.DeltaSeconds, Case.DeltaSeconds);
		EXPECT_TRUE(Result.Options.bStepsGiven);
		EXPECT_TRUE(Result.Options.bDeltaSecondsGiven);
		EXPECT_FALSE(Result.Options.bShowHelp);
	}
}

TEST(LaunchOptionsTest, HelpStopsReadingTheArguments)
{
	// In the last case "--bogus" and "--dt nan" would each be an error, so success shows that
	// nothing after --help is examined.
	const std::vector<std::vector<std::string>> Cases = {
	    {"--help"}, {"-h"}, {"--steps", "4", "--help", "--bogus", "--dt", "nan"}};
	for (const auto& Arguments : Cases)
	{
		SCOPED_TRACE(Joined(Arguments));
		const FLaunchOptionsResult Result = Parse(Arguments);
		ASSERT_TRUE(Result.bOk) << Result.Error;
		EXPECT_TRUE(Result.Options.bShowHelp);
	}
	// Arguments before it are still checked.
	EXPECT_FALSE(Parse({"--steps", "0", "--help"}).bOk);
}

TEST(LaunchOptionsTest, UnusableValuesGiveOneMessageNamingThem)
{
	// An option name is not taken as a value, so "--steps --dt 1" lacks a value, but "-3" and
	// "-inf" are taken and fail on their range. Text that is no number, a number the type cannot
	// hold and a number outside the limits have separate messages: "1e-50" is out of range as a
	// float, though rounding it would give zero. "1.0000001" is just over the limit, as it rounds
	// to the next float above 1.
	const struct
	{
		std::vector<std::string> Arguments;
		// Each fragment must occur somewhere in the message; their order and the words between
		// them are left open.
		std::vector<std::string> Fragments;
	} Cases[] = {
	    {{"--bogus"}, {"unknown option", "'--bogus'"}},
	    {{"--bogus=3"}, {"unknown option", "'--bogus=3'"}},
	    {{"-x"}, {"unknown option", "'-x'"}},
	    {{"--steps"}, {"missing value for --steps"}},
	    {{"--dt"}, {"missing value for --dt"}},
	    {{"--trace"}, {"missing value for --trace"}},
	    {{"--steps", "--dt", "1"}, {"missing value for --steps"}},
	    {{"--trace="}, {"--trace", "empty"}},
	    {{"--steps", "0"}, {"--steps", "'0'", "at least 1"}},
	    {{"--steps", "-3"}, {"--steps", "'-3'", "at least 1"}},
	    {{"--steps", "abc"}, {"--steps", "'abc'", "not a whole number"}},
	    {{"--steps", "1e3x"}, {"--steps", "'1e3x'", "not a whole number"}},
	    {{"--steps", "1e3"}, {"--steps", "'1e3'", "not a whole number"}},
	    {{"--steps", "2.5"}, {"--steps", "'2.5'", "not a whole number"}},
	    {{"--steps", ""}, {"--steps", "''", "not a whole number"}},
	    {{"--steps", " 5"}, {"--steps", "' 5'", "not a whole number"}},
	    {{"--steps", "+-5"}, {"--steps", "'+-5'", "not a whole number"}},
	    {{"--steps", "99999999999"}, {"--steps", "'99999999999'", "out of range"}},
	    {{"--dt", "abc"}, {"--dt", "'abc'", "not a number"}},
	    {{"--dt", "1e3x"}, {"--dt", "'1e3x'", "not a number"}},
	    {{"--dt", ""}, {"--dt", "''", "not a number"}},
	    {{"--dt", "0.5 "}, {"--dt", "'0.5 '", "not a number"}},
	    {{"--dt", "nan"}, {"--dt", "'nan'", "finite and greater than 0"}},
	    {{"--dt", "inf"}, {"--dt", "'inf'", "finite and greater than 0"}},
	    {{"--dt", "-inf"}, {"--dt", "'-inf'", "finite and greater than 0"}},
	    {{"--dt", "-1"}, {"--dt", "'-1'", "finite and greater than 0"}},
	    {{"--dt", "0"}, {"--dt", "'0'", "finite and greater than 0"}},
	    {{"--dt", "-0"}, {"--dt", "'-0'", "finite and greater than 0"}},
	    {{"--dt", "1e-50"}, {"--dt", "'1e-50'", "out of range"}},
	    {{"--dt", "1e39"}, {"--dt", "'1e39'", "out of range"}},
	    {{"--dt", "1e400"}, {"--dt", "'1e400'", "out of range"}},
	    {{"--dt", "1.0000001"}, {"--dt", "'1.0000001'", "must be at most 1"}},
	    {{"--dt", "1e16"}, {"--dt", "'1e16'", "must be at most 1"}},
	    {{"--bogus\xe9\x1b"}, {"unknown option", "'--bogus\\xe9\\x1b'"}},
	    {{"a.uproject", "b.uproject"}, {"unexpected argument", "'b.uproject'"}},
	    {{""}, {"project file", "empty"}},
	    {{"--help=1"}, {"--help takes no value"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Joined(Case.Arguments));
		const FLaunchOptionsResult Result = Parse(Case.Arguments);
		EXPECT_FALSE(Result.bOk);
		const std::string Message = Result.Error.ToUtf8();
		for (const std::string& Fragment : Case.Fragments)
		{
			EXPECT_NE(Message.find(Fragment), std::string::npos) << "'" << Fragment << "' not in: " << Message;
		}
		// The message has to stay on one line. Bytes such as \xe9 and \x1b therefore appear as
		// escapes, and the expected fragment spells them with real backslashes.
		EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
	}
}

TEST(LaunchOptionsTest, UsageNamesEveryOption)
{
	const std::string Usage = GetLaunchUsage();
	// Searching backwards from position 0 can match only at the start, so this tests a prefix.
	EXPECT_EQ(Usage.rfind("Usage: tessavarin [PROJECT_FILE]", 0), 0u) << Usage;
	for (const char* Option : {"--trace FILE", "--steps N", "--dt SECONDS", "--help"})
	{
		EXPECT_NE(Usage.find(Option), std::string::npos) << Option;
	}
	// The final newline keeps whatever is printed next off the last line of the usage.
	EXPECT_EQ(Usage.back(), '\n');
}
