// The steps past the patterns: chains of strong and weak links between
// candidates, and forcing steps that assume a candidate and follow where it
// leads. Each finder looks at one table of candidates and returns the
// shortest step its search finds, so a person can follow it link by link;
// every step carries its links (a forcing step: each branch from its premise
// to the conclusion) and exact eliminations. The last, the nets, deepen until
// they decide, so a board of one solution always has a next step.
#pragma once

#include <optional>

#include "techniques.h"

// One digit, strong links of a unit's two places and weak links of cells that
// see each other, alternating; the candidates that see both ends go.
std::optional<TStep> FindXChain(const TCandidates& candidates);
// Two-candidate cells, each strong link within a cell and each weak link a
// digit shared by two cells that see each other.
std::optional<TStep> FindXYChain(const TCandidates& candidates);
// Any digits, any links, and grouped nodes: a digit's places in a box along
// one row or column, taken as one.
std::optional<TStep> FindAlternatingChain(const TCandidates& candidates);
// Every candidate of one cell, assumed in turn, leads along links of the
// board to the same conclusion.
std::optional<TStep> FindCellForcing(const TCandidates& candidates);
// Every place of a digit in one unit, assumed in turn, leads to the same
// conclusion.
std::optional<TStep> FindUnitForcing(const TCandidates& candidates);
// A candidate that, assumed, leads along links of the board to a
// contradiction.
std::optional<TStep> FindNishio(const TCandidates& candidates);
// Assumptions followed with singles as they open (nets): a contradiction or
// a common conclusion; where none shows, each assumption's singles are helped
// by the contradictions one level down, level after level, until one decides.
std::optional<TStep> FindDynamicForcing(const TCandidates& candidates);
