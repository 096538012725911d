# Drawing speed of the board view.
veldrin_benchmark(view_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewBench.cpp LIBS veldrin_view)
