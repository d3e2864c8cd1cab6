// The program's movement output: CSV on standard output, in this form.
//   step,time,vx,vy,vz,horizontal_speed                 the header, once, as the first line
//   # air strafe: start (600,0,0), input (0,2048,0)      a comment line naming each part, before its rows
//   1,0.0167,600.0000,34.1333,0.0000,600.9701            one row per update
// step counts a part's updates from 1; time is the sum of the part's time steps up to and including the
// update, in seconds; vx, vy, vz are the velocity after the update and horizontal_speed is
// sqrt(vx * vx + vy * vy). Every number but step is printed with "%.4f" (a value that rounds to zero
// prints as 0.0000). Readers skip lines that start with '#'.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <ostream>
#include <string>

// The header line, without its newline.
inline constexpr const char* MovementCsvHeader = "step,time,vx,vy,vz,horizontal_speed";

// One row, without its newline.
std::string FormatMovementCsvRow(int64 Step, double Time, float VelocityX, float VelocityY, float VelocityZ);

// Writes the output line by line as it comes, keeping nothing of it, and counts each part's steps and
// time. Each write returns false once the stream has failed (a full disk, a closed pipe), so that the
// run can stop.
class FMovementCsvWriter
{
public:
	explicit FMovementCsvWriter(std::ostream& InOut) : Out(InOut) {}

	bool WriteHeader();

	// Writes "# <Description>" (line breaks in it become spaces) and starts counting steps and time anew.
	bool BeginPart(const FString& Description);

	// Counts one update of DeltaSeconds and writes its row with the velocity after it.
	bool WriteRow(float DeltaSeconds, float VelocityX, float VelocityY, float VelocityZ);

	int64 GetStep() const { return Step; }
	double GetTime() const { return Time; }

private:
	std::ostream& Out;
	int64 Step = 0;
	double Time = 0.0;
};
