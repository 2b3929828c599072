// The commands of the side menu and what they do to the state of play; each
// change of a flag is followed by a new menu layout.
#pragma once

void StartLevelGame();  // after a level label has set Level
void RestartCommand();  // "Od początku"
void NewEmptyBoard();   // "Nowa plansza"
// "Blokuj wstawione": the cursor stays where it stood if that cell is still
// open, else it goes to the nearest open cell, framed either way.
void LockEntered();
// The same lock with the cursor left where it stood, unframed: a pasted
// puzzle places its own.
void LockPastedDigits();
void SolveStep();     // "Szukaj rozwiązania"
void CompleteGame();  // the 81st cell has been filled
// Completes the game when the completion rule holds (BoardCompletes).
void CompleteWhenFull();
// The board goes out of play: no mode, no input.
void EndPlay();

void SelectGameMenu();
void SelectAssistMenu();
void ToggleFileMenu();
