# Speed of the board model and its files: full load, writing, drawing a board, and the
# memory a plain object costs.
veldrin_benchmark(model_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModelBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadAllocations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WriteBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModelBench.cpp
  LIBS veldrin_files)
