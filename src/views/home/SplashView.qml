import Kelvaro

ScreenView {
    required property SplashMediator mediator

    actionBarVisible: false
}
