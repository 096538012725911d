# Speed of the design-rule check: each shared board, and the large one tiled ten times.
veldrin_benchmark(rules_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignRuleBench.cpp
  LIBS veldrin_rules veldrin_boardfile)
