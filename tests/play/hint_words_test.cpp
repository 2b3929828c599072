// The hint's Polish with no solver behind it: every technique's step, made
// by hand, turns into its sentence; a chain is said one link a clause, with
// strong and weak links and grouped nodes as they hold; a forcing step says
// each branch; the grades carry their names and numbers; and the plan of a
// hint has one stage per elimination, then the single, with the status
// line's words always the longest wording that fits.
#include "play/hint_words.h"

#include <gtest/gtest.h>

#include <set>

#include "../recording_view.h"
#include "play/hint_plan.h"

namespace {

// Cells are numbered 0 to 80 column by column, from a 1-based column x and row y: C(1, 2) is 1,
// C(2, 1) is 9 and C(9, 9) is 80. The sentences name the row first, so C(5, 1) reads as "Wiersz 1,
// kolumna 5".
constexpr int C(int x, int y) {
  return (x - 1) * 9 + (y - 1);
}
// Digit d sets bit d and bit 0 stays clear, so D({1, 4}) is 2 + 16 = 18. A digit listed twice
// changes nothing.
constexpr uint16_t D(std::initializer_list<int> digits) {
  uint16_t bits = 0;
  for (int d : digits) bits |= uint16_t(1u << d);
  return bits;
}

// Builds a step that removes candidates. Units count rows from 0, columns from 9 and boxes from
// 18, so {18, 1} is box 1 with row 2. The list after the units stays empty and cell and digit are
// not set here: a test that needs a pattern or a placement sets them on the returned step.
TStep Step(TTechnique t, std::vector<int> units, uint16_t digits,
           std::vector<TElimination> eliminations, TChain chain = {},
           std::vector<TChain> branches = {}, std::vector<int> cover = {}) {
  TStep s{t, std::move(units), {}, digits, std::move(eliminations)};
  s.cover = std::move(cover);
  s.chain = std::move(chain);
  s.branches = std::move(branches);
  return s;
}
// Builds a step that places a digit and removes nothing. The cell goes in twice, in the list that
// Step leaves empty and in the cell field, while the digit travels as a plain number and the digit
// mask stays 0. A naked single passes no units, since its sentence names just the cell.
TStep Single(TTechnique t, std::vector<int> units, int cell, int digit) {
  TStep s{t, std::move(units), {cell}, 0, {}};
  s.cell = cell;
  s.digit = digit;
  return s;
}

// An X-chain on 5: (2,1) false, so (7,1) true, so (7,4) false, so (3,4) true.
const TChain kXChain = {{C(2, 1), 5, true, {}},
                        {C(7, 1), 5, true, {}},
                        {C(7, 4), 5, false, {}},
                        {C(3, 4), 5, true, {}}};

struct TCaseRow {
  TStep step;
  const char* words;
};

// One row or more per technique. The removal clause says "ją" when the pattern's one digit goes,
// "je" when all of several go, and names the digit when just a part goes: 3 out of 3, 5 and 7.
// Cells are counted once each, so the naked pair's three eliminations, two of them in (1, 7), give
// "z 2 pól".
std::vector<TCaseRow> Rows() {
  // This step removes nothing and places a digit instead, so the pattern, cell and digit are
  // filled in by hand, and its sentence ends in an arrow with the placement where the others have
  // a removal.
  TStep bug = Step(tqBugPlusOne, {}, 0, {});
  bug.pattern = {C(4, 4)};
  bug.cell = C(4, 4);
  bug.digit = 7;
  return {
      {Single(tqLastInUnit, {0}, C(5, 1), 7),
       "Wiersz 1, kolumna 5: ostatnie wolne pole wiersza 1, brakuje 7"},
      {Single(tqHiddenSingle, {20}, C(8, 2), 4),
       "Cyfra 4 ma w kwadracie 3 tylko jedno miejsce: wiersz 2, kolumna 8"},
      {Single(tqNakedSingle, {}, C(3, 6), 9), "Wiersz 6, kolumna 3: w tym polu pasuje tylko 9"},
      {Step(tqPointing, {18, 1}, D({5}), {{C(4, 2), 5}, {C(7, 2), 5}}),
       "Blokada: 5 z kwadratu 1 tylko w wierszu 2, usuwa ją z 2 pól"},
      {Step(tqClaiming, {11, 21}, D({6}), {{C(1, 5), 6}}),
       "Blokada: 6 z kolumny 3 tylko w kwadracie 4, usuwa ją z 1 pola"},
      {Step(tqNakedPair, {9}, D({1, 4}), {{C(1, 7), 1}, {C(1, 7), 4}, {C(1, 8), 4}}),
       "Naga para 1 i 4 w kolumnie 1, usuwa je z 2 pól"},
      {Step(tqHiddenPair, {4}, D({2, 8}), {{C(3, 5), 6}, {C(3, 5), 9}}),
       "Ukryta para 2 i 8 w wierszu 5, usuwa inne cyfry z 1 pola"},
      {Step(tqNakedTriple, {22}, D({3, 5, 7}), {{C(5, 5), 3}}),
       "Naga trójka 3, 5 i 7 w kwadracie 5, usuwa 3 z 1 pola"},
      {Step(tqHiddenTriple, {8}, D({1, 2, 3}), {{C(2, 9), 9}}),
       "Ukryta trójka 1, 2 i 3 w wierszu 9, usuwa inne cyfry z 1 pola"},
      {Step(tqXWing, {1, 6}, D({5}), {{C(3, 4), 5}, {C(8, 4), 5}, {C(3, 9), 5}}, {}, {}, {11, 16}),
       "X-Wing na 5 w wierszach 2 i 7 przez kolumny 3 i 8, usuwa ją z 3 pól"},
      // Base and cover lines together in units, as the fish of old carry them.
      {Step(tqXWing, {1, 6, 11, 16}, D({5}), {{C(3, 4), 5}}),
       "X-Wing na 5 w wierszach 2 i 7, usuwa ją z 1 pola"},
      {Step(tqXYWing, {}, D({2, 4, 5}), {{C(6, 3), 5}}), "XY-Wing na 2, 4 i 5, usuwa 5 z 1 pola"},
      {Step(tqSwordfish, {0, 3, 6}, D({7}), {{C(2, 2), 7}, {C(2, 3), 7}}),
       "Swordfish na 7 w wierszach 1, 4 i 7, usuwa ją z 2 pól"},
      {Step(tqXYZWing, {}, D({1, 2, 5}), {{C(2, 2), 5}}), "XYZ-Wing na 1, 2 i 5, usuwa 5 z 1 pola"},
      {Step(tqSkyscraper, {10, 14}, D({3}), {{C(1, 1), 3}, {C(3, 1), 3}}),
       "Drapacz chmur na 3 w kolumnach 2 i 6, usuwa ją z 2 pól"},
      {Step(tqTwoStringKite, {2, 13}, D({8}), {{C(9, 9), 8}}),
       "Latawiec na 8 w wierszu 3 i kolumnie 5, usuwa ją z 1 pola"},
      {Step(tqTurbotFish, {}, D({4}), {{C(9, 9), 4}}), "Turbot na 4, usuwa ją z 1 pola"},
      {Step(tqSimpleColouring, {}, D({6}), {{C(1, 1), 6}, {C(2, 1), 6}, {C(3, 2), 6}}),
       "Kolorowanie na 6, usuwa ją z 3 pól"},
      {Step(tqRemotePair, {}, D({3, 8}), {{C(5, 5), 3}, {C(5, 5), 8}}),
       "Zdalne pary na 3 i 8, usuwa je z 1 pola"},
      {Step(tqXChain, {}, D({5}), {{C(3, 1), 5}}, kXChain), "Łańcuch X na 5, usuwa ją z 1 pola"},
      {Step(tqXYChain, {}, D({1, 4, 7}), {{C(9, 1), 1}}),
       "Łańcuch XY na 1, 4 i 7, usuwa 1 z 1 pola"},
      {Step(tqUniqueRectangle1, {}, D({3, 8}), {{C(2, 2), 3}, {C(2, 2), 8}}),
       "Prostokąt unikalności (typ 1) na 3 i 8, usuwa je z 1 pola"},
      {Step(tqUniqueRectangle2, {}, D({3, 6, 8}), {{C(2, 5), 6}, {C(2, 9), 6}}),
       "Prostokąt unikalności (typ 2) na 3, 6 i 8, usuwa 6 z 2 pól"},
      {bug,
       "BUG+1: poza polem wiersz 4, kolumna 4 każde wolne pole ma dwie cyfry → wiersz 4, "
       "kolumna 4: 7"},
      {Step(tqAlternatingChain, {}, D({2, 5}), {{C(3, 1), 5}}, kXChain),
       "Łańcuch naprzemienny od 5 w polu wiersz 1, kolumna 2, usuwa 5 z 1 pola"},
      {Step(tqAlsXz, {}, D({1, 3, 6}), {{C(8, 8), 6}}), "ALS-XZ na 1, 3 i 6, usuwa 6 z 1 pola"},
      {Step(tqCellForcing, {}, 0, {{C(5, 6), 4}}, {},
            {{{C(3, 3), 1, false, {}}, {C(5, 3), 1, false, {}}},
             {{C(3, 3), 2, false, {}}, {C(5, 6), 4, false, {}}}}),
       "Wymuszenie z pola wiersz 3, kolumna 3: każda jego cyfra prowadzi do tego samego, usuwa 4 "
       "z 1 pola"},
      {Step(tqUnitForcing, {5}, D({2}), {{C(9, 9), 2}}, {}, {{{C(1, 6), 2, false, {}}}}),
       "Wymuszenie: każde miejsce 2 w wierszu 6 prowadzi do tego samego, usuwa ją z 1 pola"},
      {Step(tqNishio, {}, D({9}), {{C(7, 1), 9}},
            {{C(7, 1), 9, false, {}}, {C(8, 1), 9, false, {}}}),
       "Nishio: 9 w polu wiersz 1, kolumna 7 prowadzi do sprzeczności, usuwa ją z 1 pola"},
      {Step(tqDynamicForcing, {}, 0, {{C(4, 4), 3}}, {}, {{{C(2, 2), 1, false, {}}}}),
       "Sieć wymuszeń z pola wiersz 2, kolumna 2, usuwa 3 z 1 pola"},
  };
}

TEST(HintWords, EveryTechniquesStepTurnsIntoItsSentence) {
  // Collects the techniques the table has tried, for the completeness check after the loop.
  std::set<int> seen;
  for (const TCaseRow& row : Rows()) {
    seen.insert(row.step.technique);
    // Both sides are compared as UTF-8 bytes, so a failure prints the Polish text readably.
    EXPECT_EQ(StepWords(row.step).toStdString(), row.words) << "technique " << row.step.technique;
    EXPECT_FALSE(TechniqueName(row.step.technique).isEmpty());
  }
  // Walks the enum from its first technique to its last. This needs the values to run without
  // gaps, and a technique added between the two ends fails here until Rows has a sentence for it.
  for (int t = tqLastInUnit; t <= tqDynamicForcing; ++t)
    EXPECT_TRUE(seen.count(t)) << "no sentence tried for technique " << t;
}

TEST(HintWords, WithoutRemovalAStepSaysItsPatternAlone) {
  // The false drops the removal clause together with its comma, although the step still carries an
  // elimination.
  EXPECT_EQ(StepWords(Step(tqNakedPair, {9}, D({1, 4}), {{C(1, 7), 1}}), false),
            "Naga para 1 i 4 w kolumnie 1");
  // Digits and cells are gathered into two separate lists. 1 leaves (1, 7) and 4 leaves (1, 8),
  // and the sentence says "1 i 4" and then both cells, without telling which digit goes from
  // which.
  EXPECT_EQ(RemovalWords(Step(tqNakedPair, {9}, D({1, 4}), {{C(1, 7), 1}, {C(1, 8), 4}})),
            "usuwa 1 i 4 z pól wiersz 7, kolumna 1 i wiersz 8, kolumna 1");
}

// The same kind of step that StepWords reads as a plain single gets the word "teraz" here. Units
// 8, 14 and 26 try a row, a column and a box: 14 - 9 + 1 is column 6, and 26 - 18 + 1 is box 9.
TEST(HintWords, TheSingleAHintEndsInSaysWhatTheEliminationsLeft) {
  EXPECT_EQ(OpenedSingleWords(Single(tqHiddenSingle, {8}, C(2, 9), 8)),
            "8 ma teraz w wierszu 9 tylko jedno miejsce: wiersz 9, kolumna 2");
  EXPECT_EQ(OpenedSingleWords(Single(tqHiddenSingle, {14}, C(6, 3), 2)),
            "2 ma teraz w kolumnie 6 tylko jedno miejsce: wiersz 3, kolumna 6");
  EXPECT_EQ(OpenedSingleWords(Single(tqHiddenSingle, {26}, C(9, 7), 1)),
            "1 ma teraz w kwadracie 9 tylko jedno miejsce: wiersz 7, kolumna 9");
  EXPECT_EQ(OpenedSingleWords(Single(tqNakedSingle, {}, C(3, 6), 9)),
            "Wiersz 6, kolumna 3: zostało teraz tylko 9");
}

TEST(HintWords, AChainIsSaidOneLinkAClause) {
  // Four nodes make three clauses, and each inner node is said twice, as one clause's result and
  // as the next one's condition. After the first node the flag is the state the node is said in:
  // true gives "stoi", false "nie stoi". On the first node it reads the other way round, so true
  // starts with "nie stoi".
  EXPECT_EQ(ChainWords(kXChain),
            "jeśli 5 nie stoi w polu wiersz 1, kolumna 2, to 5 stoi w polu wiersz 1, kolumna 7; "
            "jeśli 5 stoi w polu wiersz 1, kolumna 7, to 5 nie stoi w polu wiersz 4, kolumna 7; "
            "jeśli 5 nie stoi w polu wiersz 4, kolumna 7, to 5 stoi w polu wiersz 4, kolumna 3");
  // A weak start takes the first node as true; a cell's other digit and a
  // group of a box within a row or a column.
  const TChain mixed = {{C(1, 1), 2, false, {}},
                        {C(1, 1), 7, true, {}},
                        {C(4, 1), 7, false, {C(5, 1), C(6, 1)}},
                        {C(5, 4), 7, true, {C(5, 5), C(5, 6)}}};
  // A node with further cells is named by the row or column and the box that hold them all: (4,
  // 1), (5, 1) and (6, 1) become row 1 in box 2, and (5, 4) to (5, 6) become column 5 in box 5.
  EXPECT_EQ(ChainWords(mixed),
            "jeśli 2 stoi w polu wiersz 1, kolumna 1, to 7 stoi w polu wiersz 1, kolumna 1; "
            "jeśli 7 stoi w polu wiersz 1, kolumna 1, to 7 nie stoi w wierszu 1 w kwadracie 2; "
            "jeśli 7 nie stoi w wierszu 1 w kwadracie 2, to 7 stoi w kolumnie 5 w kwadracie 5");
  // The start is the first node's place alone, without its digit, in the form that follows "od" in
  // the short wording of a chain stage.
  EXPECT_EQ(StartWords(mixed), "pola wiersz 1, kolumna 1");
  // A clause needs two nodes, so an empty chain and a chain of one node both give no words.
  EXPECT_TRUE(ChainWords({}).isEmpty());
  EXPECT_TRUE(ChainWords({kXChain[0]}).isEmpty());
}

TEST(HintWords, AForcingStepSaysEachBranch) {
  const std::vector<TChain> branches = {
      {{C(3, 3), 1, false, {}}, {C(5, 3), 1, false, {}}},
      {{C(3, 3), 2, false, {}}},
  };
  // Branches are numbered from 1 and each ends in a full stop. The second branch has one node and
  // no link, so it says its condition with no "to" part.
  EXPECT_EQ(BranchesWords(branches),
            "Gałąź 1: jeśli 1 stoi w polu wiersz 3, kolumna 3, to 1 nie stoi w polu wiersz 3, "
            "kolumna 5. Gałąź 2: jeśli 2 stoi w polu wiersz 3, kolumna 3.");
}

TEST(HintWords, AGradeIsSaidWithItsNameAndNumber) {
  // The number is kept in tenths, so 15 is said as 1.5 and 96 as 9.6. A puzzle with several
  // solutions has no number to say, and its 0 is left out.
  const std::pair<TPuzzleGrade, const char*> rows[] = {
      {{grSingles, 15}, "same pojedyncze, 1.5"},      {{grPairs, 30}, "pary i blokady, 3.0"},
      {{grFishWings, 42}, "ryby i skrzydła, 4.2"},    {{grChains, 68}, "łańcuchy, 6.8"},
      {{grForcing, 96}, "łańcuchy wymuszające, 9.6"}, {{grSeveral, 0}, "kilka rozwiązań"},
  };
  for (const auto& [grade, words] : rows) EXPECT_EQ(GradeWords(grade).toStdString(), words);
  // The first argument is the count of solutions. The grade is said for exactly one solution; with
  // 0 or 2 the sentence has no place for it, and 2 is worded as more than one.
  EXPECT_EQ(PuzzleCheckWords(1, {grChains, 68}),
            "Łamigłówka ma jedno rozwiązanie, stopień: łańcuchy, 6.8");
  EXPECT_EQ(PuzzleCheckWords(0, {}), "Ta łamigłówka nie ma rozwiązania");
  EXPECT_EQ(PuzzleCheckWords(2, {}), "Łamigłówka ma więcej niż jedno rozwiązanie");
}

// A hint of a pointing, an X-chain and the hidden single they open.
std::vector<TStep> ChainedHint() {
  TStep pointing = Step(tqPointing, {18, 1}, D({5}), {{C(4, 2), 5}, {C(7, 2), 5}});
  // The pattern cells come out as the stage's reasons, the cells that explain the step, apart from
  // the targets it removes from.
  pointing.pattern = {C(1, 2), C(2, 2)};
  TStep chain = Step(tqXChain, {}, D({5}), {{C(3, 1), 5}}, kXChain);
  chain.pattern = {C(2, 1), C(7, 1), C(7, 4), C(3, 4)};
  std::vector<TStep> steps = {pointing, chain, Single(tqHiddenSingle, {20}, C(8, 2), 4)};
  // Every step carries the placement the hint leads to, the eliminations too. A stage with
  // eliminations must still word and target those, not this cell.
  for (TStep& s : steps) s.cell = C(8, 2), s.digit = 4;
  return steps;
}

// Accepts a text of any length, so the tests that use it see the short wording in its longest
// form.
const TFits kRoomy = [](const QString&) { return true; };

// The plan of steps with every stage worded, as H after H shows them.
THintPlan Worded(std::vector<TStep> steps, bool noteMode, const TFits& fits = kRoomy) {
  // Planning fixes the stages and their order, and WordStage then fills in the texts one stage at
  // a time by index. Without steps there are no stages and the loop does nothing.
  THintPlan plan = PlanOfSteps(std::move(steps), noteMode);
  for (size_t i = 0; i < plan.stages.size(); ++i) WordStage(plan, i, fits);
  return plan;
}

TEST(HintPlan, EachEliminationIsAStageThenTheSingleThenThePlacement) {
  const THintPlan plan = Worded(ChainedHint(), false);
  ASSERT_EQ(plan.stages.size(), 3u);
  const THintStage& first = plan.stages[0];
  // The full wording lists the cells the digit leaves, while the short one below it gives just
  // their count.
  EXPECT_EQ(first.words,
            "Krok 1 z 3: Blokada: 5 z kwadratu 1 tylko w wierszu 2, usuwa 5 z pól wiersz 2, "
            "kolumna 4 i wiersz 2, kolumna 7");
  EXPECT_EQ(first.shortWords,
            "Krok 1 z 3: Blokada: 5 z kwadratu 1 tylko w wierszu 2, usuwa ją z 2 pól");
  EXPECT_EQ(first.targets, (std::vector<TCellPos>{{4, 2}, {7, 2}})) << "the cells it removes from";
  EXPECT_EQ(first.reasons, (std::vector<TCellPos>{{1, 2}, {2, 2}}));
  EXPECT_TRUE(first.chain.empty());
  EXPECT_EQ(first.next, hnNextStage);

  const THintStage& second = plan.stages[1];
  EXPECT_EQ(second.chain, kXChain);
  // A chain stage is worded in three sentences: the pattern without its removal, the links with a
  // capital letter at the start, and the removal after "Zatem". The short wording keeps the start
  // and the count and drops the links.
  EXPECT_EQ(second.words,
            "Krok 2 z 3: Łańcuch X na 5. Jeśli 5 nie stoi w polu wiersz 1, kolumna 2, to 5 stoi w "
            "polu wiersz 1, kolumna 7; jeśli 5 stoi w polu wiersz 1, kolumna 7, to 5 nie stoi w "
            "polu wiersz 4, kolumna 7; jeśli 5 nie stoi w polu wiersz 4, kolumna 7, to 5 stoi w "
            "polu wiersz 4, kolumna 3. Zatem usuwa 5 z pola wiersz 1, kolumna 3.");
  EXPECT_EQ(second.shortWords,
            "Krok 2 z 3: Łańcuch X od pola wiersz 1, kolumna 2: usuwa ją z 1 pola");
  EXPECT_EQ(second.targets, (std::vector<TCellPos>{{3, 1}}));
  EXPECT_EQ(second.next, hnNextStage);

  const THintStage& last = plan.stages[2];
  // Eliminations came before this single, so it is said with "teraz"; a single on its own keeps
  // the plain sentence.
  EXPECT_EQ(last.words,
            "Krok 3 z 3: 4 ma teraz w kwadracie 3 tylko jedno miejsce: wiersz 2, kolumna 8");
  EXPECT_EQ(last.targets, (std::vector<TCellPos>{{8, 2}}));
  EXPECT_EQ(last.next, hnPlace);
  EXPECT_EQ(plan.cell, (TCellPos{8, 2}));
  EXPECT_EQ(plan.digit, 4);
}

TEST(HintPlan, InNoteModeTheEliminationsLeaveTheNotesAsTheSingleComes) {
  const THintPlan plan = Worded(ChainedHint(), true);
  ASSERT_EQ(plan.stages.size(), 3u);
  EXPECT_EQ(plan.stages[0].next, hnNextStage);
  // The notes change on the way from the last elimination to the single, so just this stage asks
  // for it and the one before it merely moves on.
  EXPECT_EQ(plan.stages[1].next, hnNotesNextStage);
  EXPECT_EQ(plan.stages[2].next, hnPlace);
  // The plan gathers the eliminations of all its steps in step order: two from the pointing, then
  // one from the chain.
  EXPECT_EQ(plan.eliminations,
            (std::vector<TElimination>{{C(4, 2), 5}, {C(7, 2), 5}, {C(3, 1), 5}}));
}

TEST(HintPlan, ASingleAloneIsOneStageAsItWasSaid) {
  const THintPlan plan = Worded({Single(tqHiddenSingle, {8}, C(2, 9), 8)}, true);
  ASSERT_EQ(plan.stages.size(), 1u);
  // A lone single has no "Krok 1 z 1" in front, and with nothing to remove, note mode leads
  // straight to the placement.
  EXPECT_EQ(plan.stages[0].words,
            "Cyfra 8 ma w wierszu 9 tylko jedno miejsce: wiersz 9, kolumna 2");
  EXPECT_EQ(plan.stages[0].next, hnPlace);
  EXPECT_TRUE(Worded({}, false).stages.empty());
}

TEST(HintPlan, AForcingStepThatPlacesIsSaidBranchByBranchThenPlaced) {
  // Both branches start from another digit of (3, 3) and end with 7 true in (5, 3), which is what
  // allows the placement. The step has no eliminations, so its target is the placed cell.
  TStep forcing = Step(tqCellForcing, {}, 0, {}, {},
                       {{{C(3, 3), 1, false, {}}, {C(5, 3), 7, true, {}}},
                        {{C(3, 3), 2, false, {}}, {C(5, 3), 7, true, {}}}});
  forcing.pattern = {C(3, 3)};
  forcing.cell = C(5, 3);
  forcing.digit = 7;
  const THintPlan plan = Worded({forcing}, false);
  ASSERT_EQ(plan.stages.size(), 1u);
  const THintStage& stage = plan.stages[0];
  EXPECT_EQ(stage.words,
            "Krok 1 z 1: Wymuszenie z pola wiersz 3, kolumna 3: każda jego cyfra prowadzi do tego "
            "samego → wiersz 3, kolumna 5: 7. Gałąź 1: jeśli 1 stoi w polu wiersz 3, kolumna 3, "
            "to 7 stoi w polu wiersz 3, kolumna 5. Gałąź 2: jeśli 2 stoi w polu wiersz 3, kolumna "
            "3, to 7 stoi w polu wiersz 3, kolumna 5. Zatem 7 stoi w polu wiersz 3, kolumna 5.");
  EXPECT_EQ(stage.branches.size(), 2u);
  EXPECT_EQ(stage.targets, (std::vector<TCellPos>{{5, 3}}));
  EXPECT_EQ(stage.next, hnPlace);
  EXPECT_EQ(plan.cell, (TCellPos{5, 3}));
  EXPECT_EQ(plan.digit, 7);
}

TEST(HintPlan, TheStatusLineTakesTheLongestWordingThatFits) {
  // The smallest room is there for the last resort: at 30 the short wording may be too long but
  // must not be empty. From 40 up it has to fit.
  for (int room : {30, 40, 55, 70}) {
    const TFits fits = [room](const QString& w) { return w.size() <= room; };
    for (const THintStage& stage : Worded(ChainedHint(), false, fits).stages) {
      EXPECT_FALSE(stage.shortWords.isEmpty());
      if (room >= 40) {
        EXPECT_TRUE(fits(stage.shortWords)) << room << ": " << stage.shortWords.toStdString();
      }
      // Holds at every room, so the short wording never outgrows the full one, not even for the
      // single.
      EXPECT_LE(stage.shortWords.size(), stage.words.size());
    }
  }
}

}  // namespace
