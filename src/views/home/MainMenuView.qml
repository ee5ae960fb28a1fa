import Kelvaro

ScreenView {
    required property ScreenMediator mediator
}
