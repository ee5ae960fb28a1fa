import Kelvaro

// The family's choosers, and the period after them.
BaseContentFilterView {}
