#pragma once

#include "platform/render/GlRenderer.h"

namespace qel {

/// The one shader program, private to the GL renderer: a texture's colour times the vertex's tint.
namespace GlShader {

enum Attribute : unsigned { POSITION, TEXTURE_COORDINATES, TINT };

/// A vec4 uniform: scale (xy) and offset (zw) from pixels to clip space.
inline constexpr const char* PROJECTION = "projection";

/// Builds the program in the profile's dialect. Throws `Error` with the driver's complaint.
unsigned build(GpuProfile profile);

} // namespace GlShader
} // namespace qel
