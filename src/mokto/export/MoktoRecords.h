/*
 * Ties each record to the class alias and the member names it has in AMF data. The strings belong
 * to the format: a C++ member can be renamed freely, but a changed string no longer matches files
 * already written. A member without an entry is not stored. These specialisations must be seen
 * before a record is first encoded or decoded, so code that does either has to include this
 * header.
 */
#pragma once

// The stored form of the animation records, for every file that holds clips.

#include "mokto/data/MoktoClip.h"
#include "mokto/data/MoktoImage.h"
#include "platform/serial/Amf.h"

namespace qel::amf {

template <>
struct Record<MoktoLayer> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoLayer";
    static constexpr std::array members{
        member<&MoktoLayer::libraryID>("libraryID"), member<&MoktoLayer::type>("type"),
        member<&MoktoLayer::pathID>("pathID"),       member<&MoktoLayer::referencable>("referencable"),
        member<&MoktoLayer::matrix>("matrix"),       member<&MoktoLayer::pivotX>("pivotX"),
        member<&MoktoLayer::pivotY>("pivotY"),
    };
};

template <>
struct Record<MoktoFrame> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoFrame";
    // `layersNum` repeats the length of the list, and a clip in which the two disagree is refused
    // on reading.
    static constexpr std::array members{
        member<&MoktoFrame::layers>("layers"),
        member<&MoktoFrame::layersNum>("layersNum"),
    };
};

template <>
struct Record<MoktoTimeline> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoTimeline";
    // `framesNum` is one less than the entries of `frames`. `maxImages` is stored for each
    // timeline, though reading checks the root's alone.
    static constexpr std::array members{
        member<&MoktoTimeline::frames>("frames"),
        member<&MoktoTimeline::framesNum>("framesNum"),
        member<&MoktoTimeline::frameLabels>("frameLabels"),
        member<&MoktoTimeline::maxImages>("maxImages"),
    };
};

template <>
struct Record<MoktoButton> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoButton";
    static constexpr std::array members{
        member<&MoktoButton::upFrameLayer>("upFrameLayer"),
        member<&MoktoButton::overFrameLayer>("overFrameLayer"),
        member<&MoktoButton::downFrameLayer>("downFrameLayer"),
    };
};

template <>
struct Record<MoktoClip> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoClip";
    // `source` and `texturesNeeded` have no entry, so `noteClipSource` sets them after decoding.
    static constexpr std::array members{
        member<&MoktoClip::timelineLibrary>("timelineLibrary"),
        member<&MoktoClip::buttonLibrary>("buttonLibrary"),
        member<&MoktoClip::pathLibrary>("pathLibrary"),
        member<&MoktoClip::root>("root"),
        member<&MoktoClip::originalTransform>("originalTransform"),
    };
};

/// Its pictures are kept as PNG files, not here.
template <>
struct Record<MoktoImage> {
    static constexpr std::string_view alias = "com.vostrel.mokto.data.MoktoImage";
    // With no entry for `raw` and `image`, only the ID and the numbers survive storing.
    static constexpr std::array members{
        member<&MoktoImage::libraryID>("libraryID"),
        member<&MoktoImage::quality>("quality"),
        member<&MoktoImage::maxScaleX>("maxScaleX"),
        member<&MoktoImage::maxScaleY>("maxScaleY"),
    };
};

} // namespace qel::amf
