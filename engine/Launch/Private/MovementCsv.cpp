/*
 * Writes movement results to a stream as CSV. BeginPart restarts the step count and clock that
 * WriteRow advances, so it goes before the rows of each part. The write methods return the
 * stream's state, which lets a caller stop at the first failure.
 */
#include "MovementCsv.h"

#include <cmath>
#include <cstdio>

namespace
{
// Values that print as -0.0000 print as 0.0000, so that rows compare as text.
double WithoutNegativeZero(double Value)
{
	// Half of the last printed decimal: -0.00003 would print as -0.0000.
	return std::fabs(Value) < 0.00005 ? 0.0 : Value;
}
} // namespace

std::string FormatMovementCsvRow(int64 Step, double Time, float VelocityX, float VelocityY, float VelocityZ)
{
	const double HorizontalSpeed =
	    std::sqrt(double(VelocityX) * double(VelocityX) + double(VelocityY) * double(VelocityY));
	char Buffer[512];
	std::snprintf(Buffer, sizeof(Buffer), "%lld,%.4f,%.4f,%.4f,%.4f,%.4f", static_cast<long long>(Step), WithoutNegativeZero(Time),
	              WithoutNegativeZero(VelocityX), WithoutNegativeZero(VelocityY), WithoutNegativeZero(VelocityZ),
	              WithoutNegativeZero(HorizontalSpeed));
	return Buffer;
}

bool FMovementCsvWriter::WriteHeader()
{
	Out << MovementCsvHeader << '\n';
	return Out.good();
}

bool FMovementCsvWriter::BeginPart(const FString& Description)
{
	std::string Text = Description.ToUtf8();
	for (char& Char : Text)
	{
		// A line break would end the "#" line early and leave the rest looking like a row.
		if (Char == '\n' || Char == '\r')
		{
			Char = ' ';
		}
	}
	Out << "# " << Text << '\n';
	Step = 0;
	Time = 0.0;
	return Out.good();
}

bool FMovementCsvWriter::WriteRow(float DeltaSeconds, float VelocityX, float VelocityY, float VelocityZ)
{
	// Counted before writing, so the first row is step 1 and its time is the end of that step.
	++Step;
	Time += double(DeltaSeconds);
	Out << FormatMovementCsvRow(Step, Time, VelocityX, VelocityY, VelocityZ) << '\n';
	return Out.good();
}
