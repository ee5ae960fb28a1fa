import Kelvaro

// The listings that a search over every kind found, each opening its own kind's detail screen.
BaseContentListView {}
