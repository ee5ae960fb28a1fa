import Kelvaro

// The scrolling body of a screen.
Scroller {
    padding: Theme.margin
    scrollBar: InitialFadeVScrollBar {}
}
