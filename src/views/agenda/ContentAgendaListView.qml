import Kelvaro

// Its mediator knows the kind.
BaseContentListView {}
