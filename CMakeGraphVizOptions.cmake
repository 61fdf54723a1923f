# `cmake --graphviz=deps.dot <build folder>` draws the program's libraries,
# its two programs and their links; tests, benchmarks and tools are left out.
set(GRAPHVIZ_GRAPH_NAME "Quelvora")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "^bench_" "_bench$" "^quelvora_test_support$"
    "^quelvora_gui_test_support$" "^progress_writer$" "^quelvora-screenshots$" "^lexicon_evidence$"
    "^lexicon-generator$" "^prefix-measure$")
