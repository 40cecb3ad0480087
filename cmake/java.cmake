# The Java side of the host interface.

find_package(Java 17 REQUIRED COMPONENTS Development Runtime)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
find_package(JNI REQUIRED COMPONENTS JVM)

# quorva_jar(name folder) declares the target name_jar, which compiles the folder into <build>/java/name.jar.
# Every jar but the player's own, quorva.jar, is compiled against that one.
function(quorva_jar name)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.java)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(jars ${PROJECT_BINARY_DIR}/java)
  file(MAKE_DIRECTORY ${jars})
  set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}_classes)
  if(NOT name STREQUAL quorva)
    set(class_path -cp ${jars}/quorva.jar)
    set(needs quorva_jar ${jars}/quorva.jar)
  endif()
  add_custom_command(OUTPUT ${jars}/${name}.jar
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Werror ${class_path} -d ${classes} ${sources}
    COMMAND ${Java_JAR_EXECUTABLE} --create --file ${jars}/${name}.jar -C ${classes} .
    DEPENDS ${sources} ${needs}
    COMMENT "Building ${name}.jar")
  add_custom_target(${name}_jar ALL DEPENDS ${jars}/${name}.jar)
endfunction()
