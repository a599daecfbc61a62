# The generator tests run the data generator program.
add_dependencies(render_tests vorn_datagen)
# The shipped-art tests read the demo data of the whole ctest run.
list(APPEND area_env "VORN_DEMO_DATA=${VORN_TEST_DEMO_DATA}")
set(area_fixtures DemoData)
# The facing test asks the generator which way it paints a fighter's cells.
target_link_libraries(render_tests PRIVATE vorn_datagen_writers)
