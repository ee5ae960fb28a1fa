#pragma once

namespace demo {

struct Catalogue;

/// Gives every listing of the eight kinds the same weight, so that measurements of a grown island
/// count listings and not their luck: four thumbnails of exactly 4 KiB and a long description of
/// exactly 1,024 characters.
void giveMeasuredShape(Catalogue &catalogue);

} // namespace demo
