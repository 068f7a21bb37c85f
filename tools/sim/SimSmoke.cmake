# Runs the simulator twice with one seed: the summaries must match and read as expected.
# Then every malformed command line must give the usage and exit code 2.
# cmake -DSIM=<path of corvane-sim> -P SimSmoke.cmake

function(run_sim out_var)
  execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "corvane-sim ${ARGN} exited with ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The output without its last line, the speed, which differs between runs.
function(drop_last_line text out_var)
  string(REGEX REPLACE "deals per second: [0-9]+\n$" "" cut "${text}")
  if(cut STREQUAL text)
    message(FATAL_ERROR "the last line is not the speed:\n${text}")
  endif()
  set(${out_var} "${cut}" PARENT_SCOPE)
endfunction()

run_sim(first --games 200 --seed 7)
run_sim(second --games 200 --seed 7)
drop_last_line("${first}" first_summary)
drop_last_line("${second}" second_summary)
if(NOT first_summary STREQUAL second_summary)
  message(FATAL_ERROR "two runs with seed 7 differ:\n${first_summary}\n---\n${second_summary}")
endif()

set(number "[0-9]+")
set(rate "[01]\\.[0-9][0-9][0-9][0-9]")
set(expected
  "^games: 200\n"
  "deals: ${number}\n"
  "thrown-in deals: ${number}\n"
  "maker success rate: ${rate}\n"
  "euchre rate: ${rate}\n"
  "march rate: ${rate}\n"
  "average deals per game: ${number}\\.[0-9][0-9][0-9][0-9]\n"
  "signature: [0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]"
  "[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]\n$")
string(CONCAT expected ${expected})
if(NOT first_summary MATCHES "${expected}")
  message(FATAL_ERROR "the summary is not in the expected form:\n${first_summary}")
endif()

# Made and euchred deals are all the deals that had a maker.
string(REGEX MATCH "maker success rate: ([0-9.]+)" _ "${first_summary}")
set(success "${CMAKE_MATCH_1}")
string(REGEX MATCH "euchre rate: ([0-9.]+)" _ "${first_summary}")
set(euchre "${CMAKE_MATCH_1}")
string(REPLACE "." "" success_units "${success}")
string(REPLACE "." "" euchre_units "${euchre}")
math(EXPR sum "${success_units} + ${euchre_units}")
if(sum LESS 9999 OR sum GREATER 10001)
  message(FATAL_ERROR "success ${success} and euchre ${euchre} rates do not add up to 1")
endif()

# Another seed plays other deals.
run_sim(other --games 200 --seed 8)
string(REGEX MATCH "signature: [0-9a-f]+" other_signature "${other}")
string(REGEX MATCH "signature: [0-9a-f]+" first_signature "${first}")
if(other_signature STREQUAL first_signature)
  message(FATAL_ERROR "seeds 7 and 8 gave the same ${first_signature}")
endif()

# The rule players' play itself: any change of a decision changes this signature, and a commit that
# means to change play says so here.
run_sim(pinned --games 10000 --seed 1)
if(NOT pinned MATCHES "\nsignature: 1ff7b0eb9f44ea25\n")
  message(FATAL_ERROR "the rule players play otherwise than they did:\n${pinned}")
endif()

# Each bad command line with its words joined by "|".
set(bad_lines
  "--games"
  "--games|0"
  "--games|-3"
  "--games|12x"
  "--games|abc"
  "--games|99999999999999999999999"
  "--seed|5"
  "--games|5|--seed"
  "--games|5|--seed|x"
  "--games|5|--games|6"
  "--games|5|--turbo|1"
  "games|5"
  "--games|5|--expert|0"
  "--games|5|--expert|4"
  "--games|5|--expert|1,1"
  "--games|5|--expert|1,"
  "--games|5|--expert|,2"
  "--games|5|--expert|1|--expert|2"
  "--games|5|--samples|8"
  "--games|5|--expert|3|--samples|0"
  "--games|5|--expert|3|--samples|10001")
execute_process(COMMAND ${SIM} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: corvane-sim")
  message(FATAL_ERROR "corvane-sim without arguments: exit ${rc}, stderr '${err}'")
endif()
foreach(bad IN LISTS bad_lines)
  string(REPLACE "|" " " shown "${bad}")
  string(REPLACE "|" ";" words "${bad}")
  execute_process(COMMAND ${SIM} ${words} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: corvane-sim" OR NOT out STREQUAL "")
    message(FATAL_ERROR "corvane-sim ${shown}: exit ${rc}, stderr '${err}', stdout '${out}'")
  endif()
endforeach()

# The expert against the rule players: the same summary, then its figures; same seed, same games.
run_sim(expert_first --games 3 --seed 4 --expert 3 --samples 4)
run_sim(expert_second --games 3 --seed 4 --expert 3 --samples 4)
drop_last_line("${expert_first}" expert_first_summary)
drop_last_line("${expert_second}" expert_second_summary)
if(NOT expert_first_summary STREQUAL expert_second_summary)
  message(FATAL_ERROR "two expert runs with seed 4 differ:\n${expert_first_summary}\n---\n${expert_second_summary}")
endif()
set(interval "-?[0-9]+\\.[0-9]+ \\(95 % confidence interval -?[0-9]+\\.[0-9]+ to -?[0-9]+\\.[0-9]+\\)")
if(NOT expert_first_summary MATCHES "^games: 3\n.*signature: [0-9a-f]+\nexpert positions: 3\nexpert average game result: ${interval}\nexpert share of games won: ${interval}\n$")
  message(FATAL_ERROR "the expert summary is not in the expected form:\n${expert_first_summary}")
endif()
run_sim(two_experts --games 2 --seed 4 --expert 1,3 --samples 2)
if(NOT two_experts MATCHES "expert positions: 1 3\n")
  message(FATAL_ERROR "two expert positions are not shown:\n${two_experts}")
endif()
