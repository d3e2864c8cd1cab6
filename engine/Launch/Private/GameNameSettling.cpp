/*
 * Decides which game the program runs. A game-agnostic executable takes the name from the project
 * file; for others the file's name must match GameName, ignoring case. The resulting name must be
 * neither empty nor "None".
 */
#include "GameNameSettling.h"

#include "Misc/CString.h"

void CopyGameName(TCHAR (&GameName)[GameNameBufferSize], const TCHAR* Source)
{
	FCString::Strncpy(GameName, Source ? Source : TEXT(""), GameNameBufferSize);
	// A source that fills the buffer is cut to GameNameBufferSize - 1 characters and stays
	// terminated.
	GameName[GameNameBufferSize - 1] = 0;
}

FString GetProjectNameFromPath(const FString& ProjectFilePath)
{
	const std::u16string& Path = ProjectFilePath.GetStdString();
	const size_t Separator = Path.find_last_of(u"/\\");
	const size_t NameStart = Separator == std::u16string::npos ? 0 : Separator + 1;
	const size_t Dot = Path.find_last_of(u'.');
	// A dot in a folder name does not start an extension: in "My.Dir/Bar" Dot is 2 and NameStart
	// is 7, so the name runs to the end and gives "Bar".
	const size_t NameEnd = (Dot == std::u16string::npos || Dot < NameStart) ? Path.size() : Dot;
	return FString(Path.substr(NameStart, NameEnd - NameStart));
}

FGameNameResult SettleGameName(TCHAR (&GameName)[GameNameBufferSize], bool bIsGameAgnosticExecutable,
                               const TCHAR* ProjectFilePath)
{
	FGameNameResult Settling;
	const bool bHasProjectFile = ProjectFilePath && *ProjectFilePath;
	if (bHasProjectFile)
	{
		const FString ProjectName = GetProjectNameFromPath(FString(ProjectFilePath));
		if (bIsGameAgnosticExecutable)
		{
			CopyGameName(GameName, *ProjectName);
		}
		else if (FCString::Stricmp(GameName, *ProjectName) != 0)
		{
			Settling.Result = EGameNameSettling::ProjectMismatch;
			Settling.Error = TEXT("Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.");
			return Settling;
		}
	}
	if (GameName[0] == 0 || FCString::Stricmp(GameName, TEXT("None")) == 0)
	{
		Settling.Result = EGameNameSettling::InvalidName;
		Settling.Error = TEXT("Could not set game name!");
	}
	return Settling;
}
