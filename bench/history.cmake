# Whether undo, redo and the recovery file keep up on big boards.
veldrin_benchmark(history_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModelBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BigBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HistoryBench.cpp
  LIBS veldrin_app veldrin_boardfile veldrin_export veldrin_test_support)
