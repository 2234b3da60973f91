# Writes OUTPUT, a header with one hash for each half of the bake. A job's stamp holds its half's hash,
# so changing the code that makes a kind of asset bakes that kind again, and no other.

function(hash_of result)
    set(hashes "")
    foreach(pattern ${ARGN})
        file(GLOB files ${ROOT}/${pattern})
        foreach(file ${files})
            file(SHA1 ${file} hash)
            string(APPEND hashes ${hash})
        endforeach()
    endforeach()
    string(SHA1 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

set(common tools/bake/core/Script.cpp)
hash_of(pictures ${common} tools/bake/pictures/* src/platform/image/* src/platform/serial/*Writer* src/mokto/data/*)
hash_of(sound ${common} tools/bake/sound/* tools/bake/sound/*/*)

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once

namespace qel::bake::toolVersion {
inline constexpr const char* pictures = "@pictures@";
inline constexpr const char* sound = "@sound@";
}
]] @ONLY)
