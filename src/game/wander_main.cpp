// PENDING: the windowed game.
int main() { return 0; }
