# Whether the editor's actions on big boards answer within one frame: loading, start-up,
# zoom, redraw, picking, block commands and Clear PCB.
veldrin_benchmark(editor_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModelBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BigBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorBench.cpp
  LIBS veldrin_app veldrin_boardfile veldrin_export veldrin_test_support)
target_compile_definitions(editor_bench PRIVATE VELDRIN_HELP_TEXTS="${CMAKE_SOURCE_DIR}/app/help/veldrin.dat")
