// Regular expressions for the exact texts that the engine's fatal paths write on standard error, for
// death tests (POSIX extended syntax, as GoogleTest uses on this platform). Every function takes
// patterns; Literal() turns a text into the pattern that matches it exactly.
#pragma once

#include <string>

namespace MessageRegex
{
inline std::string Literal(const std::string& Text)
{
	static const std::string Special = ".[]()*+?{}|^$\\";
	std::string Result;
	for (const char Char : Text)
	{
		if (Special.find(Char) != std::string::npos)
		{
			Result += '\\';
		}
		Result += Char;
	}
	return Result;
}

// Any text on one line, for the parts that the engine chooses freely.
inline const std::string AnyText = "[^\n]*";
inline const std::string AnyCategory = "[A-Za-z]+";

// Where an assertion failed, as patterns for the path and the line.
struct FSite
{
	std::string FilePattern;
	std::string LinePattern;
};

// A known path and line, matched exactly.
inline FSite At(const char* File, int Line)
{
	return FSite{Literal(File), std::to_string(Line)};
}

// Any path and line: for failures inside the engine, whose sources may move.
inline FSite Anywhere()
{
	return FSite{AnyText, "[0-9]+"};
}

// The whole report of a failed assertion, to the end of the output: the debugger line "<path>(<line>):
// Assertion failed: <expression>", then the fatal error with the expression, path, line and message.
inline std::string AssertionFailure(const std::string& ExpressionPattern, const FSite& Site,
                                    const std::string& MessagePattern)
{
	const std::string Description = "Assertion failed: " + ExpressionPattern;
	return "(^|\n)" + Site.FilePattern + "\\(" + Site.LinePattern + "\\): " + Description +
	       "\nFatal error: " + Description + " \\[File:" + Site.FilePattern + "\\] \\[Line: " + Site.LinePattern +
	       "\\] \n" + MessagePattern + "\n$";
}

// A fatal log line "<Category>: Fatal: <message>", then the report of the assertion that stops the
// program, without an expression and with the same message.
inline std::string FatalLog(const std::string& CategoryPattern, const std::string& MessagePattern, const FSite& Site)
{
	return "(^|\n)" + CategoryPattern + ": Fatal: " + MessagePattern + "\n" +
	       AssertionFailure("", Site, MessagePattern).substr(std::string("(^|\n)").size());
}
} // namespace MessageRegex
