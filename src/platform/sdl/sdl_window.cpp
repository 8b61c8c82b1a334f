// PENDING: the SDL window, keyboard and timer.
