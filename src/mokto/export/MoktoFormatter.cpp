/*
 * Turns AMF bytes into shared, validated clips and clips into bytes; both ways of reading end in
 * `getFromAmfBytes`, which puts the source's name on an `Error` from decoding or validation.
 */
#include "mokto/export/MoktoFormatter.h"

#include "framework/assets/AssetManager.h"
#include "mokto/data/MoktoValidation.h"
#include "mokto/export/MoktoRecords.h"
#include "platform/core/Error.h"

namespace qel {

void MoktoFormatter::registerClasses() {
    amf::registerClass<MoktoButton, MoktoClip, MoktoLayer, MoktoFrame, MoktoImage, MoktoTimeline, Matrix>();
}

std::shared_ptr<const MoktoClip> MoktoFormatter::getFromAmfFile(const std::string& path) {
    const SharedBytes bytes = AssetManager::getByteArray(path);
    if (!bytes)
        throw Error("the file is missing").inFile(path);
    return getFromAmfBytes(*bytes, path);
}

std::shared_ptr<const MoktoClip> MoktoFormatter::getFromAmfBytes(ByteView bytes, std::string_view source) {
    // Registered on each read, so no caller has to do it first.
    registerClasses();
    try {
        auto clip = std::make_shared<MoktoClip>(amf::decode<MoktoClip>(bytes));
        validateClip(*clip);
        noteClipSource(*clip, source);
        return clip;
    } catch (const Error& error) {
        throw error.inFile(source);
    }
}

Bytes MoktoFormatter::getAmfFile(const MoktoClip& clip) {
    // Writes the clip unchecked, so whoever built it must have run `completeClip`.
    return amf::encode(clip);
}

} // namespace qel
