#!/usr/bin/env bash
# What a target runs with beyond the common settings, for fuzz/run.sh and
# fuzz/campaign.sh:
#   options.sh env TARGET    NAME=VALUE words for env(1)
#   options.sh args TARGET   libFuzzer options
#
# play_fuzz allocates a little on nearly every step (a state of the undo
# history, a status text). libFuzzer's hooks on every allocation for its
# malloc and RSS limits took a third of its time, and AddressSanitizer's
# 256 MB quarantine of freed blocks most of the rest of its system time; its
# memory is bounded by the history's own limit, and a freed block still waits
# in a 16 MB quarantine, many thousand steps, before it is reused. Its inputs
# are 64 steps at most, which 256 bytes hold. solver_fuzz's inputs are a board
# and up to 127 edits of it, which 256 bytes hold too; longer ones only edit
# the same cells again.
#
# In play_fuzz, solver_fuzz and boardfile_fuzz an input can cost a thousand
# times another: a one-solution puzzle walked to the nets, a board file the
# load takes and plays. libFuzzer's scheduler gives each input of the corpus
# its share of the mutations by the rare features it holds; scaled by its
# time too (-entropic_scale_per_exec_time), the dear ones get fewer, which
# ran 1.3 to 3 times the inputs a second from the same corpus and reached
# as much coverage in the same time. Every input is still checked as before.
scaled=-entropic_scale_per_exec_time=1
what=${1:?usage: fuzz/options.sh env|args TARGET}
target=${2:?usage: fuzz/options.sh env|args TARGET}
case $what:$target in
  env:play_fuzz) echo "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16" ;;
  args:play_fuzz) echo "-rss_limit_mb=0 -malloc_limit_mb=0 -max_len=256 $scaled" ;;
  args:solver_fuzz) echo "-max_len=256 $scaled" ;;
  args:boardfile_fuzz) echo "$scaled" ;;
  *) ;;
esac
