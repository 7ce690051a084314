# The game reads its data from share/ormelin beside its bin folder. The `share` target fills that folder from
# data/, art/ and what the makers under tools/ generate.
set(ORMELIN_SHARE_DIR ${PROJECT_BINARY_DIR}/share/ormelin)
set(ORMELIN_GENERATED_DIR ${PROJECT_SOURCE_DIR}/build/generated/share CACHE PATH "Where generated data are kept")
option(ORMELIN_GENERATE "Run the makers; off takes the generated data of another build as they are" ON)

file(MAKE_DIRECTORY ${ORMELIN_SHARE_DIR} ${ORMELIN_GENERATED_DIR})
add_custom_target(share ALL
    COMMAND ${RSYNC} --archive --delete --exclude=/art/scenery --exclude=README.md
        ${PROJECT_SOURCE_DIR}/data/ ${PROJECT_SOURCE_DIR}/art ${ORMELIN_GENERATED_DIR}/ ${ORMELIN_SHARE_DIR}
    COMMENT "Gathering the game's data")

# Declares files that a custom command writes below ORMELIN_GENERATED_DIR.
function(ormelin_generated name)
    add_custom_target(generate-${name} DEPENDS ${ARGN})
    if(ORMELIN_GENERATE)
        add_dependencies(share generate-${name})
    endif()
endfunction()

install(DIRECTORY ${ORMELIN_SHARE_DIR} DESTINATION share)
