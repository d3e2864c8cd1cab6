#include "Misc/AssertionMacros.h"

#include "Containers/EngineString.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::FormatV(Format ? Format : TEXT(""), Args);
	va_end(Args);

	const FString Description = FString::Printf(TEXT("Assertion failed: %hs"), Expr);
	OutputDebugString(FString::Printf(TEXT("%hs(%d): %s"), File, Line, *Description));
	if (IsDebuggerPresent())
	{
		std::raise(SIGTRAP);
	}
	FatalError(FString::Printf(TEXT("%s [File:%hs] [Line: %i] \n%s\n"), *Description, File, Line, *Message));
}

void FDebug::FatalError(const FString& Message)
{
	std::fflush(stdout);
	std::fprintf(stderr, "Fatal error: %s", Message.ToUtf8().c_str());
	if (Message.IsEmpty() || (*Message)[Message.Len() - 1] != u'\n')
	{
		std::fputc('\n', stderr);
	}
	std::fflush(stderr);
	std::_Exit(FatalExitCode);
}

void FDebug::OutputDebugString(const FString& Message)
{
	std::fprintf(stderr, "%s\n", Message.ToUtf8().c_str());
	std::fflush(stderr);
}

bool FDebug::IsDebuggerPresent()
{
	std::ifstream Status("/proc/self/status");
	std::string Line;
	while (std::getline(Status, Line))
	{
		if (Line.rfind("TracerPid:", 0) == 0)
		{
			return std::strtol(Line.c_str() + 10, nullptr, 10) != 0;
		}
	}
	return false;
}
