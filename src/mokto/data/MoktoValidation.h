#pragma once

#include "mokto/data/MoktoClip.h"

namespace qel {

/// Throws an `Error` unless the clip is one that players can walk without checks:
/// - counts agree with their lists, labels name frames, IDs are within their libraries, numbers are finite;
/// - no timeline contains itself, and the root's `maxImages` covers its fullest drawing;
/// - the root's path is empty, and a referencable child's path is its referencable parent's plus a name;
/// - no two instances that can be present together share a path ID. Referencable instances and other
///   timelines are numbered apart. So a timeline that holds either cannot be placed twice in one frame.
void validateClip(const MoktoClip& clip);

/// One more than the highest image ID of the clip.
int countTexturesNeeded(const MoktoClip& clip);

/// Throws an `Error` if the clip uses an image that a list of this many textures lacks.
void validateImageIDs(const MoktoClip& clip, std::size_t textureCount);

/// For those who build clips: fills in `layersNum`, `framesNum`, `maxImages` and `texturesNeeded` from the
/// lists, then validates the clip.
void completeClip(MoktoClip& clip);

/// For those who read clips: fills in the fields that are not stored, `source` and `texturesNeeded`.
void noteClipSource(MoktoClip& clip, std::string_view source);

} // namespace qel
