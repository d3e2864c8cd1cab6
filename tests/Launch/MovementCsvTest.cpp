/*
 * Checks the CSV text of a movement run: the writer adds up time and counts steps until BeginPart
 * starts both anew, and FormatMovementCsvRow is also tested alone.
 */
#include "MovementCsv.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(MovementCsvTest, WritesHeaderPartsAndRowsCountingEachPartAnew)
{
	std::ostringstream Out;
	FMovementCsvWriter Writer(Out);
	Writer.WriteHeader();
	Writer.BeginPart(FString(TEXT("air strafe: start (600,0,0), input (0,2048,0)")));
	Writer.WriteRow(0.25f, 600.0f, 34.13333f, 0.0f);
	// The last column leaves out vz: 3 and -4 give a horizontal speed of 5.
	Writer.WriteRow(0.5f, 3.0f, -4.0f, -9.81f);
	EXPECT_EQ(Writer.GetStep(), 2);
	EXPECT_DOUBLE_EQ(Writer.GetTime(), 0.75);
	// The line break must become a blank, or "run" would stand as a row of its own.
	Writer.BeginPart(FString(TEXT("ground\nrun")));
	Writer.WriteRow(1.0f / 60.0f, 0.0f, 0.0f, 0.0f);

	EXPECT_EQ(Out.str(), "step,time,vx,vy,vz,horizontal_speed\n"
	                     "# air strafe: start (600,0,0), input (0,2048,0)\n"
	                     "1,0.2500,600.0000,34.1333,0.0000,600.9701\n"
	                     "2,0.7500,3.0000,-4.0000,-9.8100,5.0000\n"
	                     "# ground run\n"
	                     "1,0.0167,0.0000,0.0000,0.0000,0.0000\n");
}

TEST(MovementCsvTest, RowsKeepPrecisionWithoutNegativeZero)
{
	// -0.00004 rounds to zero and must print without a sign, while -0.00006 below rounds to
	// -0.0001 and keeps it.
	EXPECT_EQ(FormatMovementCsvRow(7, 0.11666666, -0.00004f, -1e-9f, 1234.56789f),
	          "7,0.1167,0.0000,0.0000,1234.5679,0.0000");
	EXPECT_EQ(FormatMovementCsvRow(1, 1.0, -0.00006f, 0.0f, 0.0f), "1,1.0000,-0.0001,0.0000,0.0000,0.0001");
	// Time accumulates in double precision, so many small steps do not drift at the printed precision.
	std::ostringstream Out;
	FMovementCsvWriter Writer(Out);
	for (int32 Step = 0; Step < 36000; ++Step)
	{
		Writer.WriteRow(1.0f / 60.0f, 0.0f, 0.0f, 0.0f);
	}
	// 36000 steps of 1/60 second make 600 seconds.
	EXPECT_NEAR(Writer.GetTime(), 600.0, 1e-4);
}
