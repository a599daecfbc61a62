# The generator tests run the data generator program.
add_dependencies(render_tests vorn_datagen)
