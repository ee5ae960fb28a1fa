import Kelvaro

ScreenView {
    required property ScreenMediator mediator

    actionBarVisible: false
}
