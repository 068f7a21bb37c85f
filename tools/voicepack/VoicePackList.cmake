# The built voice pack names every card in every language and the jokers: 24 x 10 + 3 x 10 entries.
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${PACK} list ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(REGEX MATCHALL "[^\n]+" names "${out}")
list(LENGTH names count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 270 OR NOT "Ch3QVoiceRus" IN_LIST names OR NOT "Pi2JVoiceDeu" IN_LIST names
   OR NOT "XJRdVoiceEng" IN_LIST names)
  message(FATAL_ERROR "corvane-pack list ${FILE}: exit ${rc}, ${count} names:\n${out}")
endif()
