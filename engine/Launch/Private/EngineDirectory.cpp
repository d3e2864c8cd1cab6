/*
 * Locates the engine folder relative to the executable's folder. A candidate counts only when it
 * holds a Binaries folder: the default is tried first, then the caller's, and if neither fits the
 * default is returned with bDefaulted set.
 */
#include "EngineDirectory.h"

#include "CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Misc/CString.h"

#include <system_error>

namespace
{
bool HoldsBinaries(const std::filesystem::path& ExecutableDir, const TCHAR* RelativeDir)
{
	// With an error_code, a missing path gives false instead of an exception.
	std::error_code Error;
	return std::filesystem::is_directory(ExecutableDir / ToUtf8(RelativeDir) / "Binaries", Error);
}
} // namespace

FEngineDirectoryChoice ChooseEngineDirectory(const std::filesystem::path& ExecutableDir,
                                             const TCHAR* EngineDirFromBinaries)
{
	FEngineDirectoryChoice Choice;
	if (HoldsBinaries(ExecutableDir, DefaultEngineDirectory))
	{
		Choice.Directory = DefaultEngineDirectory;
	}
	else if (EngineDirFromBinaries && HoldsBinaries(ExecutableDir, EngineDirFromBinaries))
	{
		Choice.Directory = EngineDirFromBinaries;
	}
	else
	{
		Choice.Directory = DefaultEngineDirectory;
		Choice.bDefaulted = true;
		UE_LOG(LogInit, Warning, TEXT("Failed to determine engine directory: Defaulting to %s"), *Choice.Directory);
	}
	return Choice;
}

std::filesystem::path GetExecutableDirectory(const char* Argv0)
{
	std::error_code Error;
	const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
	if (!Error && !Executable.empty())
	{
		return Executable.parent_path();
	}
	// Used when the /proc link cannot be read. A null or empty Argv0 becomes ".", so from /work
	// the absolute path is "/work/." and its parent is /work.
	const std::filesystem::path FromArgument =
	    std::filesystem::absolute(Argv0 && *Argv0 ? std::filesystem::path(Argv0) : std::filesystem::path("."), Error);
	return Error ? std::filesystem::path(".") : FromArgument.parent_path();
}
