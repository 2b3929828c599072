// The lit digit: every cell that holds it and every note of it stand out, so
// the player sees where a digit already is and where it may still go. L
// lights the digit under the cursor, or the next one; a press on a given
// lights its digit; Escape puts it out. It also counts what is left of each
// digit, for the player's ear and the status line.
#pragma once

#include <QString>

// The digit lit, 0 for none. It outlives board starts: a player chasing the
// 5s goes on chasing them on the next board.
extern int LitDigit;

// Lights digit (0: none) and says what is left of it; lighting the lit digit
// again changes nothing. False while input is off.
bool LightDigit(int digit);
// L: the digit under the cursor when it is not the lit one, else the next
// digit, past 9 none.
bool LightNextDigit();
// Escape: the light goes out; false when none was lit.
bool PutOutLight();
// How many cells of the board hold digit, givens and the player's alike.
int DigitCount(int digit);
// How many of digit are still to go on the board: 9 less those on it, never
// below 0.
int DigitsLeft(int digit);
// What is left of a digit in words whose verb agrees with the count:
// "została 1", "zostały 3", "zostało 5".
QString LeftWords(int left);
// Z: the status line says how many of each digit are still to go in.
void SayDigitsLeft();
// "cyfra 5: 6 na planszy, zostały 3", the words said as a digit lights up.
QString LitWords(int digit);
