import Kelvaro

// A section of its own, with nothing on it: subcategories are chosen on the selection screens.
ScreenView {
    required property ScreenMediator mediator
}
