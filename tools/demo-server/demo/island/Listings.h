#pragma once

namespace demo {

struct Catalogue;

/// Adds the listings of data/listings, with their owners and pictures, to a catalogue that holds
/// the reference tables. The README describes the short forms that those files use.
void addListings(Catalogue &catalogue);

} // namespace demo
