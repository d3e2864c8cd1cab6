// Limits on the numbers a movement run accepts (the time step of --dt and of a trace line, a trace's
// accelerations and starting velocity), so that no update of any accepted run leaves the float range.
//
// Why every result stays finite within them, for any number of updates a 64-bit count can hold:
// - One update: with each component at most 1e7 in magnitude and a step of at most 1 s, the largest
//   value the engine's CalcVelocity and the rule form is a square of a speed of at most about 4e7
//   (velocity plus acceleration times the step, plus the rule's gain of at most 7000), about 2e15,
//   far below the float maximum of 3.4e38.
// - Gravity: each update adds -980 times the step to vz, and a float sum moves by at most twice what is
//   added, so |vz| stays below 1e7 + 1960 per update: under 2e22 after 2^63 updates.
// - Horizontal speed: the engine clamps it to the larger of its previous value and 600, and the rule
//   scales a faster result back to the previous speed; only single-precision rounding of that scale-back
//   moves it, a few parts in 10^7 either way (the built-in run's 600.0001 to 600.0003). Its squares
//   overflow only near 1.8e19, a factor of 10^12 above the limit, which rounding would reach only if some
//   10^8 updates in a row all rounded upwards by the most they can.
// The program still checks every update and stops with exit status 1 if one is not finite.
#pragma once

// The longest time step, in seconds: no engine frame takes as long, and it keeps gravity's change to
// vz at most 980 an update. The shortest is any float above 0.
inline constexpr float MaxMovementDeltaSeconds = 1.0f;

// The largest magnitude of each component of an input acceleration or starting velocity (engine units
// per second squared, and per second): engine units are centimetres, so 1e7 is 100 km/s, a hundred
// times a rifle bullet's speed.
inline constexpr float MaxMovementComponent = 1e7f;
