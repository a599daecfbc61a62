# The application tests run the real game on the demo data: the generator
# writes it, and the sound system binds the decoder library.
add_dependencies(${area}_tests vorn_datagen wuvorbis)
# The tests that run the real game share the demo data of the whole ctest run.
list(APPEND area_env "VORN_DEMO_DATA=${VORN_TEST_DEMO_DATA}")
set(area_fixtures DemoData)
