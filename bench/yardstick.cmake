# The reader against a yardstick: whole-process `veldrin-export check` and a scanner that flex
# makes from the same token rules, which only counts tokens, on the same large board file.
find_package(FLEX REQUIRED)
FLEX_TARGET(BoardTokens ${CMAKE_CURRENT_LIST_DIR}/yardstick/BoardTokens.l
            ${CMAKE_CURRENT_BINARY_DIR}/BoardTokens.cpp COMPILE_FLAGS "-Cfe")
add_executable(flex_board_tokens ${FLEX_BoardTokens_OUTPUTS})
set_source_files_properties(${FLEX_BoardTokens_OUTPUTS} PROPERTIES COMPILE_OPTIONS "-w")

veldrin_benchmark(yardstick_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModelBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/YardstickBench.cpp
  LIBS veldrin_boardfile veldrin_test_support)
add_dependencies(yardstick_bench flex_board_tokens veldrin-export)
target_compile_definitions(yardstick_bench PRIVATE
  VELDRIN_EXPORT_PROGRAM="$<TARGET_FILE:veldrin-export>"
  VELDRIN_FLEX_TOKENS_PROGRAM="$<TARGET_FILE:flex_board_tokens>")
