#pragma once

// The scoreboard lamp (member number of its shape array) that penalty box
// CheckN lights, for N from 1 to 16.
int penaltyLamp(int box);
