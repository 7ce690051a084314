option(ORMELIN_FUZZ "Build the fuzz targets of the readers of outside data, with clang's libFuzzer" OFF)

if(ORMELIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: use the fuzz preset")
    endif()
    # Compiler.cmake also turns off warnings that only g++ has.
    add_compile_options(-Wno-unknown-warning-option -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
