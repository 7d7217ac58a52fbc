// Program entry: the one place besides platform/ that sees the toolkit.
int main() { return 0; }
