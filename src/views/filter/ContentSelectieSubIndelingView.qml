import Kelvaro

ContentSelectieView {}
