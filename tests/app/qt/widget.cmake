# plivarel_test_widget(FILE LINKS libs...): one QtTest program for a test
# file, the real widgets on Qt's offscreen platform, labelled "widget" too.
set(plivarel_xdg ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime)
file(MAKE_DIRECTORY ${plivarel_xdg})
file(CHMOD ${plivarel_xdg} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(plivarel_test_widget prefixe fichier)
  cmake_parse_arguments(PARSE_ARGV 2 T "" "" "LINKS")
  get_filename_component(nom ${fichier} NAME_WE)
  add_executable(${prefixe}_${nom} ${fichier})
  set_target_properties(${prefixe}_${nom} PROPERTIES AUTOMOC ON)
  target_link_libraries(${prefixe}_${nom} PRIVATE ${T_LINKS} Qt6::Test plivarel_warnings)
  add_test(NAME ${prefixe}.${nom} COMMAND ${prefixe}_${nom})
  set_tests_properties(${prefixe}.${nom} PROPERTIES
    LABELS widget
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${plivarel_xdg};LANG=C.UTF-8;LC_ALL=C.UTF-8"
    TIMEOUT 120)
endfunction()
