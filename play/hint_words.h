// The hint's Polish: a step of the solver, a chain link by link, a board
// without a solution, a cell that logic does not decide, and the grades of a
// puzzle. Short enough for the status line: a cell is "wiersz Y, kolumna X",
// a unit is named by its kind and number (boxes 1..9 row by row from the top
// left).
#pragma once

#include <QString>
#include <vector>

#include "board.h"
#include "techniques.h"

// A step as a sentence: a single says where its digit goes and why; an
// elimination names its technique and pattern and, with removal, what it
// removes and from how many cells.
QString StepWords(const TStep& step, bool removal = true);
// The single that ends a hint after its eliminations: what they left ("8 ma
// teraz w wierszu 9 tylko jedno miejsce: wiersz 9, kolumna 2").
QString OpenedSingleWords(const TStep& single);
// The technique's name alone ("X-Wing", "Łańcuch X").
QString TechniqueName(TTechnique technique);
// Where an elimination acts, whole: "usuwa 5 z pól wiersz 3, kolumna 6 i
// wiersz 4, kolumna 6".
QString RemovalWords(const TStep& step);
// What an elimination removes, briefly: "usuwa 7 z 3 pól", "usuwa je z 2 pól".
QString RemovedWords(const TStep& step);
// A chain one link a clause: "jeśli 5 nie stoi w polu wiersz 1, kolumna 2, to
// 5 stoi w polu wiersz 1, kolumna 7; jeśli …". Empty for a chain of one node.
QString ChainWords(const TChain& chain);
// A forcing step's branches, each its chain: "Gałąź 1: jeśli …. Gałąź 2: …".
QString BranchesWords(const std::vector<TChain>& branches);
// A chain's first node as where it starts: "pola wiersz 1, kolumna 2".
QString StartWords(const TChain& chain);
// The player's digits that leave no solution; the second H takes them out.
QString InTheWayWords(const std::vector<TCellPos>& cells, const TBoard& board);
// A cell that no technique decides, with a digit of a solution it can reach.
QString GuessWords(TCellPos cell, int digit, bool severalSolutions, bool assistant);
// The puzzle itself has no solution.
QString NoSolutionWords();
// What a locked puzzle is: solutions 0, 1 (with its grade and number on the
// ladder) or 2 for several.
QString PuzzleCheckWords(int solutions, TPuzzleGrade grade);
// A grade's name, as the help page lists them.
QString GradeName(TGrade grade);
// "łańcuchy, 6.8": the name and the rating in tenths.
QString GradeWords(TPuzzleGrade grade);
// "wiersz 3, kolumna 5".
QString CellWords(TCellPos pos);
